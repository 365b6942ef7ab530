// A directory record becomes an MAdresse column by column; a malformed one throws.
#include "addresses/DirectoryRecord.h"

#include "common/EConvertError.h"

#include <gtest/gtest.h>

// Every numeric column carries a value of its own. The record has the 25 fields the parser reads,
// ten numbers and fifteen texts, plus a trailing comma. A column read one place off therefore puts
// a wrong value into some field.
TEST(DirectoryRecord, EveryColumnLandsInItsField)
{
    // The raw string pieces keep the comma-text quoting literal. The 24th field keeps its inner
    // comma because it is quoted, and the doubled quotes of the 25th field become one quote each.
    const QString line = QStringLiteral(
        R"(7,99,12,3,1,2051,1610,77,274,337,"Sonnenstrom Havelland GmbH","Frau Weber","Halle 2",)"
        R"("Am Sonnenhang 4","14467","Potsdam","0331 0000-1234","0331 0000-1235","0151 0000-1236",)"
        R"("info@sonnenstrom.example","www.sonnenstrom.example","b@sonnenstrom.example",)"
        R"("shop.sonnenstrom.example","Bemerkung, mit Komma","Zweite ""Bemerkung""",)");
    const MAdresse a = ParseDirectoryRecord(line);
    EXPECT_EQ(a.ID, 7); EXPECT_EQ(a.LogoId, 12); EXPECT_EQ(a.Column3, 3); EXPECT_EQ(a.LetterAllowed, 1);
    EXPECT_EQ(a.Branchen, 2051); EXPECT_EQ(a.RelatedFrameId, 1610); EXPECT_EQ(a.Column7, 77);
    EXPECT_EQ(a.MapX, 274); EXPECT_EQ(a.MapY, 337);
    EXPECT_EQ(a.Name1, "Sonnenstrom Havelland GmbH"); EXPECT_EQ(a.Name2, "Frau Weber");
    EXPECT_EQ(a.Name3, "Halle 2"); EXPECT_EQ(a.Strasse, "Am Sonnenhang 4"); EXPECT_EQ(a.Plz, "14467");
    EXPECT_EQ(a.Ort, "Potsdam"); EXPECT_EQ(a.Tel, "0331 0000-1234"); EXPECT_EQ(a.Fax, "0331 0000-1235");
    EXPECT_EQ(a.Mobil, "0151 0000-1236"); EXPECT_EQ(a.EMail, "info@sonnenstrom.example");
    EXPECT_EQ(a.Internet, "www.sonnenstrom.example"); EXPECT_EQ(a.EMail2, "b@sonnenstrom.example");
    EXPECT_EQ(a.Internet2, "shop.sonnenstrom.example"); EXPECT_EQ(a.Bemerkung1, "Bemerkung, mit Komma");
    EXPECT_EQ(a.Bemerkung2, "Zweite \"Bemerkung\"");
    // Not part of a record: untouched.
    EXPECT_FALSE(a.Marked); EXPECT_FALSE(a.InRadius); EXPECT_EQ(a.Distance, 0);
    EXPECT_TRUE(a.Bemerkung3.isEmpty()); EXPECT_EQ(a.Reserved, 0);
}

// Each case breaks a valid record in exactly one place. The last check parses the same columns
// unbroken, so any throw comes from the broken column and not from the shared texts.
TEST(DirectoryRecord, MalformedRecordsThrowAConversionError)
{
    // Fifteen text fields and a trailing comma; with ten numeric columns in front they make a
    // complete 25-field record.
    const QString texts = QStringLiteral(R"("A","","","","14467","Potsdam","","","","","","","","","",)");
    // 9999999999 is above the int maximum of 2147483647. The 24-field line drops the last text and
    // the trailing comma.
    const struct {
        const char* why;
        QString line;
    } cases[] = {
        {"letter flag not a number", QStringLiteral("1,0,0,0,x,0,0,0,10,20,") + texts},
        {"map x with a decimal", QStringLiteral("1,0,0,0,0,0,0,0,10.5,20,") + texts},
        {"empty record number", QStringLiteral(",0,0,0,0,0,0,0,10,20,") + texts},
        {"category beyond int", QStringLiteral("1,0,0,0,0,9999999999,0,0,10,20,") + texts},
        {"24 fields", QStringLiteral(R"(1,0,0,0,0,0,0,0,10,20,"A","","","","14467","Potsdam","","","","","","","","")")},
        {"empty line", QString()},
    };
    for (const auto& c : cases)
        EXPECT_THROW(ParseDirectoryRecord(c.line), EConvertError) << c.why;
    // The same columns with whole numbers parse.
    EXPECT_EQ(ParseDirectoryRecord(QStringLiteral("1,0,0,0,0,0,0,0,10,20,") + texts).MapY, 20);
}
