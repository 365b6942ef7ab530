#include "common/Numbers.h"

#include "common/EConvertError.h"

#include <QLocale>
#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {
// `integral` must already be a whole number (or NaN / infinite).
int ClampToInt(double integral)
{
    if (std::isnan(integral))
        return 0;
    if (integral >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (integral <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(integral);
}

// Rewrites a locale decimal text into the C form ("1,5" -> "1.5" in German) or returns an empty
// string when it contains anything but digits, signs, exponent marks and the decimal separator.
std::string ToCNotation(const QString& text, const QString& decimalSeparator)
{
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size();) {
        if (!decimalSeparator.isEmpty() && text.mid(i, decimalSeparator.size()) == decimalSeparator) {
            result += '.';
            i += decimalSeparator.size();
            continue;
        }
        const char16_t c = text.at(i).unicode();
        if (!((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'e' || c == u'E'))
            return {};
        result += static_cast<char>(c);
        ++i;
    }
    return result;
}
} // namespace

int near(double value)
{
    double rounded = std::round(value); // halves away from zero ...
    if (std::fabs(value - std::trunc(value)) == 0.5)
        rounded = 2.0 * std::round(value / 2.0); // ... except exact halves, which go to even
    return ClampToInt(rounded);
}

int TruncToInt(double value)
{
    return ClampToInt(std::trunc(value));
}

double MinOf(double a, double b)
{
    return a >= b ? b : a;
}

double MaxOf(double a, double b)
{
    return a > b ? a : b;
}

double ParseFloat(const QString& text)
{
    static const QRegularExpression decimal(
        QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));

    const QString trimmed = text.trimmed();
    std::string c = ToCNotation(trimmed, QLocale().decimalPoint());
    if (!decimal.match(QString::fromLatin1(c)).hasMatch())
        throw EConvertError::InvalidFloat(trimmed);
    if (c.front() == '+')
        c.erase(0, 1); // from_chars knows only the minus sign

    double value = 0.0;
    const auto [end, error] = std::from_chars(c.data(), c.data() + c.size(), value);
    if (error != std::errc() || end != c.data() + c.size())
        throw EConvertError::InvalidFloat(trimmed);
    return value;
}

double ParseNumber(const QString& text)
{
    QString cleaned = text.trimmed();
    for (const QChar separator : QLocale().groupSeparator())
        cleaned.remove(separator);
    try {
        return ParseFloat(cleaned);
    } catch (const EConvertError&) {
        throw EConvertError::InvalidFloat(text.trimmed()); // name the text as the user typed it
    }
}

int ParseInteger(const QString& text)
{
    static const QRegularExpression whole(QStringLiteral(R"(^[+-]?\d+$)"));

    const QString trimmed = text.trimmed();
    if (!whole.match(trimmed).hasMatch())
        throw EConvertError::InvalidInteger(trimmed);
    bool ok = false;
    const int value = trimmed.toInt(&ok); // C conversion, independent of the locale
    if (!ok)
        throw EConvertError::InvalidInteger(trimmed);
    return value;
}
