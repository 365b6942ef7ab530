#pragma once
// Rounding and number parsing shared by every module. Parsing uses the separators of the
// current locale (QLocale()), so a German user types "1.234,5".

#include <QString>

// The nearest integer, halves to even (0.5 -> 0, 1.5 -> 2, -2.5 -> -2). Values beyond the int
// range are clamped to it; NaN gives 0.
int near(double value);

// The integer part, toward zero (-1.7 -> -1), clamped like near().
int TruncToInt(double value);

// b when a >= b, else a.
double MinOf(double a, double b);
// a when a > b, else b.
double MaxOf(double a, double b);

// A decimal text in the current locale: surrounding blanks, an optional sign, digits with at
// most one decimal separator and an optional exponent ("1,5E3"). Thousands separators are not
// accepted. Throws EConvertError ("'x' ist kein gültiger Gleitkommawert") otherwise.
double ParseFloat(const QString& text);

// Like ParseFloat after removing every thousands-separator character of the current locale, so
// "1.234,5" gives 1234.5 in German.
double ParseNumber(const QString& text);

// A whole number within the int range with surrounding blanks and an optional sign. Throws
// EConvertError ("'x' ist kein gültiger Integerwert") otherwise.
int ParseInteger(const QString& text);
