// The house module frame: its start values, the derived roof lengths, scale and page size, the
// clamping of stored values, colours through the dialog service, and the settings round trip.

#include "paper/TPapierHausForm.h"
#include "paper/TPapierHausFrame.h"

#include "common/MKremontaRegistry.h"
#include "graphics/MPaintBox.h"
#include "paper/ScaleLegend.h"
#include "paper/WallPicture.h"
#include "plant/MGebaeudeRep.h"
#include "plant/TGraphic3DFrame.h"
#include "platform/MColorSwatch.h"
#include "platform/MUpDown.h"
#include "support/TestDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {
using PapierHaus::Colour;
using PapierHaus::Detail;

// Every stored value of the frame is read from and written to this registry section. Tests write
// into it before Create to set start values, and read it after Destroy to check what was saved.
const QString Section = QStringLiteral("PapierHaus");

// Create and Destroy are kept apart from SetUp and TearDown, so that a test can first seed the
// registry, and can close the frame and start a new one to check the settings round trip.
class PaperHouseFrame : public ::testing::Test {
protected:
    // The frame is built as a child of Host and sized before InitFrame runs. Any registry value a
    // test wants at start must therefore be written before this call.
    void Create()
    {
        Frame = new TPapierHausFrame(&Host);
        Frame->resize(1280, 860);
        Frame->InitFrame(&Host, nullptr, 1600, nullptr);
    }
    // BeforeDestroy runs before the delete, and tests read the registry only after this method,
    // expecting the shown values to be stored by then. Setting Frame to null keeps TearDown from
    // destroying the frame a second time.
    void Destroy()
    {
        Frame->BeforeDestroy();
        delete Frame;
        Frame = nullptr;
    }
    // This destroys only a frame the test left open. Tests that call Destroy themselves leave
    // Frame null, so nothing is done twice.
    void TearDown() override
    {
        if (Frame)
            Destroy();
    }
    // The form is handed out as const. Tests that must move a control cast the constness away
    // instead.
    const TPapierHausForm& Ui() const { return Frame->Form(); }

    // Host is the parent of the frame and the first argument to InitFrame. Because Destroy deletes
    // the frame explicitly, the child is gone before Host itself is destroyed.
    QWidget Host;
    TPapierHausFrame* Frame = nullptr;
};

TEST_F(PaperHouseFrame, FreshInstallationShowsTheRoundedStoredDefaults)
{
    Create();
    EXPECT_EQ(Ui().Laenge.Edit->text(), "10");
    EXPECT_EQ(Ui().Breite.Edit->text(), "7");
    EXPECT_EQ(Ui().Hoehe.Edit->text(), "6");
    EXPECT_EQ(Ui().UeberstandX.Edit->text(), "1");
    EXPECT_EQ(Ui().UeberstandY.Edit->text(), "1");
    // The pitch must agree in both places: the frame's value and the text of the edit beside the
    // slider.
    EXPECT_EQ(Frame->Pitch(), 30);
    EXPECT_EQ(Ui().EditElevation->text(), "30");
    EXPECT_EQ(Ui().TrackBarMasstab->value(), 125);
    EXPECT_EQ(Ui().LabelMasstab->text(), QStringLiteral("Maßstab:   1 : 125"));
    EXPECT_EQ(Ui().ComboBoxSeitenformat->currentText(), "A4");
    // A4 appears in landscape, so the width is the long side: 297 mm by 210 mm.
    EXPECT_DOUBLE_EQ(Frame->PageWidthMm(), 297.0);
    EXPECT_DOUBLE_EQ(Frame->PageHeightMm(), 210.0);
    // 3.5 / cos 30° + 1 = 5.04 and 10 + 2 = 12, in the German locale.
    EXPECT_EQ(Ui().LabelDachGiebelseite->text(), QStringLiteral("Dach Giebelseite: 5,0 m"));
    EXPECT_EQ(Ui().LabelDachTraufeseite->text(), QStringLiteral("Dach Traufeseite: 12,0 m"));
    // The slope is half the width divided by cos(pitch), plus the overhang: 3.5 / 0.866 ≈ 4.04,
    // plus 1, gives about 5.04.
    EXPECT_NEAR(Frame->RoofSlopeLength(), 3.5 / std::cos(M_PI / 6) + 1.0, 1e-12);
    // The eave is the length plus twice the overhang, because the roof overhangs at both gable
    // ends: 10 + 2 × 1.
    EXPECT_DOUBLE_EQ(Frame->RoofEaveLength(), 12.0);
    EXPECT_EQ(Frame->FlapAngle(), 45);
    EXPECT_EQ(Frame->FlapSize(), 8);
    EXPECT_EQ(Frame->ColourValue(Colour::Dach), 33023);
    EXPECT_EQ(Frame->DoorCount(1), 1);
    // Doors index 0 is wall 1, whose stored door count is 0, so its position control is hidden.
    // Wall 2 has one door, so its position control shows.
    EXPECT_TRUE(Ui().Doors[0].Position->isHidden()) << "no door on wall 1";
    EXPECT_FALSE(Ui().Doors[1].Position->isHidden());
    // The print view is the tab in front at start.
    EXPECT_EQ(Ui().PageControlPapierHaus->currentWidget(), Ui().TabSheetDruckansicht);
    // Screenshots are taken only when this environment variable names a folder. Host is shown and
    // events are processed before each grab, so the saved picture is a laid-out, painted frame.
    // The tab, detail-page and wall-structure settings are changed between grabs.
    if (const QByteArray folder = qgetenv("TAVRINO_SCREENSHOTS"); !folder.isEmpty()) {
        Host.resize(Frame->size());
        Host.show();
        QApplication::processEvents();
        Frame->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/papierhaus-netz.png"));
        Ui().SpeedButtonZusaetzlich->click();
        Ui().PageControlPapierHaus->setCurrentWidget(Ui().TabSheetHaus3D);
        QApplication::processEvents();
        Frame->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/papierhaus-3d.png"));
        Ui().PageControlDetails->setCurrentIndex(1);
        Ui().PageControlPapierHaus->setCurrentWidget(Ui().TabSheetDruckansicht);
        QApplication::processEvents();
        Frame->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/papierhaus-details.png"));
        Ui().PageControlDetails->setCurrentIndex(2);
        Ui().ComboBoxWaende->setCurrentIndex(1);
        QApplication::processEvents();
        Frame->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/papierhaus-waende.png"));
    }
}

