// The trade directory: loading (a damaged record is skipped), the category text, the sort keys,
// the distances from the location with the strict radius rule, the grid it fills, the
// double-click message and the shipped directory as the program loads it.

#include "AddressFramesFixture.h"

#include "addresses/TBranchenbuchForm.h"
#include "support/TestDialogs.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace {

// Bit n of the mask stands for category n+1, for bits 0–11. For example, 2051 = 2048+2+1 gives
// "1,2,12" and 0x50 = 64+16 gives "5,7"; bit 12 (4096) lies outside the twelve and adds nothing.
TEST(CategoryText, ListsTheSetCategoriesAscendingWithoutBlanks)
{
    const struct {
        int Bits;
        const char* Text;
    } cases[] = {{2051, "1,2,12"}, {0, ""}, {1, "1"}, {2048, "12"}, {4095, "1,2,3,4,5,6,7,8,9,10,11,12"},
                 {4096, ""}, {4096 + 8, "4"}, {0x50, "5,7"}};
    for (const auto& c : cases)
        EXPECT_EQ(TBranchenbuchFrame::CategoryText(c.Bits), c.Text) << c.Bits;
}

using DirectoryFrame = AddressFrames;

// The fixture loads the shipped directory of 45 entries, sorted by distance by default, nearest
// first.
TEST_F(DirectoryFrame, LoadsTheShippedDirectoryNamedAndSortedByDistance)
{
    EXPECT_EQ(Directory->FrameName(), "Branchenbuch");
    EXPECT_EQ(Directory->FrameDescription(), "Unternehmen der regenerativen Energietechnik im Branchenbuch");
    EXPECT_EQ(Directory->GetEntryCount(), 45);
    EXPECT_EQ(Directory->GetEntryList().size(), 45);
    EXPECT_EQ(Directory->GetSortName(), "Entfernung");
    const QList<MAdresse*>& entries = Directory->GetEntryList();
    for (qsizetype i = 1; i < entries.size(); ++i)
        EXPECT_LE(entries[i - 1]->Distance, entries[i]->Distance) << "nearest first";
}

TEST_F(DirectoryFrame, SkipsADamagedRecordAndKeepsTheOthers)
{
    // Load errors go to stderr, which is captured here so the test can check that the bad field is
    // reported.
    testing::internal::CaptureStderr();
    // Five records: two valid ones built by FixtureEntry, one with far too few fields, one with
    // "zwölf" where a number is expected, and an empty line. Only IDs 1 and 4 are kept.
    Directory->LoadRecords({FixtureEntry{1, 0, 0, "Erste"}.Record(), "\"2\",\"0\",\"x\",\"0\"",
                            "3,0,0,0,0,0,0,0,zwölf,5,\"Kaputt\",,,,,,,,,,,,,,,", "", FixtureEntry{4, 0, 0, "Vierte"}.Record()});
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Directory->GetEntryCount(), 2);
    EXPECT_NE(log.find("zwölf"), std::string::npos) << log;
    EXPECT_EQ(Ids().size(), 2);
}

TEST_F(DirectoryFrame, SortKeysCompareTheirFieldCaseSensitivelyAndNegateWhenDescending)
{
    // Each field orders the three entries differently; upper case sorts before lower case.
    auto make = [](int id, const char* name, const char* street, const char* plz, const char* ort) {
        FixtureEntry e{id, 0, 0, name, street, plz, ort};
        e.Name2 = QString::fromUtf8(name).toUpper();
        return e;
    };
    // Worked orders: by Name, "Alpha" (2) < "Gamma" (3) < "beta" (1), since capitals come first.
    // Name2 is the upper-case name, giving 2,1,3. Strasse gives "Bstr" (3) < "Cstr" (1) < "astr"
    // (2), Plz gives 10435, 20095, 99084 as 2,1,3, and Ort gives "Berlin" (1) < "Zwickau" (2) <
    // "erfurt" (3).
    UseEntries({make(1, "beta", "Cstr", "20095", "Berlin"), make(2, "Alpha", "astr", "10435", "Zwickau"),
                make(3, "Gamma", "Bstr", "99084", "erfurt")});
    const struct {
        int Key;
        QList<int> Ascending;
        const char* SortName;
    } cases[] = {
        {1, {2, 3, 1}, "Name"},        {2, {2, 1, 3}, "Name2"},       {4, {3, 1, 2}, "Strasse"},
        {7, {2, 1, 3}, "Postleitzahl"}, {8, {1, 2, 3}, "Ort"},
    };
    for (const auto& c : cases) {
        // The direction is reset before each key, so the ascending order is checked first. No two
        // values tie, so descending is the exact reverse.
        Directory->SetSortDescending(0);
        Directory->SetSortKey(c.Key);
        EXPECT_EQ(Ids(), c.Ascending) << c.Key;
        EXPECT_EQ(Directory->GetSortName(), c.SortName);
        Directory->SetSortDescending(1);
        QList<int> descending(c.Ascending.rbegin(), c.Ascending.rend());
        EXPECT_EQ(Ids(), descending) << c.Key << " descending";
    }
}

