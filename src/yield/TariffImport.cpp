/*
 * Splits the update page's reply into lines and reads the date text and the tariff values from
 * their fixed lines into the caller's table.
 */
#include "yield/TariffImport.h"

#include "common/EConvertError.h"
#include "common/Numbers.h"

#include <QRegularExpression>

namespace TariffImport {

QStringList ReplyLines(const QByteArray& reply)
{
    // CR/LF is listed first, so a two-character line end counts as one break and not as a break
    // plus an empty line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return TrimmedLines(QString::fromUtf8(reply).split(lineBreak));
}

QStringList TrimmedLines(QStringList lines)
{
    while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

Outcome Import(const QStringList& lines, QString& stand, Eeg::TariffTable& tariffs)
{
    // With five lines or fewer, stand and tariffs stay untouched.
    if (lines.size() <= StandLine)
        return Outcome::Incomplete;
    stand = lines[StandLine].trimmed();
    for (int period = 0; period < Eeg::PeriodCount; ++period) {
        Eeg::Tariff& row = tariffs[static_cast<std::size_t>(period)];
        const Eeg::Tariff& builtIn = Eeg::Periods[static_cast<std::size_t>(period)].BuiltIn;
        for (int position = 0; position < Eeg::ValuesPerPeriod; ++position) {
            const int line = ValueLine(period, position);
            if (lines.size() <= line)
                return Outcome::Incomplete;
            const auto value = Eeg::TariffValues[static_cast<std::size_t>(position)];
            try {
                row.*value = ParseFloat(lines[line]);
            } catch (const EConvertError&) { // not a number in the locale's notation
                // A line that does not parse takes the built-in rate, not the previous value.
                row.*value = builtIn.*value;
            }
        }
    }
    return Outcome::Complete;
}

} // namespace TariffImport
