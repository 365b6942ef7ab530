// The roof planner driven as the program drives it: created by a factory next to a house frame
// whose roof side it reads, counting the modules of each module choice and gap setting, showing
// the results, following the house, and rendering the plan picture.

#include "roofplan/TDachplanung2DForm.h"
#include "roofplan/TDachplanung2DFrame.h"

#include "common/MKremontaRegistry.h"
#include "graphics/MMoveIA.h"
#include "graphics/MSelectionList.h"
#include "graphics/MTracker.h"
#include "graphics/MVirtualView.h"
#include "graphics/TRepEigenschaftenDlg.h"
#include "plant/MGruppeRep.h"
#include "plant/MStandardFlaecheRep.h"
#include "plant/TAnlagePlanung2DFrame.h"
#include "plant/TGruppeRepDialogFrame.h"
#include "platform/MColorSwatch.h"
#include "platform/MImageControl.h"
#include "platform/MUpDown.h"
#include "roofplan/PVModuleTypes.h"
#include "roofplan/RoofCoverings.h"
#include "roofplan/RoofPlanPictures.h"
#include "shell/MHouseFrameContract.h"
#include "shell/TBaseFrameFactory.h"
#include "support/TestDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The house as the roof planner sees it: a roof side and two colours.
class StubHouse : public TBaseFrame, public MHouseFrameContract {
public:
    using TBaseFrame::TBaseFrame;
    // Each override returns a public field, so a test can change the roof side or colours between
    // calls and see how the planner follows.
    double RoofEaveLength() const override { return Eave; }
    double RoofSlopeLength() const override { return Slope; }
    int RoofColor() const override { return Roof; }
    void SetRoofColor(int colour) override { Roof = colour; }
    int SolarColor() const override { return Solar; }
    void SetSolarColor(int colour) override { Solar = colour; }
    // Only counts calls, so the colour test can see that changing a colour made the house redraw.
    void RefreshView() override { ++Refreshes; }

    double Eave = 12.0;
    double Slope = 8.0;
    int Roof = 33023;
    // The solar colour must still hold this value after the solar colour dialog is cancelled.
    int Solar = 16711680;
    int Refreshes = 0;
};

class PlannerFactory : public TBaseFrameFactory {
public:
    // Shutdown runs in this destructor, before the TBaseFrameFactory part is destroyed, so frames
    // are handed back while the derived factory still exists.
    ~PlannerFactory() override { Shutdown(); }
    // Id 1600 makes the stub house and keeps a pointer to it in House, and id 1630 makes the roof
    // planner. Both get BodyPanel() as parent and are adopted under their id; any other id yields
    // no frame.
    TBaseFrame* CreateFrame(int frameId) override
    {
        if (frameId == 1600)
            return AdoptFrame(House = new StubHouse(BodyPanel()), frameId);
        if (frameId == 1630)
            return AdoptFrame(new TDachplanung2DFrame(BodyPanel()), frameId);
        return nullptr;
    }
    StubHouse* House = nullptr;
};

class RoofPlanner : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window is sized and shown before Init receives it, so frames are created inside a
        // visible window.
        Window.resize(1400, 900);
        Window.show();
        Factory.Init(&Window, nullptr);
    }
    // Creates the planner on first use only and caches it. The static_cast relies on CreateFrame
    // registering a TDachplanung2DFrame under 1630. processEvents lets the freshly shown frame
    // finish its pending work before a test inspects it.
    TDachplanung2DFrame& Planner()
    {
        if (!Frame) {
            Factory.ShowFrame(1630);
            Frame = static_cast<TDachplanung2DFrame*>(Factory.FindFrame(1630));
            QApplication::processEvents();
        }
        return *Frame;
    }
    const TDachplanung2DForm& Ui() { return Planner().Form(); }
    // Changing the combo index alone is not relied on; RefreshView is called afterwards so counts
    // and labels are recomputed before the test reads them.
    void ChooseModule(int index)
    {
        Ui().ComboBoxModulauswahl->setCurrentIndex(index);
        Planner().RefreshView();
    }
    void SetGapAfter(int columns)
    {
        Ui().UpDownColCountPeriode->SetPosition(columns);
        Planner().RefreshView();
    }

    QWidget Window;
    PlannerFactory Factory;
    TDachplanung2DFrame* Frame = nullptr;
};

