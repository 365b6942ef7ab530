/*
 * Shared helpers: opening an address with its default handler (with a message box on failure),
 * reading a decimal number from an edit field, the locale short date with a four-digit year,
 * German month names, selecting a tab page, and naming Windows versions from platform id and
 * version numbers.
 */
#include "common/CommonFunctions.h"

#include "platform/MDialogs.h"
#include "platform/MShell.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTabWidget>
#include <QUrl>

namespace {
// "https:", "mailto:", "file:" ... have a scheme; "C:\x" (one letter) is a Windows drive, and an
// address starting with "www." is a web page as the Windows shell takes it. The rest is a file.
QUrl UrlOfAddress(const QString& address)
{
    // The scheme needs at least two characters before the colon, so "C:\x" does not match and is
    // opened as a file, while "mailto:x" does match.
    static const QRegularExpression scheme(QStringLiteral(R"(^[A-Za-z][A-Za-z0-9+.\-]+:)"));
    if (scheme.match(address).hasMatch())
        return QUrl(address, QUrl::TolerantMode);
    if (address.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("https://") + address, QUrl::TolerantMode);
    // A relative path is resolved against the current working directory.
    return QUrl::fromLocalFile(QFileInfo(address).absoluteFilePath());
}

// An exception from the shell counts as a failure like any other.
bool TryOpen(const QString& address) noexcept
{
    try {
        const QString trimmed = address.trimmed();
        // A blank address (after trimming) falls back to the maker's home page.
        const QUrl url = UrlOfAddress(trimmed.isEmpty() ? QString::fromLatin1(WebAddresses::MakerHomePage) : trimmed);
        // An address that gives an invalid URL is reported as a failure without calling the shell.
        return url.isValid() && MShell::OpenUrl(url);
    } catch (...) { // the installed URL opener may raise anything
        return false;
    }
}
} // namespace

double EditToFloat(const QLineEdit* edit)
{
    if (!edit)
        return 0.0;
    try {
        // Only EConvertError is turned into 0; any other exception leaves the function.
        return ParseFloat(edit->text());
    } catch (const EConvertError&) { // not a number: 0, as documented
        return 0.0;
    }
}

bool OpenUrl(const QString& address, QWidget* /*owner*/)
{
    if (TryOpen(address))
        return true;
    // The message is shown only after TryOpen has returned false or thrown.
    MDialogs::Instance().ShowMessage(QStringLiteral("Fehler beim Ausführen der Internet-Verknüpfung!"),
                                     MDialogs::MessageKind::Error);
    return false;
}

QString ShortDate(const QDate& date)
{
    // For example, "dd.MM.yy" becomes "dd.MM.yyyy", while a format that already has "yyyy" stays
    // as it is.
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return QLocale().toString(date, format);
}

QString MonthName(int month)
{
    static const QStringList names = {
        QStringLiteral("Januar"),    QStringLiteral("Februar"), QStringLiteral("März"),
        QStringLiteral("April"),     QStringLiteral("Mai"),     QStringLiteral("Juni"),
        QStringLiteral("Juli"),      QStringLiteral("August"),  QStringLiteral("September"),
        QStringLiteral("Oktober"),   QStringLiteral("November"), QStringLiteral("Dezember")};
    // The fallback name "Month" is English, unlike the twelve German names.
    return month >= 1 && month <= 12 ? names.at(month - 1) : QStringLiteral("Month");
}

int SelectPage(QTabWidget* pages, int index)
{
    // The range check comes first, so a null control or a bad index leaves the current page as it
    // is.
    if (!pages || index < 0 || index >= pages->count())
        return 1;
    pages->setCurrentIndex(index);
    return 0;
}

QString WindowsVersionName(int platformId, int majorVersion, int minorVersion)
{
    const QString unknown = QStringLiteral("Unbekannte Version");
    // The 9x branch has its own minor numbers: 0, 10 and 90.
    if (platformId == MShell::PlatformWin32Windows && majorVersion == 4) {
        switch (minorVersion) {
        case 0: return QStringLiteral("Windows 95");
        case 10: return QStringLiteral("Windows 98");
        case 90: return QStringLiteral("Windows Me");
        default: return unknown;
        }
    }
    if (platformId != MShell::PlatformWin32NT)
        return unknown;
    switch (majorVersion) {
    case 3: return minorVersion == 51 ? QStringLiteral("Windows NT 3.51") : unknown;
    case 4: return minorVersion == 0 ? QStringLiteral("Windows NT 4") : unknown;
    case 5:
        switch (minorVersion) {
        case 0: return QStringLiteral("Windows 2000");
        case 1: return QStringLiteral("Windows XP");
        case 2: return QStringLiteral("Windows .NET Server");
        default: return unknown;
        }
    case 6:
        switch (minorVersion) {
        case 0: return QStringLiteral("Windows Vista");
        case 1: return QStringLiteral("Windows 7");
        // Any other minor number of major version 6 gives the plain "Windows"; major versions
        // above 6 fall to the default.
        default: return QStringLiteral("Windows");
        }
    default: return unknown;
    }
}

QString WindowsVersionName()
{
    const MShell::OsVersion running = MShell::RunningOsVersion();
    return WindowsVersionName(running.PlatformId, running.MajorVersion, running.MinorVersion);
}