TEST_F(PaperHouseFrame, PitchZeroMakesTheSlopeHalfTheWidthPlusOverhang)
{
    Create();
    // Ui() is const, so the slider is reached through const_cast. Moving the slider alone sets the
    // pitch.
    const_cast<QSlider*>(Ui().TrackBarElevation)->setValue(0);
    EXPECT_EQ(Frame->Pitch(), 0);
    // At pitch 0, cos is 1, so the slope is just half the width plus the overhang: 3.5 + 1 = 4.5.
    EXPECT_DOUBLE_EQ(Frame->RoofSlopeLength(), 7.0 / 2 + 1.0);
    ASSERT_NE(Frame->Building(), nullptr);
    EXPECT_EQ(Frame->Building()->Elevationgrad, 0.0) << "the preview follows the pitch";
}

// The roof side follows the pitch the slider shows: a stored pitch at start, and a slider moved
// to the number already typed into the pitch edit.
TEST_F(PaperHouseFrame, RoofSlopeFollowsTheStoredAndTheDraggedPitch)
{
    // The pitch is stored before the frame starts, so it must be taken from the registry. 3.5 /
    // cos 45° + 1 ≈ 5.95, which the label shows as 5,9.
    MKremontaRegistry().WriteInteger(Section, QStringLiteral("DachNeigung"), 45);
    Create();
    EXPECT_EQ(Frame->Pitch(), 45);
    EXPECT_NEAR(Frame->RoofSlopeLength(), 3.5 / std::cos(M_PI / 4) + 1.0, 1e-12);
    EXPECT_EQ(Ui().LabelDachGiebelseite->text(), QStringLiteral("Dach Giebelseite: 5,9 m"));
    // The edit gets the text first and the slider the value second; Pitch is then read after the
    // slider has moved.
    const_cast<QLineEdit*>(Ui().EditElevation)->setText(QStringLiteral("20"));
    const_cast<QSlider*>(Ui().TrackBarElevation)->setValue(20);
    EXPECT_EQ(Frame->Pitch(), 20);
    EXPECT_NEAR(Frame->RoofSlopeLength(), 3.5 / std::cos(20 * M_PI / 180) + 1.0, 1e-12);
}

