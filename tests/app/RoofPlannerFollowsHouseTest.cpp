// The house module and the roof planner together, as the user meets them: the planner lays its
// modules on the roof side of the house the user entered, and follows the house when it changes.

#include "app/TFrameFactory.h"
#include "app/TMainForm1.h"
#include "paper/TPapierHausForm.h"
#include "paper/TPapierHausFrame.h"
#include "plant/MGruppeRep.h"
#include "platform/MUpDown.h"
#include "roofplan/TDachplanung2DForm.h"
#include "roofplan/TDachplanung2DFrame.h"
#include "yield/TErtragForm.h"
#include "yield/TErtragFrame.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <cmath>
#include <gtest/gtest.h>

namespace {
QAction* MenuItem(const TMainForm1& window, const QString& text)
{
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

TEST(RoofPlannerAndHouse, CountFollowsTheHouseLength)
{
    TMainForm1 window;
    window.resize(1400, 900);
    window.show();
    TFrameFactory& factory = *window.FrameFactory();
    ASSERT_TRUE(factory.ShowFrame(1630)) << "the planner creates the house on its own";
    auto* planner = dynamic_cast<TDachplanung2DFrame*>(factory.FindFrame(1630));
    auto* house = dynamic_cast<TPapierHausFrame*>(factory.FindFrame(1600));
    ASSERT_NE(planner, nullptr);
    ASSERT_NE(house, nullptr);
    // House 10 x 7 (stored defaults rounded), pitch 30, overhangs 1: roof side 12.0 x 5.04, two rows.
    const int before = planner->GetModuleCount();
    EXPECT_EQ(before, 2 * 10);

    ASSERT_TRUE(factory.ShowFrame(1600));
    house->Form().Laenge.Edit->setText(QStringLiteral("14"));
    ASSERT_TRUE(factory.ShowFrame(1630));
    EXPECT_EQ(planner->GetModuleCount(), 2 * 14) << "trunc(15 / 1.02) columns on a 16 m roof side";

    MenuItem(window, QStringLiteral("PV-&Module"))->trigger();
    auto* pages = planner->findChild<QTabWidget*>(QStringLiteral("PageControlPlanung"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TabSheetPVModule"));
    MenuItem(window, QStringLiteral("PV-&Anlagenplanung 2D"))->trigger();
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TabSheetDachplanung2D"));
}
// The yield calculation reads the planner's plant: a house changed in "Haus 3D" counts at once,
// also when the user goes straight on to "PV-Ertrag", and so does the two-sides switch.
TEST(RoofPlannerAndHouse, TheYieldFollowsAHouseChangedSinceThePlannerWasLastShown)
{
    TMainForm1 window;
    window.resize(1400, 900);
    window.show();
    TFrameFactory& factory = *window.FrameFactory();
    ASSERT_TRUE(factory.ShowFrame(1610)) << "the yield creates the planner, the planner the house";
    auto* yield = dynamic_cast<TErtragFrame*>(factory.FindFrame(1610));
    auto* planner = dynamic_cast<TDachplanung2DFrame*>(factory.FindFrame(1630));
    auto* house = dynamic_cast<TPapierHausFrame*>(factory.FindFrame(1600));
    ASSERT_NE(yield, nullptr);
    ASSERT_NE(planner, nullptr);
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(yield->Form().LabelLeistung->text(), "4,00") << "20 modules of 200 Wp";

    ASSERT_TRUE(factory.ShowFrame(1600));
    house->Form().Laenge.Edit->setText(QStringLiteral("14"));
    ASSERT_TRUE(factory.ShowFrame(1610));
    EXPECT_EQ(yield->Form().LabelLeistung->text(), "5,60") << "28 modules on the longer roof";
    EXPECT_EQ(yield->Form().LabelErtragProJahr->text(), "5.180,00");

    ASSERT_TRUE(factory.ShowFrame(1630));
    planner->Form().CheckBoxModuleauf2Dachseiten->click();
    ASSERT_TRUE(factory.ShowFrame(1610));
    EXPECT_EQ(yield->Form().LabelLeistung->text(), "11,20");
    EXPECT_EQ(yield->Form().LabelErtragproJahrproKW2->text(), "693,75");
}

struct HouseCase {
    const char* length;
    const char* width;
    const char* overhang;
    int pitch;
};

// Dimensions at the ends of their ranges, and typed far beyond them: the planner always gives a
// sensible count and power, never a negative one, and stays responsive.
TEST(RoofPlannerAndHouse, ExtremeHousesGiveSensibleCounts)
{
    TMainForm1 window;
    window.resize(1400, 900);
    window.show();
    TFrameFactory& factory = *window.FrameFactory();
    ASSERT_TRUE(factory.ShowFrame(1630));
    auto* planner = dynamic_cast<TDachplanung2DFrame*>(factory.FindFrame(1630));
    auto* house = dynamic_cast<TPapierHausFrame*>(factory.FindFrame(1600));
    ASSERT_NE(house, nullptr);
    const HouseCase cases[] = {
        {"2", "2", "0", 0}, {"2", "2", "8", 60}, {"15", "12", "8", 0}, {"15", "12", "0", 60},
        {"0", "0", "0", 30}, {"-5", "-3", "-1", 30}, {"100000", "12", "0", 30},
    };
    for (const HouseCase& c : cases) {
        const TPapierHausForm& ui = house->Form();
        ui.Laenge.Edit->setText(QString::fromLatin1(c.length));
        ui.Breite.Edit->setText(QString::fromLatin1(c.width));
        ui.UeberstandX.Edit->setText(QString::fromLatin1(c.overhang));
        ui.UeberstandY.Edit->setText(QString::fromLatin1(c.overhang));
        ui.TrackBarElevation->setValue(c.pitch);
        planner->FrameActivated();
        const int count = planner->GetModuleCount();
        EXPECT_GE(count, 0) << c.length << " x " << c.width;
        EXPECT_LE(count, MGruppeRep::MaxGeneratedModules) << c.length << " x " << c.width;
        EXPECT_TRUE(std::isfinite(planner->GetInstalledPower()));
    }
}
} // namespace