// The property frame of roof and blocked areas: what it shows, how the active page rebuilds the
// shape, lenient numbers, the rotation, the re-check of blocked modules and the two colours.

#include "plant/TFlaecheRepDialogFrame.h"

#include "graphics/MBaseStructur.h"
#include "platform/MColorSwatch.h"
#include "platform/MUpDown.h"
#include "plant/MGruppeRep.h"
#include "plant/MPVModulRep.h"
#include "plant/MSperrFlaecheRep.h"
#include "plant/MStandardFlaecheRep.h"
#include "support/TestDialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// An owner frame that counts the redraws it is asked for.
class RecordingOwner : public TBaseFrame {
public:
    // Counts RefreshView calls, so a test can compare Refreshed before and after an action to see
    // whether the frame asked its owner for a redraw.
    void RefreshView() override { ++Refreshed; }
    int Refreshed = 0;
};

class FlaecheFrame : public ::testing::Test {
protected:
    // Frames live on `parent`, which goes before the model so no frame outlives its area.
    MStructur model;
    QWidget parent;
    RecordingOwner owner;

    // CreateDialogFrame returns the base frame type; the cast assumes both area kinds create a
    // TFlaecheRepDialogFrame. The frame is parented to `parent` and reports redraws to `owner`.
    TFlaecheRepDialogFrame* Open(MBaseRep& area)
    {
        return static_cast<TFlaecheRepDialogFrame*>(area.CreateDialogFrame(&parent, &owner, nullptr));
    }

    // A blocked area at (5, 5) whose dimensions, distances, colours and angle all differ, so each
    // field of the frame can be matched to the value it came from.
    MSperrFlaecheRep* Blocked(int form)
    {
        auto* area = new MSperrFlaecheRep(&model, 5, 5, 0, 0);
        area->Name1 = QStringLiteral("Kamin");
        area->Laenge1 = 12;
        area->Breite1 = 2.5;
        area->Laenge2 = 1.25;
        area->Laenge3 = 7;
        area->Aussenabstand = 0.35;
        area->Innenabstand = 0.2;
        area->BrushColor = 255;
        area->AuxColor2 = 65280;
        area->Nordrichtung = 30.4;
        area->BuildShape(form);
        return area;
    }

    // A roof area at the origin with a negative angle, -45, which shows that the track bar takes
    // values below zero.
    MStandardFlaecheRep* Roof(int form)
    {
        auto* area = new MStandardFlaecheRep(&model, 0, 0, 0, 0);
        area->Name1 = QStringLiteral("Süddach");
        area->Laenge1 = 12;
        area->Breite1 = 8;
        area->Laenge2 = 2;
        area->Laenge3 = 8;
        area->BrushColor = 4210752;
        area->AuxColor2 = 16777215;
        area->Nordrichtung = -45;
        area->BuildShape(form);
        return area;
    }
};

TEST_F(FlaecheFrame, ShowsABlockedAreaWithItsDistancesInGermanDecimals)
{
    TFlaecheRepDialogFrame* frame = Open(*Blocked(MStandardFlaecheRep::FormTrapez));
    EXPECT_EQ(frame->EditName1()->text(), "Kamin");
    // Lengths and distances are shown with two decimals and a comma, so 12 becomes "12,00" and
    // 0.35 becomes "0,35"; the angle 30.4 is rounded to 30 on the track bar.
    EXPECT_EQ(frame->EditRechteckLaenge1()->text(), "12,00");
    EXPECT_EQ(frame->EditRechteckBreite1()->text(), "2,50");
    EXPECT_EQ(frame->EditTrapezLaenge1()->text(), "12,00");
    EXPECT_EQ(frame->EditTrapezBreite1()->text(), "2,50");
    EXPECT_EQ(frame->EditTrapezLaenge2()->text(), "1,25");
    EXPECT_EQ(frame->EditTrapezLaenge3()->text(), "7,00");
    EXPECT_EQ(frame->EditAbstandAussen()->text(), "0,35");
    EXPECT_EQ(frame->EditAbstandInnen()->text(), "0,20");
    EXPECT_EQ(frame->PageControlFormen()->currentWidget(), frame->TabSheetTrapez());
    EXPECT_EQ(frame->ShapeFarbe1()->Color(), 255);
    EXPECT_EQ(frame->ShapeFarbe2()->Color(), 65280);
    EXPECT_EQ(frame->TrackBarFlaecheDrehrichtung()->value(), 30);
    EXPECT_EQ(frame->EditDrehwinkel()->text(), "30") << "the angle field follows the track bar";
    // The L shape's fields keep their form texts.
    EXPECT_EQ(frame->EditLFormLaenge1()->text(), "8");
    EXPECT_EQ(frame->EditLFormBreite1()->text(), "6");
    EXPECT_EQ(frame->EditLFormLaenge2()->text(), "4");
    EXPECT_EQ(frame->EditLFormBreite2()->text(), "3");
}