// A typed number counts as typed, a dot with one or two digits as the decimal separator; text
// that is no number in the field's range is marked at the field and the last valid value stays.
TEST_F(PaperHouseFrame, TypedDimensionsCountAndBadTextIsMarkedKeepingTheLastValue)
{
    Create();
    QLineEdit* length = Ui().Laenge.Edit;
    // A comma decimal is taken as typed, and the eave follows at once: 12.5 + 2 = 14.5.
    length->setText(QStringLiteral("12,5"));
    EXPECT_DOUBLE_EQ(Frame->HouseLength(), 12.5);
    EXPECT_DOUBLE_EQ(Frame->RoofEaveLength(), 14.5);
    // A dot followed by a single digit is read as a decimal point, not as a thousands separator.
    length->setText(QStringLiteral("11.5"));
    EXPECT_DOUBLE_EQ(Frame->HouseLength(), 11.5) << "not 115";
    EXPECT_TRUE(length->toolTip().isEmpty());

    // Each entry here fails in its own way: letters, an empty field, the exponent form 1e9 (far
    // above the range), 16 (just above the maximum of 15), and 1,5 (below the minimum of 2).
    const char* const rejected[] = {"abc", "", "1e9", "16", "1,5"};
    for (const char* text : rejected) {
        length->setText(QString::fromUtf8(text));
        EXPECT_DOUBLE_EQ(Frame->HouseLength(), 11.5) << text;
        EXPECT_EQ(length->toolTip(), QStringLiteral("Bitte eine Zahl zwischen 2 und 15 eingeben")) << text;
        EXPECT_FALSE(length->styleSheet().isEmpty()) << "a red frame at " << text;
    }
    EXPECT_DOUBLE_EQ(Frame->HouseHeight(), 6.0) << "the other values are untouched";
    ASSERT_NE(Frame->Building(), nullptr);
    // The preview building keeps 11.5, the last valid length, while the edit shows the rejected
    // text.
    EXPECT_DOUBLE_EQ(Frame->Building()->GebaudeLaenge, 11.5) << "the preview keeps the last valid length";
    // A valid entry clears both the tooltip and the style sheet that marked the fault.
    length->setText(QStringLiteral("14"));
    EXPECT_DOUBLE_EQ(Frame->HouseLength(), 14.0);
    EXPECT_TRUE(length->toolTip().isEmpty()) << "the hint goes with the fault";
    EXPECT_TRUE(length->styleSheet().isEmpty());
}

// The up-downs step from the number the edit shows, typed or stored, and report it.
TEST_F(PaperHouseFrame, UpDownsStepFromTheTypedNumber)
{
    Create();
    TPapierHausForm& ui = const_cast<TPapierHausForm&>(Ui());
    // Stepping up from a typed 14 gives 15. A second step stays at 15, because the spinner does
    // not pass the top of its range.
    ui.Laenge.Edit->setText(QStringLiteral("14"));
    ui.Laenge.Spin->StepBy(1);
    EXPECT_EQ(ui.Laenge.Edit->text(), "15");
    ui.Laenge.Spin->StepBy(1);
    EXPECT_EQ(ui.Laenge.Edit->text(), "15") << "the range ends at 15";
    // The step is added to the typed 12,5 without rounding it first. The edit writes the result
    // back with a decimal comma.
    ui.Laenge.Edit->setText(QStringLiteral("12,5"));
    ui.Laenge.Spin->StepBy(-1);
    EXPECT_EQ(ui.Laenge.Edit->text(), QStringLiteral("11,5")) << "whole metres from the typed number";
    EXPECT_DOUBLE_EQ(Frame->HouseLength(), 11.5);

    ui.Laschenwinkel.Edit->setText(QStringLiteral("90"));
    EXPECT_EQ(Frame->FlapAngle(), 90);
    ui.Laschengroesse.Edit->setText(QStringLiteral("12"));
    EXPECT_EQ(Frame->FlapSize(), 12) << "typed without a click";
    ui.Laschengroesse.Spin->StepBy(1);
    EXPECT_EQ(Frame->FlapSize(), 13);
    // After invalid text, the step starts from 90, the last valid angle, not from the text.
    ui.Laschenwinkel.Edit->setText(QStringLiteral("abc"));
    ui.Laschenwinkel.Spin->StepBy(-1);
    EXPECT_EQ(Frame->FlapAngle(), 89) << "from the last valid angle";
    // Closing the frame stores the flap values that were reached only by typing and stepping.
    Destroy();
    MKremontaRegistry store;
    EXPECT_EQ(store.ReadInteger(Section, QStringLiteral("LaschenGroesse"), -1), 13);
    EXPECT_EQ(store.ReadInteger(Section, QStringLiteral("LaschenWinkel"), -1), 89);
}

// A pitch typed beside the slider is taken on Enter or leaving the field.
TEST_F(PaperHouseFrame, TypedPitchMovesTheSlider)
{
    Create();
    QLineEdit* pitch = const_cast<QLineEdit*>(Ui().EditElevation);
    pitch->setText(QStringLiteral("45"));
    // Emitting editingFinished directly stands in for pressing Enter or leaving the field.
    emit pitch->editingFinished();
    EXPECT_EQ(Ui().TrackBarElevation->value(), 45);
    EXPECT_EQ(Frame->Pitch(), 45);
    EXPECT_NEAR(Frame->RoofSlopeLength(), 3.5 / std::cos(M_PI / 4) + 1.0, 1e-12);
    // A decimal pitch is rounded to whole degrees: 12,6 becomes 13, both in the value and in the
    // edit's text.
    pitch->setText(QStringLiteral("12,6"));
    emit pitch->editingFinished();
    EXPECT_EQ(Frame->Pitch(), 13);
    EXPECT_EQ(pitch->text(), "13") << "a whole number of degrees";
    // 61 lies above the 0 to 60 range and "abc" is no number. Both leave the pitch at 13 and set
    // the range hint as the tooltip.
    for (const char* text : {"61", "abc"}) {
        pitch->setText(QString::fromUtf8(text));
        emit pitch->editingFinished();
        EXPECT_EQ(Frame->Pitch(), 13) << text;
        EXPECT_EQ(pitch->toolTip(), QStringLiteral("Bitte eine Zahl zwischen 0 und 60 eingeben")) << text;
    }
}