// Only the planner is asked for, yet the house frame must exist afterwards. The roof area takes
// the house's eave 12.0 as Laenge1 and slope 8.0 as Breite1, and the labels show them with one
// decimal and a comma.
TEST_F(RoofPlanner, CreatesTheHouseFrameHiddenAndReadsItsRoof)
{
    Planner();
    ASSERT_NE(Factory.House, nullptr);
    EXPECT_FALSE(Factory.House->isVisible());
    EXPECT_TRUE(Planner().isVisible());
    EXPECT_EQ(Planner().FrameName(), QStringLiteral("Anlagenlayout 2D"));
    ASSERT_NE(Planner().RoofArea(), nullptr);
    EXPECT_DOUBLE_EQ(Planner().RoofArea()->Laenge1, 12.0);
    EXPECT_DOUBLE_EQ(Planner().RoofArea()->Breite1, 8.0);
    EXPECT_EQ(Planner().RoofArea()->FlaechenForm, MStandardFlaecheRep::FormTrapez);
    EXPECT_DOUBLE_EQ(Planner().ModuleGroup()->X, 0.501);
    EXPECT_EQ(Ui().LabelDachGiebel->text(), QStringLiteral("Dach Giebelseite: 8,0 m"));
    EXPECT_EQ(Ui().LabelDachTraufe->text(), QStringLiteral("Dach Traufeseite: 12,0 m"));
    EXPECT_FALSE(Ui().PageControlPlanung->isTabVisible(1)) << "\"Weitere informationen\" is hidden";
}

// One counting scenario: module index, gap setting, whether both roof sides are counted, the
// expected count, and the exact texts of the count and power labels.
struct CountCase {
    const char* name;
    int module;
    int gapAfter;
    bool twoSides;
    int count;
    const char* countLabel;
    const char* powerLabel;
};

class RoofPlannerCounts : public RoofPlanner, public ::testing::WithParamInterface<CountCase> {};

// The module is chosen first, then the two-sides box, then the gap. SetGapAfter's RefreshView is
// what recounts after the checkbox change.
TEST_P(RoofPlannerCounts, CountsTheModulesThatFitAndTheirPower)
{
    const CountCase& c = GetParam();
    ChooseModule(c.module);
    Ui().CheckBoxModuleauf2Dachseiten->setChecked(c.twoSides);
    SetGapAfter(c.gapAfter);
    EXPECT_EQ(Planner().GetModuleCount(), c.count);
    EXPECT_EQ(Ui().LabelAnzahlmodule->text(), QString::fromUtf8(c.countLabel));
    EXPECT_EQ(Ui().LabelAnlagenleistung->text(), QString::fromUtf8(c.powerLabel));
    EXPECT_EQ(Ui().LabelAnlagenleistung2->text(), QString::fromUtf8(c.powerLabel));
    // Installed power is count × module Wp / 1000. For example, 40 × 200 Wp / 1000 = 8.0 kWp, and
    // with module 2, 48 × 185 Wp = 8880 W is shown as "8,9 kWp".
    EXPECT_DOUBLE_EQ(Planner().GetInstalledPower(), c.count * Planner().GetModulePower() / 1000.0);
}

