// The map of Germany: its start on a fresh account, the settings kept over a restart, the radius
// circle, the companies drawn, picking a company in the list and on the map, the location typed
// in the address book (a text that is no number changes nothing), the sort buttons and the links.

#include "AddressFramesFixture.h"

#include "addresses/MapDrawing.h"
#include "addresses/MapGeometry.h"
#include "addresses/TAdressGeoForm.h"
#include "common/MKremontaRegistry.h"
#include "platform/MImageControl.h"
#include "platform/MShell.h"
#include "support/TestDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>
#include <QUrl>

namespace {

using MapFrame = AddressFrames;

// Renders into a white picture of the map's full size with the frame's own painting code, so
// pixels can be checked without showing anything.
QImage Painted(const TAdressGeoFrame& map)
{
    QImage picture(MapPictureWidth, MapPictureHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    map.PaintMap(painter);
    return picture;
}

// A fresh account starts at postal code 99084 with a 400 km radius, inside the track bar's 40–420
// km range.
TEST_F(MapFrame, AFreshAccountCentresOnErfurtWith400Km)
{
    EXPECT_EQ(Map->FrameName(), "Landkarte");
    EXPECT_EQ(Map->FrameDescription(), "Geographische Informationen");
    EXPECT_EQ(Map->GetStandortPlz(), 99084);
    EXPECT_EQ(Map->GetRadiusKm(), 400);
    const TAdressGeoForm& ui = Map->Form();
    EXPECT_EQ(ui.TrackBarRadius->minimum(), 40);
    EXPECT_EQ(ui.TrackBarRadius->maximum(), 420);
    EXPECT_EQ(ui.TrackBarRadius->pageStep(), 25);
    EXPECT_EQ(ui.TrackBarRadius->tickInterval(), 10);
    EXPECT_EQ(ui.EditRadiusDistance->text(), "400");
    // The caption names both the location and the current sort order.
    EXPECT_EQ(ui.LabelBeschreibung->text(), "Firmen im Umkreis der Postleitzahl 99084 (Sortierung: Entfernung):");
    EXPECT_TRUE(ui.CheckBoxShowStandort->isChecked());
    EXPECT_FALSE(ui.PanelDistance->isVisible());
    EXPECT_EQ(ui.PaintBox1->size(), QSize(492, 645));
    // The first row is current at start, and every listed entry lies within the 400 km radius.
    EXPECT_EQ(ui.StringGridAdressen->currentRow(), 0);
    EXPECT_GT(ui.StringGridAdressen->rowCount(), 0);
    for (int row = 0; row < ui.StringGridAdressen->rowCount(); ++row)
        EXPECT_LE(TBranchenbuchFrame::EntryOfRow(ui.StringGridAdressen, row)->Distance, 400);
    for (QWidget* action : {static_cast<QWidget*>(ui.BitBtnShowAdress), static_cast<QWidget*>(ui.BitBtnAnschreiben)})
        EXPECT_TRUE(action->isEnabled());
}

TEST_F(MapFrame, KeepsLocationRadiusAndSwitchesOverARestart)
{
    TAdressGeoForm& ui = Map->Form();
    // The leading space is accepted: " 10435" sets the location.
    Map->ApplyEnteredLocation(" 10435");
    // Moving the track bar only previews the radius; BitBtnDistanceOKClick applies it.
    ui.TrackBarRadius->setValue(120);
    Map->BitBtnDistanceOKClick();
    ui.CheckBoxShowStandort->setChecked(false);
    ui.CheckBoxShowSolarAnlagen->setChecked(false);
    // Open() restarts the frames through the fixture, so the ending frames store these values in
    // section "AdressGeo".
    Open();
    {
        MKremontaRegistry store;
        EXPECT_EQ(store.ReadInteger("AdressGeo", "StandortPlz", 0), 10435);
        EXPECT_EQ(store.ReadInteger("AdressGeo", "RadiusDistance", 0), 120);
        EXPECT_FALSE(store.ReadBool("AdressGeo", "ShowStandort", true));
        EXPECT_FALSE(store.ReadBool("AdressGeo", "ShowSolarAnlagen", true));
        // ShowSolarAdressen was not touched and is stored as true.
        EXPECT_TRUE(store.ReadBool("AdressGeo", "ShowSolarAdressen", false));
    }
    EXPECT_EQ(Map->GetStandortPlz(), 10435);
    EXPECT_EQ(Map->GetRadiusKm(), 120);
    EXPECT_EQ(Map->Form().TrackBarRadius->value(), 120);
    EXPECT_FALSE(Map->Form().CheckBoxShowStandort->isChecked());
    EXPECT_FALSE(Map->Form().CheckBoxShowSolarAnlagen->isChecked());
    EXPECT_TRUE(Map->Form().CheckBoxShowSolarAdressen->isChecked());
    EXPECT_EQ(Map->Form().LabelBeschreibung->text(), "Firmen im Umkreis der Postleitzahl 10435 (Sortierung: Entfernung):");
}

TEST_F(MapFrame, ALocationThatIsNoNumberGetsTheConversionMessageAndChangesNothing)
{
    // A valid location is set first, so the checks below can see it unchanged.
    Map->ApplyEnteredLocation("80333");
    const QString caption = Map->Form().LabelBeschreibung->text();
    // Letters, an empty text and "99O84" with a letter O all fail the integer conversion. Each one
    // gives its own error message quoting the text.
    for (const char* typed : {"abc", "", "99O84"}) {
        Map->ApplyEnteredLocation(QString::fromUtf8(typed));
        EXPECT_EQ(Map->GetStandortPlz(), 80333) << typed;
        ASSERT_FALSE(TestDialogs().Messages.empty());
        EXPECT_EQ(TestDialogs().Messages.back().text, QStringLiteral("'%1' ist kein gültiger Integerwert").arg(typed));
        EXPECT_EQ(TestDialogs().Messages.back().kind, MDialogs::MessageKind::Error);
    }
    EXPECT_EQ(Map->Form().LabelBeschreibung->text(), caption);
}

TEST_F(MapFrame, Radius40DrawsACircleOf30Pixels)
{
    // 100 km are 74.8 px, so 40 km are about 29.9 px, which gives 30.
    EXPECT_EQ(RadiusPixels(40), 30);
    Map->Form().CheckBoxShowSolarAdressen->setChecked(false); // no company square in the way
    Map->Form().TrackBarRadius->setValue(40);
    Map->BitBtnDistanceOKClick();
    const QImage picture = Painted(*Map);
    const int x = LocationX(), y = LocationY();
    const QColor circle = MapDrawing::RadiusColour;
    // The right edge lands at +30, the upper and left edges at −31. With a 3-pixel pen the circle
    // is a thin band, so +26 and +34 fall off it.
    EXPECT_EQ(picture.pixelColor(x + 30, y), circle);
    EXPECT_EQ(picture.pixelColor(x, y - 31), circle);
    EXPECT_EQ(picture.pixelColor(x - 31, y), circle);
    EXPECT_NE(picture.pixelColor(x + 34, y), circle) << "a 3-pixel pen ends there";
    EXPECT_NE(picture.pixelColor(x + 26, y), circle);
}

TEST_F(MapFrame, CompaniesInTheRadiusAreSquaresAndThePickedOneIsCrossed)
{
    // UseEntries places entries by pixel offsets from the location. "Nah" is 40 px to the right;
    // "Fern" is 200 left and 150 down, which is 250 px away and well beyond the 74.8 px of 100 km.
    UseEntries({{1, 40, 0, "Nah"}, {2, -200, 150, "Fern"}});
    Map->Form().TrackBarRadius->setValue(100);
    Map->BitBtnDistanceOKClick();
    ASSERT_EQ(Map->Form().StringGridAdressen->rowCount(), 1);
    // Making row 0 current marks its entry, which the painting then draws with a cross and a
    // circle.
    Map->Form().StringGridAdressen->setCurrentCell(0, 4);
    EXPECT_TRUE(Entry(1).Marked);
    const QImage picture = Painted(*Map);
    const int x = LocationX() + 40, y = LocationY();
    EXPECT_EQ(picture.pixelColor(x + 1, y + 1), MapDrawing::CompanyFill) << "inside the square";
    EXPECT_EQ(picture.pixelColor(x, y - 9), QColor(Qt::black)) << "the cross";
    // The point (5,−5) is about 7.07 px from the centre, so it lies on the circle of radius 7.
    EXPECT_EQ(picture.pixelColor(x + 5, y - 5), QColor(Qt::blue)) << "the circle of radius 7";
    const int farX = LocationX() - 200, farY = LocationY() + 150;
    EXPECT_NE(picture.pixelColor(farX + 1, farY + 1), MapDrawing::CompanyFill) << "outside the radius: not drawn";
}

TEST_F(MapFrame, PickingARowMarksExactlyThatCompanyAndShowsItsLogo)
{
    // Only entry 1 has a logo number, so the logo is shown for it and hidden for entry 2.
    FixtureEntry withLogo{1, 10, 0, "Sonnenfeld"};
    withLogo.LogoId = 3;
    UseEntries({withLogo, {2, 20, 0, "Ohne Logo"}});
    Map->BitBtnDistanceOKClick();
    QTableWidget* grid = Map->Form().StringGridAdressen;
    grid->setCurrentCell(0, 4);
    EXPECT_TRUE(Entry(1).Marked);
    EXPECT_FALSE(Entry(2).Marked);
    const MImageControl* logo = Map->Form().ImageAdressLogo;
    EXPECT_FALSE(logo->isHidden());
    EXPECT_EQ(logo->Tag(), 20003);
    EXPECT_EQ(logo->width(), 218) << "a wide logo keeps the full width";
    EXPECT_LE(logo->height(), 74);
    // The address memo starts with the picked company's name and then its street line.
    EXPECT_TRUE(Map->Form().MemoAdresse->toPlainText().startsWith("Sonnenfeld\nStraße: "));
    grid->setCurrentCell(1, 4);
    EXPECT_FALSE(Entry(1).Marked);
    EXPECT_TRUE(Entry(2).Marked);
    EXPECT_TRUE(logo->isHidden()) << "no logo number";
}

TEST_F(MapFrame, ClickingTheMapSelectsTheRowOfTheLastHitAndListsEveryHit)
{
    // The two companies sit 3 px apart, at (30,30) and (33,27). The click at (32,29) is about 2.2
    // px from each, so both count as hits.
    FixtureEntry first{1, 30, 30, "Erste Solar", "Weg 1", "99084", "Erfurt"};
    first.EMail = "a@erste.example";
    FixtureEntry second{2, 33, 27, "Zweite Solar", "Weg 2", "99085", "Erfurt"};
    second.EMail = "b@zweite.example";
    UseEntries({{3, 0, 0, "Am Standort"}, first, second});
    Map->BitBtnDistanceOKClick();
    QTableWidget* grid = Map->Form().StringGridAdressen;
    grid->setCurrentCell(0, 4);

    Map->PaintBox1MouseDown(QPoint(LocationX() + 32, LocationY() + 29));
    // Hits are taken in entry order and the row of the last hit becomes current, so ID 2 wins. The
    // memo lists both hits in that order.
    EXPECT_EQ(TBranchenbuchFrame::EntryOfRow(grid, grid->currentRow())->ID, 2) << "the last hit wins";
    EXPECT_TRUE(Map->Form().MemoAdresse->isVisibleTo(Map));
    EXPECT_EQ(Map->Form().MemoAdresse->toPlainText(),
              "Erste Solar\nStraße: Weg 1\nPLZ: 99084 Erfurt\nEmail: a@erste.example\n"
              "Zweite Solar\nStraße: Weg 2\nPLZ: 99085 Erfurt\nEmail: b@zweite.example");
    const QImage picture = Painted(*Map);
    EXPECT_EQ(picture.pixelColor(LocationX() + 33 + 3, LocationY() + 27), QColor(Qt::red)) << "hits are drawn red";

    // 5 pixels away is no hit: nothing changes.
    Map->PaintBox1MouseDown(QPoint(LocationX() + 38, LocationY() + 27));
    // The miss leaves the current row and the memo as the previous click set them.
    EXPECT_EQ(TBranchenbuchFrame::EntryOfRow(grid, grid->currentRow())->ID, 2);
    EXPECT_TRUE(Map->Form().MemoAdresse->toPlainText().startsWith("Erste Solar"));
}

TEST_F(MapFrame, SortButtonsReorderTheListAndKeepThePickedCompany)
{
    // Offsets of 50, 10 and 30 px give the distance order 2,3,1. The names give Alpha (3), Beta
    // (1), Gamma (2).
    UseEntries({{1, 50, 0, "Beta"}, {2, 10, 0, "Gamma"}, {3, 30, 0, "Alpha"}});
    Map->BitBtnDistanceOKClick();
    QTableWidget* grid = Map->Form().StringGridAdressen;
    auto order = [grid] {
        QList<int> ids;
        for (int row = 0; row < grid->rowCount(); ++row)
            ids << TBranchenbuchFrame::EntryOfRow(grid, row)->ID;
        return ids;
    };
    EXPECT_EQ(order(), (QList<int>{2, 3, 1}));
    // Row 2 holds ID 1 in distance order. After sorting by name the current row follows ID 1 to
    // row 1, and that entry stays marked.
    grid->setCurrentCell(2, 4);
    Map->Form().SortName->click();
    EXPECT_EQ(order(), (QList<int>{3, 1, 2}));
    EXPECT_EQ(Map->Form().LabelBeschreibung->text(), "Firmen im Umkreis der Postleitzahl 99084 (Sortierung: Name):");
    EXPECT_EQ(TBranchenbuchFrame::EntryOfRow(grid, grid->currentRow())->ID, 1);
    EXPECT_TRUE(Entry(1).Marked);
    Map->Form().SortEntfernung->click();
    EXPECT_EQ(order(), (QList<int>{2, 3, 1}));
}

TEST_F(MapFrame, TheRadiusPanelPreviewsAndUebernehmenApplies)
{
    TAdressGeoForm& ui = Map->Form();
    // The toggle button shows the radius panel and stays checked while the panel is open.
    ui.SpeedButtonChangeRadius->click();
    EXPECT_TRUE(ui.PanelDistance->isVisible());
    EXPECT_TRUE(ui.SpeedButtonChangeRadius->isChecked());
    ui.TrackBarRadius->setValue(200);
    EXPECT_EQ(ui.EditRadiusDistance->text(), "200");
    // The small preview already shows the new 200 km circle before anything is applied, and its
    // thick pen still colours a point 3 px inside the edge.
    const QImage preview = ui.ImageLandSmall->Picture();
    EXPECT_EQ(preview.pixelColor(LocationX() + RadiusPixels(200), LocationY()), MapDrawing::RadiusColour);
    EXPECT_EQ(preview.pixelColor(LocationX() + RadiusPixels(200) - 3, LocationY()), MapDrawing::RadiusColour) << "pen width 8";
    // OK hides the panel, unchecks the toggle, applies the radius and refills the grid within it.
    ui.BitBtnDistanceOK->click();
    EXPECT_FALSE(ui.PanelDistance->isVisible());
    EXPECT_FALSE(ui.SpeedButtonChangeRadius->isChecked());
    EXPECT_EQ(Map->GetRadiusKm(), 200);
    for (int row = 0; row < ui.StringGridAdressen->rowCount(); ++row)
        EXPECT_LE(TBranchenbuchFrame::EntryOfRow(ui.StringGridAdressen, row)->Distance, 200);
}

TEST_F(MapFrame, LinksOpenTheCompanysSiteAndTheBookingPage)
{
    QStringList opened;
    // The opener records each URL as text instead of opening it.
    MShell::ReplaceUrlOpener([&opened](const QUrl& url) {
        opened << url.toString();
        return true;
    });
    FixtureEntry e{1, 0, 0, "Sonnenfeld"};
    e.Internet = "www.sonnenfeld.example";
    UseEntries({e, {2, 5, 0, "Ohne Seite"}});
    Map->BitBtnDistanceOKClick();
    Map->Form().StringGridAdressen->setCurrentCell(0, 4);
    Map->Form().BitBtnInternet->click();
    Map->Form().StringGridAdressen->setCurrentCell(1, 4);
    Map->Form().BitBtnInternet->click();
    // The entry button opens the directory's page for new entries.
    Map->Form().BitBtnOnlineEintrag->click();
    ASSERT_EQ(opened.size(), 2) << "an entry without web address opens nothing";
    EXPECT_EQ(opened[0], "http://www.sonnenfeld.example");
    EXPECT_TRUE(opened[1].endsWith("branchenbuch/adresseintragneu.php")) << opened[1].toStdString();
}

} // namespace