TEST_F(PaperHouseFrame, ScalePresetSetsTheScaleAndClosesThePanel)
{
    Create();
    // The button opens the preset panel. Preset index 3 is the 1:220 Z entry.
    Ui().ButtonMasstabsauswahl->click();
    EXPECT_TRUE(Ui().PanelMasstaebe->isVisibleTo(Frame));
    QPushButton* zGauge = Ui().PresetButtons[3];
    EXPECT_EQ(zGauge->text(), QStringLiteral("1 : 220 Z   "));
    zGauge->click();
    EXPECT_EQ(Ui().TrackBarMasstab->value(), 220);
    // One metre at 1:220 is 1000 / 220 ≈ 4.545 mm on paper.
    EXPECT_NEAR(Frame->PaperMmPerMetre(), 4.545, 0.0005);
    EXPECT_EQ(Ui().LabelMasstab->text(), QStringLiteral("Maßstab:   1 : 220"));
    EXPECT_FALSE(Ui().PanelMasstaebe->isVisibleTo(Frame));
}

// At 1 : 22 the net is far larger than the window: the paint box holds all of it (the fourth
// wall and the second gable too), so scrolling reaches every part.
TEST_F(PaperHouseFrame, TheWholeNetIsReachableAtTheLargestScales)
{
    Create();
    TPapierHausForm& ui = const_cast<TPapierHausForm&>(Ui());
    // The length, width and height are set to the tops of their ranges, so the net is as big as it
    // can get.
    ui.Laenge.Edit->setText(QStringLiteral("15"));
    ui.Breite.Edit->setText(QStringLiteral("12"));
    ui.Hoehe.Edit->setText(QStringLiteral("10"));
    for (int scale : {22, 24}) {
        ui.TrackBarMasstab->setValue(scale);
        const QSize box = ui.PaintBoxHaus->minimumSize();
        const double pxPerMetre = Frame->ScreenPxPerMetre();
        // The width bound is two long walls and two gable walls side by side, plus 40 px: 40 + 2 ×
        // (15 + 12) metres, in screen pixels.
        EXPECT_GT(box.width(), 40 + 2 * (15 + 12) * pxPerMetre) << scale;
        // The height bound is the wall height, plus the width, plus the gable rise 6 × tan 30°
        // (half the 12 m width at the 30° pitch), in screen pixels.
        EXPECT_GT(box.height(), (10 + 12 + 6 * std::tan(M_PI / 6)) * pxPerMetre) << scale;
    }
}

// The legend's labels stand under the slider's handle at their values.
TEST_F(PaperHouseFrame, ScaleLegendLabelsStandAtTheirValues)
{
    Create();
    // The host is shown and events processed, so the legend and slider have real geometry before
    // positions are compared.
    Host.resize(1280, 860);
    Host.show();
    QApplication::processEvents();
    const MScaleLegend& legend = *Ui().LegendMasstab;
    const int at40 = legend.ValueX(40), at144 = legend.ValueX(144), at350 = legend.ValueX(350);
    ASSERT_GT(at350, at40);
    // Label positions are linear in the value. 144 lies (144 − 40) / (350 − 40) ≈ 0.335 of the way
    // from 40 to 350, within a tolerance of 0.02.
    EXPECT_NEAR(double(at144 - at40) / (at350 - at40), (144.0 - 40) / (350 - 40), 0.02);
    // The position of 22, the smallest scale used in these tests, is compared with the slider's
    // left edge mapped into the legend's coordinates, allowing 20 px.
    EXPECT_NEAR(double(legend.ValueX(22)), legend.mapFromGlobal(Ui().TrackBarMasstab->mapToGlobal(QPoint(0, 0))).x(), 20)
        << "the slider's left end";
    // The label for 350 must end inside the legend, with its left edge plus the text width at most
    // the legend's width.
    EXPECT_LE(legend.LabelLeft(350) + legend.fontMetrics().horizontalAdvance(QStringLiteral("1:350")), legend.width());
}

TEST_F(PaperHouseFrame, DetailInputsChangeThePanelHeightAndTheScreenScale)
{
    Create();
    // With the input panel closed, the screen shows 3.6 px per paper millimetre.
    EXPECT_DOUBLE_EQ(Frame->ScreenPxPerMm(), 3.6);
    EXPECT_EQ(Ui().PanelEingaben->height(), TPapierHausForm::InputPanelClosedHeight);
    // Opening the detail inputs shrinks the screen scale to 2.8 px per mm. The input panel is
    // allowed to grow to 324 px.
    Ui().SpeedButtonZusaetzlich->click();
    EXPECT_DOUBLE_EQ(Frame->ScreenPxPerMm(), 2.8);
    EXPECT_EQ(Ui().PanelEingaben->maximumHeight(), 324);
    // At 1:125 a metre is 1000 / 125 = 8 mm of paper, so it takes 8 × 2.8 = 22.4 px on screen.
    EXPECT_DOUBLE_EQ(Frame->ScreenPxPerMetre(), 8.0 * 2.8);
    Ui().SpeedButtonZusaetzlich->click();
    // Closing the details returns the panel's height limit to 84 px.
    EXPECT_EQ(Ui().PanelEingaben->maximumHeight(), 84);
}

