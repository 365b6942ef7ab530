/*
 * Picks the locale the program formats numbers with and installs Qt's qtbase translation for it.
 */
#include "app/ProgramLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QLocale ProgramLocale(const QLocale& systemLocale)
{
    if (systemLocale.language() == QLocale::German)
        return systemLocale;
    return QLocale(QLocale::German, QLocale::Germany);
}

bool InstallQtTranslation(const QLocale& locale)
{
    // The translator is parented to the application, so an installed one lives as long as the
    // application; a translator that fails to load or install is deleted at once.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}