TEST_F(FlaecheFrame, ARoofAreaLeavesTheDistancesEmptyAndDisabled)
{
    TFlaecheRepDialogFrame* frame = Open(*Roof(MStandardFlaecheRep::FormRechteck));
    EXPECT_EQ(frame->EditName1()->text(), "Süddach");
    EXPECT_EQ(frame->EditRechteckLaenge1()->text(), "12,00");
    EXPECT_EQ(frame->EditTrapezLaenge2()->text(), "2,00");
    EXPECT_EQ(frame->PageControlFormen()->currentWidget(), frame->TabSheetRechteck());
    EXPECT_EQ(frame->ShapeFarbe1()->Color(), 4210752);
    EXPECT_EQ(frame->TrackBarFlaecheDrehrichtung()->value(), -45);
    for (QLineEdit* distance : {frame->EditAbstandAussen(), frame->EditAbstandInnen()}) {
        // For a roof area both distance fields are blank and cannot be edited, while the other
        // fields are filled as they are for a blocked area.
        EXPECT_TRUE(distance->text().isEmpty());
        EXPECT_FALSE(distance->isEnabled());
    }
}

TEST_F(FlaecheFrame, AnLShapeOpensOnTheRectanglePageAndIsRebuiltAsRectangle)
{
    MSperrFlaecheRep* area = Blocked(MStandardFlaecheRep::FormLForm);
    TFlaecheRepDialogFrame* frame = Open(*area);
    // The frame does not open on an L page for this area; ApplyChanges then reads the rectangle
    // page, 12 x 2.5, and stores the rectangle shape code.
    EXPECT_EQ(frame->PageControlFormen()->currentWidget(), frame->TabSheetRechteck());
    frame->ApplyChanges();
    EXPECT_EQ(area->FlaechenForm, MStandardFlaecheRep::FormRechteck);
    EXPECT_DOUBLE_EQ(area->Laenge1, 12.0);
    EXPECT_DOUBLE_EQ(area->Breite1, 2.5);
    EXPECT_DOUBLE_EQ(area->Laenge2, 1.25) << "the rectangle page does not touch the trapezoid's sides";
}