TEST_F(DirectoryFrame, KeysWithoutANameKeepItAndUnknownKeysKeepTheOrder)
{
    FixtureEntry a{1, 0, 0, "A"}, b{2, 0, 0, "B"}, c{3, 0, 0, "C"};
    a.EMail = "z@x.example";
    b.EMail = "a@x.example";
    c.EMail = "m@x.example";
    UseEntries({a, b, c});
    Directory->SetSortDescending(0);
    // Sorting by Name1 first sets the sort name. The e-mail key then sorts a (2), m (3), z (1),
    // but leaves the name as "Name".
    Directory->SetSortKey(TBranchenbuchFrame::SortByName1);
    Directory->SetSortKey(TBranchenbuchFrame::SortByEMail);
    EXPECT_EQ(Ids(), (QList<int>{2, 3, 1}));
    EXPECT_EQ(Directory->GetSortName(), "Name") << "e-mail has no name of its own";
    // Key 99 matches no field, so all entries compare equal and keep the e-mail order, also when
    // descending. The key itself is still stored.
    Directory->SetSortKey(99);
    EXPECT_EQ(Ids(), (QList<int>{2, 3, 1})) << "an unknown key finds all equal";
    Directory->SetSortDescending(1);
    EXPECT_EQ(Ids(), (QList<int>{2, 3, 1}));
    EXPECT_EQ(Directory->GetSortKey(), 99);
}

TEST_F(DirectoryFrame, DistancesUseTheStrictRadiusAndTheListingIncludesTheRadius)
{
    // 100 km are 74.8 px: near(74.8²) = 5595. 74 px (5476) lie inside; 75 px (5625) lie outside
    // although they round to exactly 100 km; 76 px are 102 km.
    UseEntries({{1, 74, 0, "Innen"}, {2, 75, 0, "Auf dem Kreis"}, {3, 0, -76, "Aussen"}, {4, 0, 0, "Am Standort"}});
    // InRadius follows the strict pixel rule, while Distance holds the km value rounded from the
    // pixel distance.
    Directory->ComputeDistances(Map->GetStandortPlz(), 100);
    const struct {
        int Id;
        bool InRadius;
        int Distance;
    } expected[] = {{1, true, 99}, {2, false, 100}, {3, false, 102}, {4, true, 0}};
    for (const auto& e : expected) {
        EXPECT_EQ(Entry(e.Id).InRadius, e.InRadius) << e.Id;
        EXPECT_EQ(Entry(e.Id).Distance, e.Distance) << e.Id;
    }

    Directory->SetSortKey(TBranchenbuchFrame::SortByDistance);
    QTableWidget* grid = Directory->Form().StringGridAdressen;
    // FillGrid lists by Distance up to the radius in km, so entry 2 at exactly 100 km is listed
    // although it is not InRadius. The rows follow the distances 0, 99 and 100.
    Directory->FillGrid(grid, 100);
    ASSERT_EQ(grid->rowCount(), 3) << "the entry exactly 100 km away is listed";
    const QList<int> rows = {4, 1, 2};
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(TBranchenbuchFrame::EntryOfRow(grid, row)->ID, rows[row]);
    EXPECT_EQ(Directory->Form().LabelAdressanzahl->text(), "Anzahl der Adressen: 3");

    // A radius of 0 means no limit.
    Directory->FillGrid(grid, 0);
    EXPECT_EQ(grid->rowCount(), 4) << "radius 0 lists everything";
    EXPECT_EQ(Directory->Form().LabelAdressanzahl->text(), "Anzahl der Adressen: 4");
    // Rows outside 0 to rowCount−1 give nullptr.
    EXPECT_EQ(TBranchenbuchFrame::EntryOfRow(grid, 4), nullptr);
    EXPECT_EQ(TBranchenbuchFrame::EntryOfRow(grid, -1), nullptr);

    // Another grid (the map's) gets its own rows; the directory's count stays with its list.
    QTableWidget other;
    Directory->SetupGrid(&other);
    // With 50 km only entry 4, at 0 km, qualifies; entry 1 at 99 km does not.
    Directory->FillGrid(&other, 50);
    EXPECT_EQ(other.rowCount(), 1);
    EXPECT_EQ(Directory->Form().LabelAdressanzahl->text(), "Anzahl der Adressen: 4");
}

