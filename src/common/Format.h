#pragma once
// Text formatting with the original program's format directives:
//   %[-][width][.precision]type   with type
//     d  whole number; precision = minimum digit count, zero-padded
//     s  text; precision = maximum length
//     f  fixed-point number; precision = decimals (2 when none is given)
//     n  like f, with thousands separators
//   %%  a percent sign
// Separators come from the current locale (QLocale()), so "%2.2n" of 55178.1 is "55.178,10" in
// German. Numbers round half away from zero on the exact value of the double (0.125 -> "0,13";
// 2.675, stored as 2.67499999..., -> "2,67"). A width pads with blanks on the left, or on the
// right after "-". A directive whose argument is missing or of another kind throws EConvertError.

#include <QString>
#include <concepts>
#include <initializer_list>
#include <variant>

class FormatArg {
public:
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value) : m_value(static_cast<qint64>(value))
    {
    }
    FormatArg(double value) : m_value(value) {}
    FormatArg(const QString& value) : m_value(value) {}
    FormatArg(const char* utf8) : m_value(QString::fromUtf8(utf8)) {}

    const qint64* Integer() const { return std::get_if<qint64>(&m_value); }
    const double* Float() const { return std::get_if<double>(&m_value); }
    const QString* Text() const { return std::get_if<QString>(&m_value); }

private:
    std::variant<qint64, double, QString> m_value;
};

QString Format(const QString& pattern, std::initializer_list<FormatArg> args = {});