TEST_F(PaperHouseFrame, NorthAmericanLegalLandscape)
{
    {
        MKremontaRegistry store;
        store.WriteString(Section, QStringLiteral("Seitenformattyp"), QStringLiteral("nordamerikanisch"));
        store.WriteInteger(Section, QStringLiteral("Seitenformat"), 7);
    }
    Create();
    // Index 7 in the North American list is legal, shown in landscape, so the width is 356 mm and
    // the height 216 mm.
    EXPECT_EQ(Ui().ComboBoxSeitenformat->currentText(), QStringLiteral("legal (216 × 356 mm)"));
    EXPECT_DOUBLE_EQ(Frame->PageWidthMm(), 356.0);
    EXPECT_DOUBLE_EQ(Frame->PageHeightMm(), 216.0);
    Destroy();
    MKremontaRegistry store;
    EXPECT_EQ(store.ReadString(Section, QStringLiteral("Seitenformattyp"), QString()), QStringLiteral("nordamerikanisch"))
        << "the family is read, never written";
}

TEST_F(PaperHouseFrame, PageSizeSeparatorCannotBeChosenAndKeepsTheIndexes)
{
    Create();
    QComboBox* list = const_cast<QComboBox*>(Ui().ComboBoxSeitenformat);
    // The list has 8 entries. Index 6 is the separator; the entries on both sides of it keep their
    // stored indexes.
    ASSERT_EQ(list->count(), 8);
    EXPECT_EQ(list->itemText(7), QStringLiteral("A3 Plus"));
    const auto* model = qobject_cast<const QStandardItemModel*>(list->model());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->item(6)->isSelectable());
    EXPECT_FALSE(model->item(6)->isEnabled());
    EXPECT_TRUE(list->itemText(6).isEmpty()) << "a line, not dashes";
    list->setCurrentIndex(5);
    // A Down key sent from index 5 must skip the disabled separator at 6 and land on 7.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(list, &down);
    EXPECT_EQ(list->currentIndex(), 7) << "the arrow key steps over the separator";
    // A3 Plus in landscape has its long side, 483 mm, as the width.
    EXPECT_DOUBLE_EQ(Frame->PageWidthMm(), 483.0) << "A3 Plus, landscape";
}

TEST_F(PaperHouseFrame, StoredSeparatorIndexShowsTheBaseSheetItStandsFor)
{
    const struct {
        const char* Family;
        const char* Shown;
        double Width, Height; // landscape
    } cases[] = {
        {"europäisch", "A4", 297.0, 210.0},
        {"nordamerikanisch", "A letter (216 × 279 mm)", 279.0, 216.0},
    };
    // Each case seeds the store with its own family and the separator index 6, then creates and
    // destroys a frame of its own.
    for (const auto& c : cases) {
        {
            MKremontaRegistry store;
            store.WriteString(Section, QStringLiteral("Seitenformattyp"), QString::fromUtf8(c.Family));
            store.WriteInteger(Section, QStringLiteral("Seitenformat"), 6);
        }
        Create();
        EXPECT_EQ(Ui().ComboBoxSeitenformat->currentText(), QString::fromUtf8(c.Shown)) << c.Family;
        EXPECT_DOUBLE_EQ(Frame->PageWidthMm(), c.Width) << c.Family;
        EXPECT_DOUBLE_EQ(Frame->PageHeightMm(), c.Height) << c.Family;
        Destroy();
        MKremontaRegistry store;
        // On close, the base sheet that was actually used replaces the separator index, so the
        // store holds 1.
        EXPECT_EQ(store.ReadInteger(Section, QStringLiteral("Seitenformat"), -1), 1) << "the sheet in effect";
    }
}

