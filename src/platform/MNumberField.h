#pragma once
// A number edit with a range. Every change of the text is checked: a number inside the range
// becomes the field's value; anything else (no number, or one outside the range) marks the edit
// with a red frame and the tooltip "Bitte eine Zahl zwischen <min> und <max> eingeben", and the
// last valid value stays in effect. Readers take Value(), never the raw text.

#include <QObject>
#include <QString>

#include <optional>

class QLineEdit;

class MNumberField : public QObject {
    Q_OBJECT
public:
    // Watches `edit` (not owned; the field is its child and goes with it). `initial` is the value
    // in effect until the user types a valid one; it is clamped to the range, the text is left.
    MNumberField(QLineEdit* edit, double minimum, double maximum, double initial);

    // What a user typed, in the current locale (surrounding blanks, a sign, thousands separators
    // of the locale, the locale's decimal separator). Where that separator is not the dot, one dot
    // followed by one or two digits ("12.5", "0.75") is the decimal separator the user meant, not
    // a thousands separator ("1.250" stays 1250). Empty for text that is no finite number.
    static std::optional<double> Parse(const QString& text);

    double Value() const { return m_value; }
    double Minimum() const { return m_minimum; }
    double Maximum() const { return m_maximum; }
    // False while the edit shows something that is not a number inside the range.
    bool IsValid() const { return m_valid; }
    // Clamps to the range, writes the number into the edit (whole numbers without decimals) and
    // makes it the value.
    void SetValue(double value);
    // The hint shown at an invalid field.
    QString Hint() const;

signals:
    // A new valid value, typed or set.
    void ValueChanged(double value);

private:
    void Check();
    void ShowValid(bool valid);

    QLineEdit* m_edit;
    double m_minimum;
    double m_maximum;
    double m_value;
    bool m_valid = true;
    QString m_toolTip; // the edit's own tooltip, back once the text is valid again
};