TEST_F(DirectoryFrame, FillGridPutsEveryFieldInItsColumn)
{
    FixtureEntry e{7, 3, 4, "Sonnenfeld GmbH", "Hauptstr. 1", "99084", "Erfurt", 1, 2051};
    e.Name2 = "Frau Berger";
    e.EMail = "info@sonnenfeld.example";
    e.Internet = "www.sonnenfeld.example";
    UseEntries({e});
    QTableWidget grid;
    // SetupGrid creates 12 columns. FillGrid widens the grid to 17 and hides columns 0, 3, 6 and
    // 14–16.
    Directory->SetupGrid(&grid);
    EXPECT_EQ(grid.columnCount(), 12);
    EXPECT_EQ(grid.horizontalHeaderItem(7)->text(), "Straße");
    Directory->FillGrid(&grid, 0);
    EXPECT_EQ(grid.columnCount(), 17);
    // Column 2 shows the category text of 2051, "1,2,12". Columns 10 and 11 hold the entry's phone
    // and fax values.
    const std::pair<int, const char*> cells[] = {{2, "1,2,12"}, {4, "Sonnenfeld GmbH"}, {5, "Frau Berger"},
                                                 {7, "Hauptstr. 1"}, {8, "99084"}, {9, "Erfurt"},
                                                 {10, "030 0000"}, {11, "030 0001"}, {12, "info@sonnenfeld.example"},
                                                 {13, "www.sonnenfeld.example"}};
    for (const auto& [column, text] : cells)
        EXPECT_EQ(grid.item(0, column)->text(), text) << column;
    EXPECT_EQ(grid.horizontalHeaderItem(15)->text(), "Image2");
    for (int hidden : {0, 3, 6, 14, 15, 16})
        EXPECT_TRUE(grid.isColumnHidden(hidden)) << hidden;
    EXPECT_FALSE(grid.isColumnHidden(4));
}

TEST_F(DirectoryFrame, DoubleClickNamesTheCompanyAndWhetherALetterIsPossible)
{
    // The eighth constructor value is the letter flag: 1 for Sonnenfeld and 0 for Nordlicht. Only
    // the flagged entry's message starts with the "Anschreiben ist möglich" note.
    FixtureEntry letter{1, 0, 0, "Sonnenfeld GmbH", "Hauptstr. 1", "99084", "Erfurt", 1};
    letter.EMail = "info@sonnenfeld.example";
    FixtureEntry plain{2, 50, 0, "Nordlicht", "Am Deich 2", "20095", "Hamburg", 0};
    plain.EMail = "post@nordlicht.example";
    UseEntries({letter, plain});
    Directory->StringGridAdressenDblClick(0);
    Directory->StringGridAdressenDblClick(1);
    EXPECT_EQ(TestDialogs().MessageTexts(),
              (QStringList{"Anschreiben ist möglich!!!!!  Sonnenfeld GmbH Hauptstr. 1 aus 99084 Erfurt  E-Mail: info@sonnenfeld.example",
                           "Nordlicht Am Deich 2 aus 20095 Hamburg  E-Mail: post@nordlicht.example"}));
    // PdfDump's last message is "Adressdump".
    Directory->PdfDump();
    EXPECT_EQ(TestDialogs().MessageTexts().last(), "Adressdump");
}

TEST_F(DirectoryFrame, TheCurrentRowShowsItsCategoriesAndLetterFlag)
{
    FixtureEntry e{1, 0, 0, "Sonnenfeld GmbH"};
    e.Branchen = 6;
    e.LetterAllowed = 2;
    UseEntries({e});
    // The labels show raw values: the categories appear as "6", not as the category text "2,3".
    Directory->StringGridAdressenCurrentChanged(0);
    EXPECT_EQ(Directory->Form().LabelBranche->text(), "Branche:6");
    EXPECT_EQ(Directory->Form().LabelAnschreiben->text(), "Anschreiben:2");
}

TEST_F(DirectoryFrame, GeoShowsTheMap)
{
    Factory->ShowFrame(TradeDirectoryFrameId);
    // The Geo button makes the map the factory's current frame.
    Directory->BitBtnGeoClick();
    EXPECT_EQ(Factory->CurrentFrame(), Map);
}

} // namespace
