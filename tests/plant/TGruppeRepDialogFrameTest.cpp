// The property frame of a module group: the fields in their formats, the raster types, strict
// conversion in the order of the form, the refused column period and the regenerated raster.

#include "plant/TGruppeRepDialogFrame.h"

#include "common/EConvertError.h"
#include "graphics/MBaseStructur.h"
#include "plant/MGruppeRep.h"
#include "plant/MPVModulRep.h"
#include "plant/PlantTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The refusal message for a column period below 1; the cases expect it for both 0 and -3.
const QString PeriodMessage = QStringLiteral("Die Anzahl Spalten zwischen zwei Spaltenlücken muss mindestens 1 sein.");

class GruppeFrame : public ::testing::Test {
protected:
    // A group at (1, 1) with 2 rows of 3 columns and values that differ from the ones the tests
    // type in. SetUp is also called again inside a test to start each case afresh, and the earlier
    // group then stays in the model.
    void SetUp() override
    {
        group = new MGruppeRep(&model, 1, 1, 0, 0);
        group->Name1 = QStringLiteral("Reihe Süd");
        group->RasterTyp = 2;
        group->XVersatz = 0.3;
        group->RowCount = 2;
        group->ColCount = 3;
        group->RowDistance = 12;
        group->ColDistance = 0.05;
        group->RowElevationAngle = 25;
        group->ColElevationAngle = 7.25;
        group->ColCountAnfang = 10;
        group->ColCountPeriode = 10;
        group->ColPeriodeAbstand = 0.6;
        group->GenerateModules();
        frame = static_cast<TGruppeRepDialogFrame*>(group->CreateDialogFrame(&parent, nullptr, nullptr));
    }

    // Frames live on `parent`, which goes before the model so no frame outlives its group.
    MStructur model;
    QWidget parent;
    MGruppeRep* group = nullptr;
    TGruppeRepDialogFrame* frame = nullptr;
};

TEST_F(GruppeFrame, ShowsEveryFieldInItsFormat)
{
    EXPECT_EQ(frame->EditName1()->text(), "Reihe Süd");
    EXPECT_EQ(frame->ComboBoxRasterTyp()->currentIndex(), 2);
    // Distances and the offset show two decimals, elevation angles one and counts none, all with a
    // comma: 7.25 becomes "7,3".
    const std::pair<QLineEdit*, QString> shown[] = {
        {frame->EditXVersatz(), "0,30"},          {frame->EditRowCount(), "2"},
        {frame->EditColCount(), "3"},             {frame->EditRowDistance(), "12,00"},
        {frame->EditColDistance(), "0,05"},       {frame->EditRowElevationAngle(), "25,0"},
        {frame->EditColElevationAngle(), "7,3"},  {frame->EditColCountAnfang(), "10"},
        {frame->EditColcountPeriode(), "10"},     {frame->EditColPeriodeAbstand(), "0,60"},
    };
    for (const auto& [edit, text] : shown)
        EXPECT_EQ(edit->text(), text) << edit->objectName().toStdString();
}

TEST_F(GruppeFrame, OffersTheThreeRasterTypes)
{
    QStringList items;
    for (int i = 0; i < frame->ComboBoxRasterTyp()->count(); ++i)
        items << frame->ComboBoxRasterTyp()->itemText(i);
    // The item order matches the stored number: RasterTyp 2 selected index 2 above.
    EXPECT_EQ(items, QStringList({"Kein Versatz", "Wachsender Versatz", "Wechselnder Versatz"}));
}

TEST_F(GruppeFrame, ApplyingStoresTheFieldsAndRegeneratesTheRaster)
{
    // A roof area in the same list, so that the new modules are judged against it.
    MakeArea(&model, MStandardFlaecheRep::FormRechteck, 20, 20, 0.5);
    frame->EditName1()->setText(QStringLiteral("Ost"));
    frame->ComboBoxRasterTyp()->setCurrentIndex(1);
    frame->EditXVersatz()->setText("0,5");
    frame->EditRowCount()->setText("3");
    // Spaces around a whole number are accepted.
    frame->EditColCount()->setText(" 4 ");
    frame->EditRowDistance()->setText("0,1");
    frame->EditColDistance()->setText("0,02");
    frame->EditRowElevationAngle()->setText("30");
    frame->EditColElevationAngle()->setText("-5,5");
    frame->EditColCountAnfang()->setText("2");
    frame->EditColcountPeriode()->setText("2");
    frame->EditColPeriodeAbstand()->setText("1,5");
    frame->ApplyChanges();

    EXPECT_EQ(group->Name1, "Ost");
    EXPECT_EQ(group->RasterTyp, 1);
    EXPECT_DOUBLE_EQ(group->XVersatz, 0.5);
    EXPECT_EQ(group->RowCount, 3);
    EXPECT_EQ(group->ColCount, 4);
    EXPECT_DOUBLE_EQ(group->RowDistance, 0.1);
    EXPECT_DOUBLE_EQ(group->ColDistance, 0.02);
    EXPECT_DOUBLE_EQ(group->RowElevationAngle, 30.0);
    EXPECT_DOUBLE_EQ(group->ColElevationAngle, -5.5);
    EXPECT_EQ(group->ColCountAnfang, 2);
    EXPECT_EQ(group->ColCountPeriode, 2);
    EXPECT_DOUBLE_EQ(group->ColPeriodeAbstand, 1.5);

    const std::vector<MPVModulRep*> modules = group->Modules();
    // 3 rows of 4 columns give 12 modules in place of the 6 from SetUp.
    ASSERT_EQ(modules.size(), 12u);
    for (const MPVModulRep* module : modules) {
        EXPECT_EQ(module->Group, group);
        EXPECT_EQ(module->ModulInnerhalb, 1) << "re-evaluated against the roof area";
    }
    // Row 0 is offset once; the first gap comes after two columns.
    EXPECT_DOUBLE_EQ(modules[0]->X, 1 + 0.5);
    // modules[3] is the fourth module of row 0. After the 0.5 offset come three steps of 0.92 and
    // one gap of ColPeriodeAbstand 1.5. ColCountAnfang 2 puts the first gap after the second
    // column, and ColCountPeriode 2 puts the next one after the fourth.
    EXPECT_DOUBLE_EQ(modules[3]->X, 1 + 0.5 + 3 * 0.92 + 1.5);
}