// Roof 12.0 x 8.0, margin 0.5, gaps 0.03, raster from 0.501.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoofPlannerCounts,
    ::testing::Values(CountCase{"Module0Gap12", 0, 12, false, 40, "40 ", "8,0 kWp"},
                      CountCase{"Module0Gap12TwoSides", 0, 12, true, 80, "80 (=40 mal 2)", "16,0 kWp"},
                      CountCase{"Module0Gap0", 0, 0, false, 40, "40 ", "8,0 kWp"},
                      CountCase{"Module2Gap12", 2, 12, false, 48, "48 ", "8,9 kWp"},
                      CountCase{"Module2Gap0", 2, 0, false, 44, "44 ", "8,1 kWp"},
                      CountCase{"Module2Gap6", 2, 6, false, 44, "44 ", "8,1 kWp"}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

// Every change of the plan in the drawing shows in the results and the handles at once:
// moving the group, confirming new rows in its properties, deleting it.
TEST_F(RoofPlanner, ResultsAndHandlesFollowEveryChangeOfThePlan)
{
    TAnlagePlanung2DFrame& plant = *Planner().PlantFrame();
    MGruppeRep* group = Planner().ModuleGroup();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(Ui().LabelAnzahlmodule->text(), QStringLiteral("40 "));
    plant.SelectOnly(group);
    // The position of the first handle before the move, to check that the handles move with the
    // group.
    const double handleX = plant.GetSelection().GetTrackers().front().X;

    // The tenth column then ends at 11.671 m, beyond the inset edge at 11.5 m.
    MMoveIA mover(&plant);
    // Moving one metre right pushes the tenth column out, leaving 36 modules, and 36 × 200 Wp
    // gives 7,2 kWp.
    mover.MoveSelection(plant.GetSelection(), 1.0, 0.0);
    EXPECT_EQ(Ui().LabelAnzahlmodule->text(), QStringLiteral("36 "));
    EXPECT_EQ(Ui().LabelAnlagenleistung->text(), QStringLiteral("7,2 kWp"));
    EXPECT_DOUBLE_EQ(plant.GetSelection().GetTrackers().front().X, handleX + 1.0);

    // The queued answer runs on the modal properties dialog that ActionEigenschaftenExecute opens.
    // It types 2 rows, presses OK and returns the dialog's result, so it must be queued before
    // that call.
    TestDialogs().ModalAnswers = {[](QDialog& dialog) {
        auto* frame = dialog.findChild<TGruppeRepDialogFrame*>();
        frame->EditRowCount()->setText(QStringLiteral("2"));
        static_cast<TRepEigenschaftenDlg&>(dialog).BitBtnOK()->click();
        return dialog.result();
    }};
    plant.ActionEigenschaftenExecute();
    EXPECT_EQ(group->RowCount, 2);
    EXPECT_EQ(Ui().LabelAnzahlmodule->text(), QStringLiteral("18 "));
    // With two rows the handles must have been rebuilt: the highest handle has to sit on the
    // selection's upper bound, not on the one-row outline.
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    plant.GetSelection().GetBounds(minX, minY, maxX, maxY);
    double handlesTop = -1e9;
    for (const MTracker& tracker : plant.GetSelection().GetTrackers())
        handlesTop = std::max(handlesTop, tracker.Y);
    EXPECT_DOUBLE_EQ(handlesTop, maxY) << "the handles around the two rows";

    // After deleting the group, both labels must drop to zero at once.
    plant.ActionRepLoeschenExecute();
    EXPECT_EQ(Ui().LabelAnzahlmodule->text(), QStringLiteral("0 "));
    EXPECT_EQ(Ui().LabelAnlagenleistung->text(), QStringLiteral("0,0 kWp"));
}

TEST_F(RoofPlanner, ARoofSideTooSmallHoldsNoModule)
{
    Planner();
    // A 1.2 × 1.0 m roof side minus the 0.5 m margin leaves too little room for even one module.
    Factory.House->Eave = 1.2;
    Factory.House->Slope = 1.0;
    Planner().RefreshView();
    EXPECT_EQ(Planner().GetModuleCount(), 0);
    EXPECT_EQ(Ui().LabelAnlagenleistung->text(), QStringLiteral("0,0 kWp"));
}

TEST_F(RoofPlanner, FollowsTheHouseWhenActivated)
{
    Planner();
    Factory.House->Eave = 16.0;
    // FrameActivated re-reads the house. An eave of 16 m leaves 15 m inside the margins; with 0.99
    // + 0.03 = 1.02 m per column that gives trunc(15 / 1.02) = 14 columns in 4 rows.
    Planner().FrameActivated();
    EXPECT_DOUBLE_EQ(Planner().RoofArea()->Laenge1, 16.0);
    EXPECT_EQ(Planner().GetModuleCount(), 4 * 14); // trunc(15 / 1.02) columns
}

// Readers of the plant ask the planner to follow the house first: the plan is rebuilt when the
// roof side changed since its last layout, and a plan the user edited on the same roof stays.
TEST_F(RoofPlanner, FollowHouseRebuildsOnlyForAChangedRoofSide)
{
    Planner();
    MGruppeRep* group = Planner().ModuleGroup();
    // The plan is edited the way a user would: three columns, modules regenerated, then
    // re-evaluated, giving 4 × 3 = 12 modules before FollowHouse is tried.
    group->ColCount = 3;
    group->Reps.FreeAll();
    group->GenerateModules();
    group->Reevaluate();
    ASSERT_EQ(Planner().GetModuleCount(), 4 * 3);
    Planner().FollowHouse();
    EXPECT_EQ(Planner().GetModuleCount(), 4 * 3) << "the same roof keeps the user's plan";

    Factory.House->Eave = 16.0;
    Planner().FollowHouse();
    EXPECT_DOUBLE_EQ(Planner().RoofArea()->Laenge1, 16.0);
    EXPECT_EQ(Planner().GetModuleCount(), 4 * 14);
    // 4 × 14 = 56 modules of 200 Wp give 11 200 W, shown as "11,2 kWp".
    EXPECT_EQ(Ui().LabelAnlagenleistung->text(), QStringLiteral("11,2 kWp"));
}

TEST_F(RoofPlanner, ModuleLabelsAndPreviewShape)
{
    ChooseModule(0);
    EXPECT_EQ(Ui().LabelModulleistung->text(), QStringLiteral("200 Wp"));
    EXPECT_EQ(Ui().LabelModulleistung1->text(), QStringLiteral("Modulleistung: 200 Wp"));
    EXPECT_EQ(Ui().LabelModulbreite->text(), QStringLiteral("Modulbreite:    0,990 m"));
    EXPECT_EQ(Ui().LabelModulHoehe->text(), QStringLiteral("Modulhöhe:     1,480 m"));
    EXPECT_EQ(Ui().LabelModulName->text(), QStringLiteral("HS-PXL* 200 polykristallin"));
    EXPECT_EQ(Ui().LabelModulhersteller->text(), QStringLiteral("Heckert Solar AG in Chemnitz"));
    // 52 × 78 is the size ModulePreviewSize gives for a module of 0.99 × 1.48 m.
    EXPECT_EQ(Ui().ShapeModulAnzeige->size(), QSize(52, 78));
    EXPECT_EQ(Ui().ComboBoxModulauswahl->itemText(0), QStringLiteral("HS-PXL* 200 polykristallin (200 Wp)"));
}

TEST_F(RoofPlanner, CoveringGivesTheRoofItsTilesAndAStoredUnknownNumberIsZiegel)
{
    // Index 5 is the first Biberschwanz row, so the roof must take its 0.18 × 0.32 m tile and its
    // 0.2 m vertical overlap.
    Ui().ComboBoxDacheindeckungAuswahl->setCurrentIndex(5);
    Planner().RefreshView();
    MStandardFlaecheRep* roof = Planner().RoofArea();
    EXPECT_DOUBLE_EQ(roof->TileWidth, 0.18);
    EXPECT_DOUBLE_EQ(roof->TileHeight, 0.32);
    EXPECT_DOUBLE_EQ(roof->TileOverlapX, 0.0);
    EXPECT_DOUBLE_EQ(roof->TileOverlapY, 0.2);
    EXPECT_EQ(Planner().RoofCoveringName(), QStringLiteral("Biberschwanz (rot)"));
    ASSERT_NE(roof->TilePicture, nullptr);
    EXPECT_FALSE(roof->TilePicture->isNull());
}

TEST_F(RoofPlanner, StoredCoveringTwelveIsZiegelWithThePictureOfCoveringEight)
{
    // Written before the planner is created, so the stored number is read while the frame is
    // built. 12 is outside the nine coverings, so it falls back to "Ziegel".
    MKremontaRegistry().WriteInteger(QStringLiteral("Dachplanung2DFrame"), QStringLiteral("DacheindeckungNummer"), 12);
    Planner();
    EXPECT_EQ(Planner().RoofCoveringName(), QStringLiteral("Ziegel"));
    // "Ziegel" has an empty picture file, so the image control keeps the picture it shows; the
    // test expects that to be covering 8's picture.
    EXPECT_EQ(Ui().ImageDacheindeckungverwendet->Picture(), RoofCoveringPicture(8));
}

TEST_F(RoofPlanner, ModulePanelsChooseTheModule)
{
    Planner();
    // Clicking a module panel has the same effect as choosing that index in the combo box: the
    // stored module number, the count and the group's element width all follow.
    Ui().PanelPVModul[2]->Clicked();
    EXPECT_EQ(Ui().ComboBoxModulauswahl->currentIndex(), 2);
    EXPECT_EQ(Planner().ModulNummer(), 2);
    EXPECT_EQ(Planner().GetModuleCount(), 48);
    EXPECT_DOUBLE_EQ(Planner().ModuleGroup()->ElementBreite, 0.88);
}

TEST_F(RoofPlanner, HouseButtonShowsTheHouseAndHardcopyRendersThePlan)
{
    Planner();
    // The house button makes the house the factory's current frame, which hides the planner's
    // hardcopy button. click() still fires on a hidden button, so the plan picture is rendered
    // anyway.
    Ui().ButtonHaus3D->click();
    EXPECT_EQ(Factory.CurrentFrame(), Factory.House);
    EXPECT_TRUE(Ui().ButtonHardcopy->isHidden());
    Ui().ButtonHardcopy->click();
    EXPECT_FALSE(Planner().PlanImage().isNull());
}

TEST_F(RoofPlanner, ColoursWriteThroughToTheHouseAndCancelDoesNothing)
{
    Planner();
    // Answers are used in the order the dialogs open: 255 for the roof, a cancel for the solar
    // colour, then 65280 for the background.
    TestDialogs().ColorAnswers = {std::optional<int>(255), std::nullopt, std::optional<int>(65280)};
    Ui().ButtonDach->click();
    EXPECT_EQ(Factory.House->Roof, 255);
    EXPECT_EQ(Ui().ShapeDach->Color(), 255);
    EXPECT_EQ(Planner().RoofArea()->BrushColor, 255);
    EXPECT_GE(Factory.House->Refreshes, 1);
    Ui().ButtonSolar->click(); // cancelled
    EXPECT_EQ(Factory.House->Solar, 16711680);
    Ui().ButtonHintergrund->click();
    EXPECT_EQ(Planner().PlantFrame()->GetBackgroundColor(), 65280);
    EXPECT_EQ(Ui().ShapeHintergrund->Color(), 65280);
}

TEST_F(RoofPlanner, SettingsAreKeptInTheirSection)
{
    ChooseModule(1);
    SetGapAfter(7);
    Ui().CheckBoxModuleauf2Dachseiten->setChecked(true);
    // BeforeDestroy writes the settings. A fresh registry object then reads them back from the
    // "Dachplanung2DFrame" section, and the background colour, untouched here, keeps its default.
    Planner().BeforeDestroy();
    MKremontaRegistry store;
    const QString section = QStringLiteral("Dachplanung2DFrame");
    EXPECT_EQ(store.ReadInteger(section, QStringLiteral("ModulNummer"), -1), 1);
    EXPECT_EQ(store.ReadInteger(section, QStringLiteral("ColCountPeriode"), -1), 7);
    EXPECT_TRUE(store.ReadBool(section, QStringLiteral("ModuleAuf2Dachseiten"), false));
    EXPECT_EQ(store.ReadInteger(section, QStringLiteral("ColorHintergrund"), -1), 13169149);
}

TEST_F(RoofPlanner, RenderPlanImageDrawsThePlanIntoThePrintPicture)
{
    Planner();
    Planner().RenderPlanImage(true);
    const QImage& image = Planner().PlanImage();
    // The print picture is PrintImageWidth × 10 + 1 pixels wide.
    ASSERT_EQ(image.width(), TDachplanung2DForm::PrintImageWidth * 10 + 1);
    int drawn = 0;
    // Every eighth pixel in both directions is sampled, ignoring alpha, and counted when it is not
    // white.
    for (int y = 0; y < image.height(); y += 8)
        for (int x = 0; x < image.width(); x += 8)
            drawn += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFFu ? 1 : 0;
    // width × height / 64 is about the number of samples, so more than half of them must show the
    // drawing.
    EXPECT_GT(drawn, image.width() * image.height() / 64 / 2) << "most of the picture shows the roof";
    // Rendering for print may change ShowModules, but it must be set back once the picture is
    // done.
    EXPECT_TRUE(Planner().ModuleGroup()->ShowModules) << "restored";
}

} // namespace
