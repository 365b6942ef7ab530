/*
 * Implements a printf-like Format that copies the pattern, turns "%%" into one percent sign and
 * parses every other directive as optional '-', width, '.precision' and a type d, s, f or n (in
 * either case). Each directive takes the next argument in order, FormatOne renders it by type, and
 * the result is padded to the width. Floats are rounded on their exact decimal expansion and
 * grouped with the locale separator for n. Broken patterns, arguments of the wrong kind and too
 * few arguments raise EConvertError with a German message.
 */
#include "common/Format.h"

#include "common/EConvertError.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {
// Longer widths or precisions are taken as a broken pattern rather than a request for megabytes.
constexpr int MaxFieldSize = 9999;

struct Directive {
    QString text; // as written, for messages: "%1.4f"
    bool leftAligned = false;
    // With -1, leftJustified and rightJustified leave the field as it is.
    int width = -1; // -1: none given
    // A '.' without digits sets 0 here (ReadDirective), so "%.f" prints no fraction.
    int precision = -1;
    QChar type;
};

EConvertError InvalidFormat(const QString& directive)
{
    return EConvertError(
        QStringLiteral("Format '%1' ungültig oder nicht kompatibel mit Argument").arg(directive));
}

EConvertError MissingArgument(const QString& directive)
{
    return EConvertError(QStringLiteral("Kein Argument für Format '%1'").arg(directive));
}

// Reads the digits at `pos` as a field size; -1 when there are none.
int ReadFieldSize(const QString& pattern, qsizetype& pos, qsizetype directiveStart)
{
    // The value stays -1 until the first digit, and std::max starts the sum at 0; "12" goes 1,
    // then 12. The check runs on every digit, so the int cannot overflow, and the message shows
    // the directive up to the digit that broke the limit.
    int size = -1;
    while (pos < pattern.size() && pattern.at(pos) >= u'0' && pattern.at(pos) <= u'9') {
        size = std::max(size, 0) * 10 + (pattern.at(pos).unicode() - u'0');
        if (size > MaxFieldSize)
            throw InvalidFormat(pattern.mid(directiveStart, pos - directiveStart + 1));
        ++pos;
    }
    return size;
}

// Parses the directive that starts with the '%' at `pos` and moves `pos` behind it.
Directive ReadDirective(const QString& pattern, qsizetype& pos)
{
    const qsizetype start = pos++;
    Directive directive;
    if (pos < pattern.size() && pattern.at(pos) == u'-') {
        directive.leftAligned = true;
        ++pos;
    }
    directive.width = ReadFieldSize(pattern, pos, start);
    if (pos < pattern.size() && pattern.at(pos) == u'.') {
        ++pos;
        directive.precision = std::max(ReadFieldSize(pattern, pos, start), 0);
    }
    if (pos >= pattern.size())
        throw InvalidFormat(pattern.mid(start));
    // Lowercased, so "%D" and "%d" behave alike.
    directive.type = pattern.at(pos++).toLower();
    directive.text = pattern.mid(start, pos - start);
    if (!QStringLiteral("dsfn").contains(directive.type))
        throw InvalidFormat(directive.text);
    return directive;
}

// |value| with `decimals` fraction digits, rounded half away from zero on its exact binary value.
struct FixedDigits {
    std::string integerPart;
    std::string fraction;
    bool isZero = true;
};

FixedDigits RoundedDigits(double magnitude, int decimals)
{
    // magnitude = m * 2^(exponent - 53) with a 53-bit integer m, so its exact decimal expansion
    // ends after at most 53 - exponent (and never more than 1074) fraction digits; a double has
    // at most 309 integer digits.
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    // For 0.1, frexp gives exponent -3, so 56 fraction digits are exact; for 1e300 the result is
    // clamped to 0. At most 309 integer digits, a point and 1074 fraction digits fit into 1400
    // bytes.
    const int exactDecimals = std::clamp(53 - exponent, 0, 1074);
    std::array<char, 1400> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                       std::chars_format::fixed, exactDecimals);
    const std::string exact(buffer.data(), written.ptr);

    const std::size_t point = exact.find('.');
    const std::string integerPart = exact.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : exact.substr(point + 1);
    const auto kept = static_cast<std::size_t>(decimals);
    // The expansion is exact, so the first dropped digit alone decides. Example: 2.5 rounds to 3
    // at 0 decimals, but 1.005 (really 1.00499...) gives 1.00 at 2.
    const bool roundUp = kept < fraction.size() && fraction[kept] >= '5';
    // Pads with zeros when the expansion has fewer fraction digits, for example when no point was
    // written.
    fraction.resize(kept, '0');

    std::string digits = integerPart + fraction;
    // Carry: 9.96 at 1 decimal gives the digits "99" plus a rounding step, which becomes "100";
    // the split below then yields 10.0, with the extra digit landing in the integer part.
    if (roundUp) {
        auto it = digits.rbegin();
        for (; it != digits.rend() && *it == '9'; ++it)
            *it = '0';
        if (it == digits.rend())
            digits.insert(digits.begin(), '1');
        else
            ++*it;
    }
    FixedDigits result;
    result.integerPart = digits.substr(0, digits.size() - kept);
    result.fraction = digits.substr(digits.size() - kept);
    // Used so that -0.001 at 2 decimals prints "0.00" without a minus.
    result.isZero = digits.find_first_not_of('0') == std::string::npos;
    return result;
}