TEST_F(GruppeFrame, NothingChosenAsRasterTypeIsStoredAsMinusOne)
{
    frame->ComboBoxRasterTyp()->setCurrentIndex(-1);
    frame->ApplyChanges();
    EXPECT_EQ(group->RasterTyp, -1);
    // No selection is stored as -1, and the raster still has its 2 x 3 modules.
    EXPECT_EQ(group->Modules().size(), 6u) << "generated as without offset";
}

// A bad entry stops the transfer where it stands: the fields before it are assigned, it and
// the ones after keep their values, and the old modules stay.
TEST_F(GruppeFrame, AnEntryThatIsNotANumberStopsWithTheConversionMessage)
{
    struct Case {
        std::function<QLineEdit*(TGruppeRepDialogFrame&)> edit;
        QString text;
        QString message;
        bool xVersatzAssigned;
        bool colCountAnfangAssigned;
    };
    // The expected flags follow the read order. The name and raster type are always taken and
    // XVersatz comes next. The counts and ColDistance are read before ColCountAnfang, followed by
    // the period check and ColPeriodeAbstand. An empty field or a dot decimal fails here, and
    // "2,5" is no integer.
    const Case cases[] = {
        {&TGruppeRepDialogFrame::EditXVersatz, "abc", "'abc' ist kein gültiger Gleitkommawert", false, false},
        {&TGruppeRepDialogFrame::EditRowCount, "x", "'x' ist kein gültiger Integerwert", true, false},
        {&TGruppeRepDialogFrame::EditColCount, "2,5", "'2,5' ist kein gültiger Integerwert", true, false},
        {&TGruppeRepDialogFrame::EditColDistance, "", "'' ist kein gültiger Gleitkommawert", true, false},
        {&TGruppeRepDialogFrame::EditColcountPeriode, "0", PeriodMessage, true, true},
        {&TGruppeRepDialogFrame::EditColcountPeriode, "-3", PeriodMessage, true, true},
        {&TGruppeRepDialogFrame::EditColPeriodeAbstand, "1.5", "'1.5' ist kein gültiger Gleitkommawert", true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text.toStdString());
        // SetUp builds a new group and frame on each pass, so every case starts from the fixture
        // values.
        SetUp(); // a fresh group and frame for every case
        const std::vector<MPVModulRep*> before = group->Modules();
        frame->EditName1()->setText(QStringLiteral("Neu"));
        frame->ComboBoxRasterTyp()->setCurrentIndex(1);
        frame->EditXVersatz()->setText("0,7");
        frame->EditColCountAnfang()->setText("4");
        frame->EditColPeriodeAbstand()->setText("2");
        // The case's edit is set last, so it overrides the valid text typed above when the same
        // field is under test, as for XVersatz and ColPeriodeAbstand.
        test.edit(*frame)->setText(test.text);
        try {
            frame->ApplyChanges();
            ADD_FAILURE() << "no conversion error";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), test.message);
        }
        EXPECT_EQ(group->Name1, "Neu");
        EXPECT_EQ(group->RasterTyp, 1);
        EXPECT_DOUBLE_EQ(group->XVersatz, test.xVersatzAssigned ? 0.7 : 0.3);
        EXPECT_EQ(group->ColCountAnfang, test.colCountAnfangAssigned ? 4 : 10);
        EXPECT_EQ(group->ColCountPeriode, 10) << "a refused period is never stored";
        EXPECT_DOUBLE_EQ(group->ColPeriodeAbstand, 0.6);
        // Comparing the module pointers shows that no module was created or removed.
        EXPECT_EQ(group->Modules(), before) << "the raster is not regenerated";
    }
}

TEST_F(GruppeFrame, AnotherKindOfRepresentationIsLeftAlone)
{
    MStandardFlaecheRep* area = MakeArea(&model, 0, 12, 8);
    area->Name1 = QStringLiteral("Dach");
    TGruppeRepDialogFrame other;
    other.InitForRep(&parent, nullptr, area, PropertyFrameId, nullptr);
    // For a roof area the group fields stay empty.
    EXPECT_TRUE(other.EditRowCount()->text().isEmpty());
    other.EditName1()->setText(QStringLiteral("anders"));
    EXPECT_NO_THROW(other.ApplyChanges()) << "empty edits are not read for a roof area";
    EXPECT_EQ(area->Name1, "Dach");
}

} // namespace