// The active page decides the shape code and which dimensions are read; both kinds of area.
TEST_F(FlaecheFrame, TheActivePageBuildsItsShape)
{
    struct Case {
        int page;
        int form;
        double laenge1, breite1, laenge2, breite2, laenge3;
        // Expected to equal Laenge1 in each case (4, 10, 7), even though the roof area is turned
        // by -45 degrees.
        double roofXSize; // the unrotated extent of the roof area's outline
    };
    // Starting from Laenge2 9, Breite2 9, Laenge3 9 the untouched dimensions stay 9.
    const Case cases[] = {
        {0, MStandardFlaecheRep::FormRechteck, 4, 3, 9, 9, 9, 4},
        {1, MStandardFlaecheRep::FormTrapez, 10, 5, 2, 9, 6, 10},
        {2, MStandardFlaecheRep::FormLForm, 7, 6, 4, 3, 9, 7},
    };
    for (const bool blocked : {true, false}) {
        for (const Case& test : cases) {
            SCOPED_TRACE(testing::Message() << (blocked ? "blocked" : "roof") << " page " << test.page);
            MBaseRep* rep = blocked ? static_cast<MBaseRep*>(Blocked(0)) : Roof(0);
            TFlaecheRepDialogFrame* frame = Open(*rep);
            frame->EditRechteckLaenge1()->setText("4");
            frame->EditRechteckBreite1()->setText("3");
            frame->EditTrapezLaenge1()->setText("10");
            frame->EditTrapezBreite1()->setText("5");
            frame->EditTrapezLaenge2()->setText("2");
            frame->EditTrapezLaenge3()->setText("6");
            frame->EditLFormLaenge1()->setText("7");
            // Index 0 is the rectangle page, 1 the trapezoid and 2 the L shape. Each page's edits
            // hold different values, so the stored numbers show which page was read. On the L page
            // only Laenge1 was typed; Breite1 6, Laenge2 4 and Breite2 3 come from the page's own
            // texts.
            frame->PageControlFormen()->setCurrentIndex(test.page);
            const auto check = [&](const auto& area) {
                EXPECT_EQ(area.FlaechenForm, test.form);
                EXPECT_DOUBLE_EQ(area.Laenge1, test.laenge1);
                EXPECT_DOUBLE_EQ(area.Breite1, test.breite1);
                EXPECT_DOUBLE_EQ(area.Laenge2, test.laenge2);
                EXPECT_DOUBLE_EQ(area.Breite2, test.breite2);
                EXPECT_DOUBLE_EQ(area.Laenge3, test.laenge3);
                EXPECT_EQ(area.OutlineX.size(), 4u) << "rebuilt";
            };
            if (auto* area = dynamic_cast<MSperrFlaecheRep*>(rep)) {
                // The 9s are written after the frame was opened, so any dimension the active page
                // does not read keeps 9. The trapezoid case, for example, leaves Breite2 at 9, and
                // the rectangle case leaves all three at 9.
                area->Laenge2 = area->Breite2 = area->Laenge3 = 9;
                frame->ApplyChanges();
                check(*area);
            } else {
                auto* roof = static_cast<MStandardFlaecheRep*>(rep);
                roof->Laenge2 = roof->Breite2 = roof->Laenge3 = 9;
                frame->ApplyChanges();
                check(*roof);
                EXPECT_DOUBLE_EQ(roof->XSize, test.roofXSize);
            }
        }
    }
}

TEST_F(FlaecheFrame, NumbersAreReadLeniently)
{
    struct Case {
        QString text;
        double laenge1;
    };
    // Bad text becomes 0 rather than an error. Letters and the empty string give 0, a comma is the
    // decimal separator and surrounding spaces are ignored. A dot, as in "1.5", is not accepted
    // and also gives 0.
    const Case cases[] = {{"abc", 0.0}, {"", 0.0}, {"2,5", 2.5}, {" 3 ", 3.0}, {"1.5", 0.0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text.toStdString());
        MSperrFlaecheRep* area = Blocked(0);
        TFlaecheRepDialogFrame* frame = Open(*area);
        frame->EditRechteckLaenge1()->setText(test.text);
        frame->EditAbstandAussen()->setText(test.text);
        EXPECT_NO_THROW(frame->ApplyChanges());
        EXPECT_DOUBLE_EQ(area->Laenge1, test.laenge1);
        EXPECT_DOUBLE_EQ(area->Aussenabstand, test.laenge1);
    }
}

TEST_F(FlaecheFrame, TheTrackBarSetsTheRotation)
{
    MSperrFlaecheRep* blocked = Blocked(0);
    TFlaecheRepDialogFrame* frame = Open(*blocked);
    frame->TrackBarFlaecheDrehrichtung()->setValue(90);
    frame->ApplyChanges();
    EXPECT_DOUBLE_EQ(blocked->Nordrichtung, 90.0);
    // The stored angle is in degrees and Rotation is the same angle in radians: 90 degrees gives
    // pi / 2.
    EXPECT_DOUBLE_EQ(blocked->Rotation, std::numbers::pi / 2);
    // Turned by 90 degrees, the 12 x 2.5 outline is 2.5 wide and 12 high.
    EXPECT_NEAR(blocked->XSize, 2.5, 1e-9);
    EXPECT_NEAR(blocked->YSize, 12.0, 1e-9);

    MStandardFlaecheRep* roof = Roof(0);
    roof->Blickrichtung = 10;
    frame = Open(*roof);
    frame->TrackBarFlaecheDrehrichtung()->setValue(40);
    frame->ApplyChanges();
    EXPECT_DOUBLE_EQ(roof->Nordrichtung, 40.0);
    // For a roof area Rotation is the angle minus Blickrichtung: 40 - 10 = 30 degrees.
    EXPECT_DOUBLE_EQ(roof->Rotation, 30.0 * std::numbers::pi / 180) << "relative to the viewing direction";
}

