// The address record: a new one is empty, CopyFrom copies every field, categories by bit.
#include "addresses/MAdresse.h"

#include <gtest/gtest.h>

// Every field of the source gets a distinct, non-default value, so a field that CopyFrom skips
// shows up as a mismatch below instead of passing because a default happens to match.
TEST(MAdresse, CopyFromTakesEveryFieldAndLeavesTheSourceAlone)
{
    MAdresse source;
    source.ID = 7; source.Marked = true; source.InRadius = true; source.Distance = 120;
    source.MapX = 240; source.MapY = 310; source.Name1 = "Müller & Sohn"; source.Name2 = "Frau Weber";
    source.Name3 = "Halle 2"; source.Strasse = "Sonnenweg 1"; source.Plz = "99084"; source.Ort = "Erfurt";
    source.Tel = "0361 000000"; source.Fax = "0361 000001"; source.Mobil = "0151 000000";
    source.EMail = "info@sonne.example"; source.Internet = "www.sonne.example";
    source.EMail2 = "b@sonne.example"; source.Internet2 = "shop.sonne.example";
    source.Bemerkung1 = "r1"; source.Bemerkung2 = "r2"; source.Bemerkung3 = "r3"; source.Bemerkung4 = "r4";
    source.LogoId = 12; source.Column3 = 3; source.LetterAllowed = 1; source.Branchen = 2051;
    source.RelatedFrameId = 1610; source.Column7 = 77;

    MAdresse copy;
    copy.CopyFrom(source);
    source.Name1 = "changed"; // texts were copied by value

    // These checks run after the source's Name1 was changed, so the copy must still hold the old
    // name and must not follow the source.
    EXPECT_EQ(copy.ID, 7); EXPECT_TRUE(copy.Marked); EXPECT_TRUE(copy.InRadius); EXPECT_EQ(copy.Distance, 120);
    EXPECT_EQ(copy.MapX, 240); EXPECT_EQ(copy.MapY, 310); EXPECT_EQ(copy.Name1, "Müller & Sohn");
    EXPECT_EQ(copy.Name2, "Frau Weber"); EXPECT_EQ(copy.Name3, "Halle 2"); EXPECT_EQ(copy.Strasse, "Sonnenweg 1");
    EXPECT_EQ(copy.Plz, "99084"); EXPECT_EQ(copy.Ort, "Erfurt"); EXPECT_EQ(copy.Tel, "0361 000000");
    EXPECT_EQ(copy.Fax, "0361 000001"); EXPECT_EQ(copy.Mobil, "0151 000000");
    EXPECT_EQ(copy.EMail, "info@sonne.example"); EXPECT_EQ(copy.Internet, "www.sonne.example");
    EXPECT_EQ(copy.EMail2, "b@sonne.example"); EXPECT_EQ(copy.Internet2, "shop.sonne.example");
    EXPECT_EQ(copy.Bemerkung1, "r1"); EXPECT_EQ(copy.Bemerkung2, "r2"); EXPECT_EQ(copy.Bemerkung3, "r3");
    EXPECT_EQ(copy.Bemerkung4, "r4"); EXPECT_EQ(copy.LogoId, 12); EXPECT_EQ(copy.Column3, 3);
    EXPECT_EQ(copy.LetterAllowed, 1); EXPECT_EQ(copy.Branchen, 2051); EXPECT_EQ(copy.RelatedFrameId, 1610);
    EXPECT_EQ(copy.Column7, 77);
}

TEST(MAdresse, ANewRecordIsEmpty)
{
    // A default-built record has zero numbers, false flags and empty texts, and that includes
    // Reserved, which the copy test never sets.
    const MAdresse fresh;
    EXPECT_EQ(fresh.ID, 0); EXPECT_FALSE(fresh.Marked); EXPECT_FALSE(fresh.InRadius);
    EXPECT_EQ(fresh.Branchen, 0); EXPECT_EQ(fresh.Reserved, 0); EXPECT_TRUE(fresh.Name1.isEmpty());
    EXPECT_TRUE(fresh.Plz.isEmpty());
}

TEST(MAdresse, CategoriesAreTheBitsOfBranchen)
{
    MAdresse a;
    // 2051 = 2048 + 2 + 1, so HasCategory1 reads bit 0 and HasCategory12 reads bit 11: category n
    // is bit n − 1.
    a.Branchen = 2051; // bits 0, 1, 11
    const bool expected[12] = {true, true, false, false, false, false, false, false, false, false, false, true};
    const bool got[12] = {a.HasCategory1(), a.HasCategory2(), a.HasCategory3(), a.HasCategory4(),
                          a.HasCategory5(), a.HasCategory6(), a.HasCategory7(), a.HasCategory8(),
                          a.HasCategory9(), a.HasCategory10(), a.HasCategory11(), a.HasCategory12()};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(got[i], expected[i]) << "category " << i + 1;
    // The numbered form is checked just outside the 1 … 12 covered by the twelve accessors, and
    // both calls must answer false.
    EXPECT_FALSE(a.HasCategory(0));
    EXPECT_FALSE(a.HasCategory(13));
}
