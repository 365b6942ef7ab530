// The number field: what a typed text means in German and English, the hint at a field whose
// text is no number in its range, and the last valid value that stays in effect meanwhile; and
// the up-down that steps from the field's number.

#include "platform/MNumberField.h"
#include "platform/MUpDown.h"

#include <QLineEdit>
#include <QLocale>
#include <gtest/gtest.h>
#include <vector>

namespace {
// m_previous is built before the constructor body runs, so it holds the old default locale, which
// the destructor restores.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

struct ParseCase {
    const char* Text;
    double Expected;
};

TEST(MNumberFieldParse, GermanTextsAndTheDotTheUserMeantAsDecimalSeparator)
{
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    // Under German, a dot followed by exactly three digits is read as a thousands group ("1.250"
    // gives 1250). A dot with one or two digits is read as a decimal ("12.25" gives 12.25).
    // Surrounding spaces are trimmed.
    const ParseCase cases[] = {
        {"12,5", 12.5},  {"12.5", 12.5}, {"12.25", 12.25},   {" 0.75 ", 0.75}, {"-3.5", -3.5},
        {"1.250", 1250}, {"14", 14},     {"1.234,5", 1234.5}, {"+7", 7},
    };
    for (const ParseCase& c : cases) {
        const std::optional<double> value = MNumberField::Parse(QString::fromUtf8(c.Text));
        ASSERT_TRUE(value.has_value()) << c.Text;
        EXPECT_DOUBLE_EQ(*value, c.Expected) << c.Text;
    }
    // Empty or blank text, trailing units, overflow, inf and nan are all rejected.
    for (const char* text : {"abc", "", "  ", "12 m", "1e999", "inf", "nan"})
        EXPECT_FALSE(MNumberField::Parse(QString::fromUtf8(text)).has_value()) << text;
}

TEST(MNumberFieldParse, EnglishTextsKeepTheirReading)
{
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_DOUBLE_EQ(MNumberField::Parse(QStringLiteral("12.5")).value_or(0), 12.5);
    // Under English the comma is the group separator, so "1,250" gives 1250.
    EXPECT_DOUBLE_EQ(MNumberField::Parse(QStringLiteral("1,250")).value_or(0), 1250);
}

TEST(MNumberField, OutOfRangeOrNoNumberIsMarkedAndTheLastValidValueStays)
{
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    QLineEdit edit;
    edit.setToolTip(QStringLiteral("Länge des Hauses"));
    MNumberField field(&edit, 2, 15, 10);
    int changes = 0;
    QObject::connect(&field, &MNumberField::ValueChanged, [&changes] { ++changes; });
    edit.setText(QStringLiteral("12,5"));
    EXPECT_DOUBLE_EQ(field.Value(), 12.5);
    EXPECT_TRUE(field.IsValid());
    // "16" and "1" lie outside 2..15, and "abc" and "" are not numbers. Each marks the field and
    // leaves 12.5 in effect.
    for (const char* text : {"abc", "16", "1", ""}) {
        edit.setText(QString::fromUtf8(text));
        EXPECT_FALSE(field.IsValid()) << text;
        EXPECT_DOUBLE_EQ(field.Value(), 12.5) << text;
        EXPECT_EQ(edit.toolTip(), QStringLiteral("Bitte eine Zahl zwischen 2 und 15 eingeben")) << text;
        EXPECT_FALSE(edit.styleSheet().isEmpty()) << text;
    }
    EXPECT_EQ(changes, 1) << "only valid numbers are told";
    edit.setText(QStringLiteral("15"));
    EXPECT_TRUE(field.IsValid());
    EXPECT_EQ(edit.toolTip(), QStringLiteral("Länge des Hauses")) << "the edit's own tooltip is back";
    EXPECT_TRUE(edit.styleSheet().isEmpty());
    // 99 is clamped to the maximum of 15. The next value, 2.5, is shown with the German decimal
    // comma.
    field.SetValue(99);
    EXPECT_EQ(edit.text(), "15") << "set values are clamped";
    field.SetValue(2.5);
    EXPECT_EQ(edit.text(), QStringLiteral("2,5"));
}

TEST(MUpDown, StepsFromTheNumberInTheEditAndReportsIt)
{
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    QLineEdit edit;
    MUpDown upDown(&edit, 0, 90);
    std::vector<int> clicks;
    QObject::connect(&upDown, &MUpDown::Clicked, [&clicks](int position) { clicks.push_back(position); });
    // The position set here is overridden by the text typed next.
    upDown.SetPosition(45);
    edit.setText(QStringLiteral("90"));
    EXPECT_EQ(upDown.Position(), 90) << "the typed number, not the last set one";
    upDown.StepBy(-1);
    EXPECT_EQ(edit.text(), "89");
    // Each step emits Clicked with the new position.
    EXPECT_EQ(clicks, std::vector<int>{89});
    // 7,5 + 2 gives 9,5. After the invalid "x", a step of 1 starts from 9,5 and gives 10,5.
    edit.setText(QStringLiteral("7,5"));
    upDown.StepBy(2);
    EXPECT_EQ(edit.text(), QStringLiteral("9,5"));
    edit.setText(QStringLiteral("x"));
    upDown.StepBy(1);
    EXPECT_EQ(edit.text(), QStringLiteral("10,5")) << "from the last valid number";
    // 10,5 - 100 is clamped to the lower limit of 0.
    upDown.StepBy(-100);
    EXPECT_EQ(edit.text(), "0");
}
} // namespace