TEST_F(FlaecheFrame, TheAngleFieldSteersTheTrackBar)
{
    TFlaecheRepDialogFrame* frame = Open(*Blocked(0));
    frame->TrackBarFlaecheDrehrichtung()->setValue(179);
    frame->UpDownDrehwinkel()->StepBy(2);
    // Stepping by 2 from 179 passes 180 and wraps around: 181 - 360 = -179, and the edit shows the
    // same value.
    EXPECT_EQ(frame->TrackBarFlaecheDrehrichtung()->value(), -179) << "181 degrees are -179";
    EXPECT_EQ(frame->EditDrehwinkel()->text(), "-179");
    frame->EditDrehwinkel()->setText("12,6");
    emit frame->EditDrehwinkel()->editingFinished();
    // A typed angle is read with a comma decimal and rounded when editing finishes: 12,6 gives 13.
    EXPECT_EQ(frame->TrackBarFlaecheDrehrichtung()->value(), 13);
}

TEST(TFlaecheRepDialogFrame, AnglesAreBroughtIntoTheTrackBarRange)
{
    // TrackBarDegrees rounds to the nearest whole degree and wraps into -180..180, keeping both
    // ends. So 270 - 360 = -90, -190 + 360 = 170, and 720.6 - 720 = 0.6 rounds to 1; NaN gives 0.
    const std::pair<double, int> cases[] = {{0, 0},       {12.4, 12},   {-12.6, -13}, {180, 180},
                                            {-180, -180}, {270, -90},   {-190, 170},  {720.6, 1},
                                            {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& [degrees, expected] : cases)
        EXPECT_EQ(TFlaecheRepDialogFrame::TrackBarDegrees(degrees), expected) << degrees;
}

TEST_F(FlaecheFrame, AStoredAngleBeyondTheTrackBarKeepsItsRotation)
{
    MStandardFlaecheRep* roof = Roof(0);
    roof->Nordrichtung = 270;
    TFlaecheRepDialogFrame* frame = Open(*roof);
    // The track bar shows 270 wrapped to -90. Rotation is checked through cos and sin, so any
    // angle that points the way 270 degrees does passes.
    EXPECT_EQ(frame->TrackBarFlaecheDrehrichtung()->value(), -90);
    frame->ApplyChanges();
    EXPECT_NEAR(std::cos(roof->Rotation), 0.0, 1e-12);
    EXPECT_NEAR(std::sin(roof->Rotation), -1.0, 1e-12) << "270 degrees";
}

// Applying either kind of area recomputes the blocked modules of the groups in its list.
TEST_F(FlaecheFrame, ApplyingRechecksTheBlockedModules)
{
    auto* group = new MGruppeRep(&model, 0, 0, 0, 0);
    group->RowCount = 1;
    group->ColCount = 2;
    group->GenerateModules();
    // A small blocked area far right of the two modules (x 0 .. 1.85) blocks nothing.
    auto* chimney = new MSperrFlaecheRep(&model, 5, 0.8, 0, 0);
    chimney->Laenge1 = 0.2;
    chimney->Breite1 = 0.2;
    chimney->BuildShape(0);
    // UpdateBlocked sets the starting statuses against the blocked areas in the model, so the
    // count starts from the chimney's original 0.2 x 0.2 size.
    group->UpdateBlocked(&model);
    const auto blockedCount = [&] {
        int count = 0;
        // The test counts a module as blocked when its ModulStatus is 0.
        for (const MPVModulRep* module : group->Modules())
            count += module->ModulStatus == 0;
        return count;
    };
    ASSERT_EQ(blockedCount(), 0);

    TFlaecheRepDialogFrame* frame = Open(*chimney);
    frame->EditRechteckLaenge1()->setText("10");
    frame->ApplyChanges();
    EXPECT_EQ(blockedCount(), 2) << "the widened area now covers both modules";

    // A roof area re-checks as well: statuses made stale by hand come back.
    for (MPVModulRep* module : group->Modules())
        module->ModulStatus = 1;
    // Every status was just forced to 1. Applying an unrelated roof area in the same model must
    // bring back the two blocked modules, which only a fresh re-check can do.
    frame = Open(*Roof(0));
    frame->ApplyChanges();
    EXPECT_EQ(blockedCount(), 2);
}

TEST_F(FlaecheFrame, OuterColourIsChosenButOnlyAppliedWithTheRest)
{
    MSperrFlaecheRep* area = Blocked(0);
    TFlaecheRepDialogFrame* frame = Open(*area);
    // Each colour dialog the button opens takes the next queued answer: the first click chooses a
    // colour, and the second gets nullopt, a cancel.
    TestDialogs().ColorAnswers = {std::optional<int>(16711680), std::nullopt};
    frame->BitBtnFarbe1()->click();
    EXPECT_EQ(frame->ShapeFarbe1()->Color(), 16711680);
    EXPECT_EQ(area->BrushColor, 255) << "not applied yet";
    frame->BitBtnFarbe1()->click();
    EXPECT_EQ(frame->ShapeFarbe1()->Color(), 16711680) << "cancel keeps the swatch";
    EXPECT_EQ(TestDialogs().ColorDialogsShown, 2);
    // The outer colour button changes only the swatch and asks for no redraw; the area gets the
    // colour at ApplyChanges.
    EXPECT_EQ(owner.Refreshed, 0);
    frame->ApplyChanges();
    EXPECT_EQ(area->BrushColor, 16711680);
}

TEST_F(FlaecheFrame, InnerColourAppliesEverythingAndRedrawsEvenWhenCancelled)
{
    // Runs once with a cancelled dialog and once with a chosen colour. In both passes the pending
    // name, length and inner distance reach the area at the click.
    for (const std::optional<int> answer : {std::optional<int>(), std::optional<int>(8421504)}) {
        SCOPED_TRACE(answer ? "chosen" : "cancelled");
        MSperrFlaecheRep* area = Blocked(0);
        TFlaecheRepDialogFrame* frame = Open(*area);
        const int refreshedBefore = owner.Refreshed;
        frame->EditName1()->setText(QStringLiteral("Gaube"));
        frame->EditRechteckLaenge1()->setText(QStringLiteral("3"));
        frame->EditAbstandInnen()->setText(QStringLiteral("0,1"));
        TestDialogs().ColorAnswers = {answer};
        frame->BitBtnFarbe2()->click();
        EXPECT_EQ(area->Name1, "Gaube");
        EXPECT_DOUBLE_EQ(area->Laenge1, 3.0);
        EXPECT_DOUBLE_EQ(area->Innenabstand, 0.1);
        EXPECT_EQ(area->AuxColor2, answer.value_or(65280));
        // One redraw per click is expected. The count is compared with its value before the click
        // because the fixture's owner is shared by both passes.
        EXPECT_EQ(owner.Refreshed, refreshedBefore + 1);
    }
}

TEST_F(FlaecheFrame, ARepresentationOfAnotherKindIsLeftAlone)
{
    auto* group = new MGruppeRep(&model, 1, 2, 0, 0);
    group->Name1 = QStringLiteral("Gruppe");
    TFlaecheRepDialogFrame frame;
    // The frame is initialised directly on a module group, with no owner. The rectangle length
    // then shows the page's own text "8" rather than a value from the group.
    frame.InitForRep(&parent, nullptr, group, PropertyFrameId, nullptr);
    EXPECT_EQ(frame.EditRechteckLaenge1()->text(), "8") << "form text";
    frame.EditName1()->setText(QStringLiteral("anders"));
    frame.ApplyChanges();
    // Applying for a representation that is not an area writes nothing to it, not even the name.
    EXPECT_EQ(group->Name1, "Gruppe");
}

} // namespace