TEST_F(PaperHouseFrame, AFreshInstallationStoresWhatItShowed)
{
    Create();
    Destroy();
    MKremontaRegistry store;
    const struct {
        const char* Key;
        int Value;
    } integers[] = {{"Seitenformat", 1}, {"DachNeigung", 30}, {"LaschenWinkel", 45}, {"LaschenGroesse", 8},
                    {"Schenkelanteil", 50}, {"Massstab", 125}, {"Kippwinkel", 20}, {"Blickwinkel", 165},
                    {"Size", 52}, {"TuerAnzahl1", 0}, {"TuerAnzahl2", 1}, {"TuerPosition3", 50},
                    {"ColorDach", 33023}, {"Wandstruktur", 0}};
    // Every read uses -1 as its default, so a key that was not written fails the check instead of
    // passing.
    for (const auto& value : integers)
        EXPECT_EQ(store.ReadInteger(Section, QString::fromLatin1(value.Key), -1), value.Value) << value.Key;
    const struct {
        const char* Key;
        double Value;
    } floats[] = {{"Hauslaenge", 10}, {"Hausbreite", 7}, {"Haushoehe", 6}, {"DachUeberstandX", 1},
                  {"DachUeberstandY", 1}, {"SockelHoehe", 80}, {"TuerenAbstand", 200}, {"Etagenhoehe", 280}};
    for (const auto& value : floats)
        EXPECT_DOUBLE_EQ(store.ReadFloat(Section, QString::fromLatin1(value.Key), -1), value.Value) << value.Key;
    // Each flag is read with the opposite of its expected value as the default, so the check fails
    // if the key was never written.
    EXPECT_FALSE(store.ReadBool(Section, QStringLiteral("Seitenausrichtung"), true));
    EXPECT_TRUE(store.ReadBool(Section, QStringLiteral("Elemente4Anzeigen"), false));
    EXPECT_EQ(store.ReadString(Section, QStringLiteral("Seitenformattyp"), QStringLiteral("x")), QString())
        << "the family is read, never written";
}

TEST_F(PaperHouseFrame, StoredValuesOutsideTheControlRangesAreClamped)
{
    {
        MKremontaRegistry store;
        store.WriteInteger(Section, QStringLiteral("TuerAnzahl1"), 500);
        store.WriteInteger(Section, QStringLiteral("TuerPosition1"), -40);
        store.WriteFloat(Section, QStringLiteral("SockelHoehe"), 99999.0);
        store.WriteFloat(Section, QStringLiteral("Etagenhoehe"), -5.0);
        store.WriteFloat(Section, QStringLiteral("Hauslaenge"), 1e9);
        store.WriteInteger(Section, QStringLiteral("Wandstruktur"), 99);
        store.WriteInteger(Section, QStringLiteral("Seitenformat"), -3);
    }
    // Every stored value is out of range, yet at start each lands on its control's limit: door
    // count 500 becomes 1, position −40 becomes 0, base height 99999 becomes 1200, floor height −5
    // becomes 0, length 1e9 becomes 15, structure 99 becomes 13.
    Create();
    EXPECT_EQ(Frame->DoorCount(0), 1);
    EXPECT_EQ(Frame->DoorPosition(0), 0);
    EXPECT_DOUBLE_EQ(Frame->DetailValue(Detail::Sockel), 1200.0);
    EXPECT_DOUBLE_EQ(Frame->DetailValue(Detail::Etage), 0.0);
    EXPECT_EQ(Ui().Laenge.Edit->text(), "15") << "the spin's range";
    EXPECT_DOUBLE_EQ(Frame->HouseLength(), 15.0);
    EXPECT_EQ(Ui().ComboBoxWaende->currentIndex(), 13);
    // −3 selects no entry of the list, yet the page size still falls back to A4 landscape.
    EXPECT_EQ(Ui().ComboBoxSeitenformat->currentIndex(), -1) << "no entry of the list";
    EXPECT_DOUBLE_EQ(Frame->PageWidthMm(), 297.0) << "any other index is the base sheet";
    EXPECT_DOUBLE_EQ(Frame->PageHeightMm(), 210.0);
}

TEST_F(PaperHouseFrame, DoorCountZeroHidesThePositionAndKeepsIt)
{
    Create();
    Ui().Doors[1].Position->setValue(70);
    // Setting the count to 0 after the position hides the position control. The 70 is still stored
    // on close.
    Ui().Doors[1].Count->setValue(0);
    EXPECT_TRUE(Ui().Doors[1].Position->isHidden());
    Destroy();
    MKremontaRegistry store;
    EXPECT_EQ(store.ReadInteger(Section, QStringLiteral("TuerAnzahl2"), -1), 0);
    EXPECT_EQ(store.ReadInteger(Section, QStringLiteral("TuerPosition2"), -1), 70);
}

TEST_F(PaperHouseFrame, ColourButtonsUseTheDialogAndCancelChangesNothing)
{
    Create();
    // The answers are queued in order: 255 for the first dialog, a cancel for the second, 4210752
    // for the third.
    TestDialogs().ColorAnswers = {std::optional<int>(255), std::nullopt, std::optional<int>(4210752)};
    Ui().Colours[static_cast<std::size_t>(Colour::Hauswand)].Button->click();
    EXPECT_EQ(Frame->ColourValue(Colour::Hauswand), 255);
    Ui().Colours[static_cast<std::size_t>(Colour::Giebel)].Button->click();
    // The cancelled dialog leaves the gable at its previous colour, 8445676.
    EXPECT_EQ(Frame->ColourValue(Colour::Giebel), 8445676);
    Ui().Colours[static_cast<std::size_t>(Colour::Hintergrund)].Button->click();
    EXPECT_EQ(Frame->ColourValue(Colour::Hintergrund), 4210752);
    ASSERT_NE(Frame->Preview(), nullptr);
    EXPECT_EQ(Frame->Preview()->GetBackgroundColor(), 4210752) << "the background is shared with the preview";
    // Three dialogs were shown; the cancelled one counts too.
    EXPECT_EQ(TestDialogs().ColorDialogsShown, 3);
}

