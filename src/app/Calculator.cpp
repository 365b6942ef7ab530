/*
 * Holds the fixed list of calculators and the loop that tries them in order through the given
 * starter; the user sees one warning only when no program starts.
 */
#include "app/Calculator.h"

#include "platform/MDialogs.h"

#include <QProcess>

const QStringList& CalculatorPrograms()
{
    static const QStringList programs = {
        QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
        QStringLiteral("mate-calc"),        QStringLiteral("galculator"),
        QStringLiteral("xcalc"),            QStringLiteral("qalculate-gtk")};
    return programs;
}

bool StartDetachedProgram(const QString& program)
{
    return QProcess::startDetached(program, {});
}

bool StartCalculator(const ProgramStarter& start)
{
    // The loop stops at the first program the starter reports as started, so later calculators are
    // never tried.
    for (const QString& program : CalculatorPrograms())
        if (start(program))
            return true;
    MDialogs::Instance().ShowMessage(QStringLiteral("Es ist kein Taschenrechner installiert."),
                                     MDialogs::MessageKind::Warning);
    return false;
}
