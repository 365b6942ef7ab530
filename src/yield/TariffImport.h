#pragma once
// Reading the tariff-update page, without widgets. The reply is split into lines, empty lines at
// both ends are dropped, and the values are taken from fixed line numbers (counted from 0):
//   line 4            the date text of the table ("Aktualisierungsstand")
//   lines 9, 10, 11   period "2010": feed-in tariff, bonus below 30 %, bonus above 30 %
//   lines 14 ... 16   "2011 1.Halbjahr";  19 ... 21 "2011 2.Halbjahr";  24 ... 26 "2012"
// Every other line is free for the page's own text. A value line that is not a number in the
// current locale's notation (decimal separator, no thousands separators) takes that value's
// built-in rate.

#include "yield/EegTariffs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace TariffImport {

inline constexpr int StandLine = 4;
inline constexpr int FirstValueLine = 9;
inline constexpr int LinesPerPeriod = 5;

// The reply's lines (split at CR/LF, CR or LF), without empty or blank lines at the top and the
// bottom.
QStringList ReplyLines(const QByteArray& reply);
QStringList TrimmedLines(QStringList lines);

// The line of a period's value (position 0 tariff, 1 bonus below, 2 bonus above 30 %).
constexpr int ValueLine(int period, int position)
{
    return FirstValueLine + LinesPerPeriod * period + position;
}

enum class Outcome {
    Complete,   // the date text and all twelve values were read
    Incomplete, // the lines ended before the last value; what was read before is taken
};

// Takes the date text and the values from `lines` into `stand` and `tariffs`, in table order,
// stopping at the first line that is missing.
Outcome Import(const QStringList& lines, QString& stand, Eeg::TariffTable& tariffs);

} // namespace TariffImport