TEST_F(PaperHouseFrame, ColourButtonsOfTheRoofShowOnlyWithThe3DView)
{
    Create();
    // isVisibleTo(Frame) judges visibility against the frame, so the check works without showing
    // the window.
    auto visible = [this](Colour colour) { return Ui().Colours[static_cast<std::size_t>(colour)].Button->isVisibleTo(Frame); };
    EXPECT_TRUE(visible(Colour::Laschen));
    EXPECT_FALSE(visible(Colour::Dach));
    // Switching to the 3D tab swaps the buttons: the flap colour hides, and the roof, solar and
    // surroundings colours appear.
    Ui().PageControlPapierHaus->setCurrentWidget(Ui().TabSheetHaus3D);
    EXPECT_FALSE(visible(Colour::Laschen));
    EXPECT_TRUE(visible(Colour::Dach));
    EXPECT_TRUE(visible(Colour::Solar));
    EXPECT_TRUE(visible(Colour::Umgebung));
}

TEST_F(PaperHouseFrame, RoofPlannerContractReadsAndSetsTheColours)
{
    Create();
    // The colours are reached through the MHouseFrameContract base, the interface the roof planner
    // uses, not through the frame's own type.
    MHouseFrameContract& house = *Frame;
    house.SetRoofColor(123);
    house.SetSolarColor(456);
    EXPECT_EQ(house.RoofColor(), 123);
    EXPECT_EQ(house.SolarColor(), 456);
    EXPECT_EQ(Ui().Colours[static_cast<std::size_t>(Colour::Dach)].Swatch->Color(), 123);
    // The building gets the colours only after RefreshView. The checks on it therefore come after
    // this call.
    Frame->RefreshView();
    ASSERT_NE(Frame->Building(), nullptr);
    EXPECT_EQ(Frame->Building()->RoofColor, 123);
    EXPECT_EQ(Frame->Building()->SolarColor, 456);
}

TEST_F(PaperHouseFrame, WallPictureFromTheDialogAndAnUnreadableFileLeavesItEmpty)
{
    Create();
    // The one queued answer is a path to a file that does not exist. The file name is kept, but
    // the picture stays null.
    TestDialogs().OpenFileAnswers = {QStringLiteral("/nicht/vorhanden.png")};
    Ui().WallSides[0].PictureButton->click();
    EXPECT_EQ(Frame->WallPictureFile(0), QStringLiteral("/nicht/vorhanden.png"));
    EXPECT_TRUE(Frame->WallPicture(0).isNull());
    Ui().WallSides[0].PictureButton->click(); // cancelled: nothing changes
    EXPECT_EQ(Frame->WallPictureFile(0), QStringLiteral("/nicht/vorhanden.png"));
}

TEST_F(PaperHouseFrame, EveryInputSurvivesClosingAndStartingAgain)
{
    Create();
    TPapierHausForm& ui = const_cast<TPapierHausForm&>(Ui());
    ui.Laenge.Edit->setText(QStringLiteral("12"));
    ui.Breite.Edit->setText(QStringLiteral("9"));
    ui.Hoehe.Edit->setText(QStringLiteral("4"));
    ui.UeberstandX.Edit->setText(QStringLiteral("2"));
    ui.UeberstandY.Edit->setText(QStringLiteral("3"));
    ui.TrackBarElevation->setValue(42);
    // Stepping from the start values gives a flap angle of 45 + 5 = 50 and a flap size of 8 − 3 =
    // 5.
    ui.Laschenwinkel.Spin->StepBy(5);
    ui.Laschengroesse.Spin->StepBy(-3);
    ui.TrackBarMasstab->setValue(160);
    ui.TrackBarKippwinkel->setValue(25);
    ui.TrackBarBlickwinkel->setValue(200);
    ui.TrackBarSize->setValue(70);
    // Index 2 of the European list is A3, which is what the second start shows.
    ui.ComboBoxSeitenformat->setCurrentIndex(2);
    Frame->SetRoofColor(1234);
    // DetailSpins may hold null entries, which are skipped. Each spinner gets maximum / 2 + 1, a
    // value inside its range.
    for (QSpinBox* spin : ui.DetailSpins)
        if (spin)
            spin->setValue(spin->maximum() / 2 + 1);
    ui.Doors[0].Count->setValue(1);
    ui.Doors[0].Position->setValue(20);
    // Index 0 is "keine Struktur", the no-structure entry.
    ui.ComboBoxWaende->setCurrentIndex(0);
    Destroy();

    Create();
    EXPECT_EQ(Ui().Laenge.Edit->text(), "12");
    EXPECT_EQ(Ui().Breite.Edit->text(), "9");
    EXPECT_EQ(Ui().Hoehe.Edit->text(), "4");
    EXPECT_EQ(Ui().UeberstandX.Edit->text(), "2");
    EXPECT_EQ(Ui().UeberstandY.Edit->text(), "3");
    EXPECT_EQ(Frame->Pitch(), 42);
    EXPECT_EQ(Frame->FlapAngle(), 50);
    EXPECT_EQ(Frame->FlapSize(), 5);
    EXPECT_EQ(Ui().TrackBarMasstab->value(), 160);
    EXPECT_EQ(Ui().TrackBarKippwinkel->value(), 25);
    EXPECT_EQ(Ui().TrackBarBlickwinkel->value(), 200);
    EXPECT_EQ(Ui().TrackBarSize->value(), 70);
    EXPECT_EQ(Ui().ComboBoxSeitenformat->currentText(), "A3");
    EXPECT_EQ(Frame->RoofColor(), 1234);
    for (const auto& entry : PapierHaus::Details) {
        if (QSpinBox* spin = Ui().DetailSpins[static_cast<std::size_t>(entry.Id)]) {
            EXPECT_EQ(spin->value(), spin->maximum() / 2 + 1) << entry.Key;
        }
    }
    EXPECT_EQ(Frame->DoorCount(0), 1);
    EXPECT_EQ(Frame->DoorPosition(0), 20);
}