QString GroupThousands(const std::string& integerPart, const QString& separator)
{
    QString grouped;
    for (std::size_t i = 0; i < integerPart.size(); ++i) {
        // A separator comes before every position whose remaining digit count is a multiple of 3,
        // so "1234567" becomes "1.234.567" in German.
        if (i > 0 && (integerPart.size() - i) % 3 == 0)
            grouped += separator;
        grouped += QLatin1Char(integerPart[i]);
    }
    return grouped;
}

QString FormatFloat(double value, int decimals, bool withThousands)
{
    // NaN and infinity ignore precision and grouping.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

    const QLocale locale;
    const FixedDigits digits = RoundedDigits(std::fabs(value), decimals);
    QString text = value < 0 && !digits.isZero ? QStringLiteral("-") : QString();
    text += withThousands ? GroupThousands(digits.integerPart, locale.groupSeparator())
                          : QString::fromLatin1(digits.integerPart);
    if (decimals > 0)
        text += locale.decimalPoint() + QString::fromLatin1(digits.fraction);
    return text;
}

QString FormatInteger(qint64 value, int minimumDigits)
{
    // Negating as unsigned keeps the smallest qint64 representable. For example, -5 with 3 minimum
    // digits gives "-005"; -1 means no padding.
    const quint64 magnitude = value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    QString digits = QString::number(magnitude);
    if (digits.size() < minimumDigits)
        digits.prepend(QString(minimumDigits - digits.size(), u'0'));
    return value < 0 ? u'-' + digits : digits;
}

QString FormatOne(const Directive& directive, const FormatArg& arg)
{
    switch (directive.type.unicode()) {
    case u'd':
        if (const qint64* integer = arg.Integer())
            return FormatInteger(*integer, directive.precision);
        break;
    case u's':
        if (const QString* text = arg.Text())
            return directive.precision >= 0 ? text->left(directive.precision) : *text;
        break;
    case u'f':
    case u'n':
        if (const double* number = arg.Float())
            return FormatFloat(*number, directive.precision >= 0 ? directive.precision : 2,
                               directive.type == u'n');
        break;
    default:
        break;
    }
    // Reached when the argument has no value of the kind the type needs, for example %d given a
    // double.
    throw InvalidFormat(directive.text); // the argument is of another kind
}
} // namespace

QString Format(const QString& pattern, std::initializer_list<FormatArg> args)
{
    QString result;
    result.reserve(pattern.size());
    auto nextArg = args.begin();
    for (qsizetype pos = 0; pos < pattern.size();) {
        if (pattern.at(pos) != u'%') {
            result += pattern.at(pos++);
            continue;
        }
        // A "%" at the very end goes to ReadDirective, which raises the broken-format error.
        if (pos + 1 < pattern.size() && pattern.at(pos + 1) == u'%') {
            result += u'%';
            pos += 2;
            continue;
        }
        const Directive directive = ReadDirective(pattern, pos);
        // Arguments are taken in order; running out raises MissingArgument with the directive's
        // text.
        if (nextArg == args.end())
            throw MissingArgument(directive.text);
        const QString field = FormatOne(directive, *nextArg++);
        // Padding never cuts the field: "%5d" of 42 gives "   42", "%-5d" gives "42   ", and a
        // longer field stays whole.
        result += directive.leftAligned ? field.leftJustified(directive.width)
                                        : field.rightJustified(directive.width);
    }
    return result;
}