// qGray gives each pixel a value from 0 to 255. The sum is divided by the pixel count to give the
// mean.
double MeanBrightness(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (image.width() * image.height());
}

TEST_F(PaperHouseFrame, WallStructurePapersTheWallsAndNoneTakesTheTextureAway)
{
    Create();
    TPapierHausForm& ui = const_cast<TPapierHausForm&>(Ui());
    // Choosing a structure builds the texture and the wall pictures, and ticks every side's
    // show-picture box.
    ui.ComboBoxWaende->setCurrentIndex(1); // "Backstein"
    ASSERT_FALSE(Frame->WallTexture().isNull());
    // Both checks hold the height at 800 px. Wall 0 is 10 m by 6 m and wall 1 is 7 m by 6 m, so
    // their widths differ.
    EXPECT_EQ(Frame->WallPicture(0).height(), 800);
    EXPECT_EQ(Frame->WallPicture(0).width(), WallPictureWidth(10, 6));
    EXPECT_EQ(Frame->WallPicture(1).width(), WallPictureWidth(7, 6));
    for (const MWallSideControls& side : ui.WallSides)
        EXPECT_TRUE(side.ShowPicture->isChecked());
    EXPECT_FALSE(ui.TrackBarHelligkeit->isHidden());
    const double full = MeanBrightness(Frame->WallTexture());
    // Moving the brightness slider down to 50 must raise the mean grey of the texture by more than
    // 20.
    ui.TrackBarHelligkeit->setValue(50);
    EXPECT_GT(MeanBrightness(Frame->WallTexture()), full + 20) << "lower positions lighten the walls";

    // Index 0 removes the texture, hides the brightness slider and unticks the boxes, but keeps
    // the pictures already made.
    ui.ComboBoxWaende->setCurrentIndex(0);
    EXPECT_TRUE(Frame->WallTexture().isNull());
    EXPECT_TRUE(ui.TrackBarHelligkeit->isHidden());
    for (const MWallSideControls& side : ui.WallSides)
        EXPECT_FALSE(side.ShowPicture->isChecked());
    EXPECT_FALSE(Frame->WallPicture(0).isNull()) << "the wall pictures themselves stay";
}

TEST_F(PaperHouseFrame, TypedDecimalsComeBackAtTheNextStart)
{
    Create();
    TPapierHausForm& ui = const_cast<TPapierHausForm&>(Ui());
    ui.Laenge.Edit->setText(QStringLiteral("12,5"));
    // A dot decimal is stored as typed and shown after restart with a comma.
    ui.Breite.Edit->setText(QStringLiteral("7.25"));
    ui.UeberstandY.Edit->setText(QStringLiteral("0,4"));
    const double slope = Frame->RoofSlopeLength();
    Destroy();

    Create();
    EXPECT_EQ(Ui().Laenge.Edit->text(), QStringLiteral("12,5"));
    EXPECT_EQ(Ui().Breite.Edit->text(), QStringLiteral("7,25"));
    EXPECT_EQ(Ui().UeberstandY.Edit->text(), QStringLiteral("0,4"));
    EXPECT_DOUBLE_EQ(Frame->HouseLength(), 12.5);
    // The slope from the restored values, 7.25 / 2 / cos 30° + 0.4, must equal the slope measured
    // before closing.
    EXPECT_DOUBLE_EQ(Frame->RoofSlopeLength(), slope) << "the roof the planner reads is unchanged";
}

} // namespace
