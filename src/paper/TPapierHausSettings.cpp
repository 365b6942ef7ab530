// The settings section "PapierHaus" of the house module: every value it keeps, declared once in
// the tables below (value name, default, the control or field it lives in), which give the
// controls their start values and which the load and the save walk.

#include "paper/TPapierHausFrame.h"

#include "common/MKremontaRegistry.h"
#include "common/Numbers.h"
#include "common/StoredValues.h"
#include "paper/TPapierHausForm.h"
#include "plant/TGraphic3DFrame.h"
#include "platform/MUpDown.h"
#include "shell/PageSizeList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>
#include <array>
#include <utility>

using namespace PapierHaus;

namespace {
// The one registry section that LoadHouseSettings and SaveHouseSettings both open;
// ApplyStartValues never touches the store.
const QString Section = QStringLiteral("PapierHaus");

// A fresh installation shows the house dimensions in whole metres, as the up-downs have always
// shown them; a stored value comes back as the user typed it, decimals included.
template <double PaperHouseParameters::*Field>
double WholeMetres()
{
    // The Field parameter makes one instantiation per dimension, so each House row gets its own
    // default function instead of a stored number; the value is FreshHouse's field passed through
    // near.
    return near(FreshHouse.*Field);
}
} // namespace

// The section is read in the order of the tables and written in the same order, except that the
// page family is read first and never written.
struct TPapierHausFrame::StoredTables {
    using F = TPapierHausFrame;
    using Entry = Stored::Value<F>;
    // Access<T> pairs a getter on a const frame with a setter on a mutable one; every helper below
    // returns one, and Entry joins it with a value name and a default.
    template <class T>
    using Access = Stored::Accessor<F, T>;

    // ApplyDefaults, LoadValues and SaveValues all take the tables in one order: page size,
    // orientation, house, colours, details, walls; because orientation comes after page size, the
    // ComputePageSize in its setter runs after the page size rows are applied.
    static const std::array<Entry, 2> PageSize;
    static const std::array<Entry, 1> Orientation;
    // Thirteen rows: five dimensions, the roof pitch, two flap values, two further sliders and the
    // three sliders of the 3D preview.
    static const std::array<Entry, 13> House;
    // ColourCount and DetailCount size these two tables, which are generated below with one entry
    // for each Colours or Details row.
    static const std::array<Entry, ColourCount> ColourValues;
    static const std::array<Entry, DetailCount> DetailValues;
    // 27 rows: for each of the four walls a door count, a door position, a picture file and two
    // check boxes (20 rows), then six photo files and the wall structure.
    static const std::array<Entry, 27> Walls;

    // A dimension: its field, and its edit, which shows it as stored and brings it into range.
    template <double PaperHouseParameters::*Field, MEditSpin TPapierHausForm::*Control>
    static constexpr Access<double> Dimension()
    {
        // The getter returns the House field, not the spin; the setter writes the field before the
        // spin, so a save writes whatever the field holds.
        return {[](const F& f) { return f.House.*Field; },
                [](F& f, double metres) {
                    f.House.*Field = metres;
                    ((*f.Ui).*Control).Spin->SetValue(metres);
                }};
    }

    template <QSlider* TPapierHausForm::*Control>
    static constexpr Access<int> Slider()
    {
        // Only the slider position is stored; unlike Flap and the roof pitch, this setter writes
        // no House field.
        return {[](const F& f) { return ((*f.Ui).*Control)->value(); },
                [](F& f, int position) { ((*f.Ui).*Control)->setValue(position); }};
    }

    // A flap input: the spin, and the value the net is drawn with.
    template <MEditSpin TPapierHausForm::*Control, int PaperHouseParameters::*Field>
    static constexpr Access<int> Flap()
    {
        return {[](const F& f) { return ((*f.Ui).*Control).Spin->Position(); },
                [](F& f, int position) {
                    ((*f.Ui).*Control).Spin->SetPosition(position);
                    // Reading the position back, rather than assigning the argument, keeps field
                    // and spin equal when the spin bounds or rejects the stored number.
                    f.House.*Field = ((*f.Ui).*Control).Spin->Position();
                }};
    }

    // A colour; the background is the 3D preview's, which the swatch then shows.
    template <Colour Id>
    static constexpr Access<int> ColourOf()
    {
        return {[](const F& f) {
                    // Id is fixed per instantiation, so only the Hintergrund accessor asks the
                    // preview, and only while one exists; in every other case the frame's own
                    // colour value answers.
                    return Id == Colour::Hintergrund && f.Preview3D ? f.Preview3D->GetBackgroundColor() : f.ColourValue(Id);
                },
                [](F& f, int colour) {
                    if (Id == Colour::Hintergrund && f.Preview3D) {
                        f.Preview3D->SetBackgroundColor(colour);
                        // Reading the colour back from the preview makes the swatch show what the
                        // preview accepted, not the raw stored number.
                        colour = f.Preview3D->GetBackgroundColor();
                    }
                    f.SetColourValue(Id, colour);
                }};
    }

    // A detail size, bounded to its control's range; a spin shows it rounded.
    template <std::size_t Index>
    static constexpr Access<double> DetailOf()
    {
        return {[](const F& f) { return f.House.*Details[Index].Field; },
                [](F& f, double size) {
                    // BoundedDetail brings the value into its row's range first, so this setter
                    // gives the House field only a bounded value; the field keeps any fraction
                    // while the spin shows it rounded by near.
                    const double bounded = BoundedDetail(Details[Index], size);
                    f.House.*Details[Index].Field = bounded;
                    // DetailSpins entries may be null; then only the House field takes the value.
                    if (QSpinBox* spin = f.Ui->DetailSpins[Index])
                        spin->setValue(near(bounded));
                }};
    }

    template <std::size_t... Index>
    static constexpr std::array<Entry, sizeof...(Index)> ColourTable(std::index_sequence<Index...>)
    {
        // The pack expands to one Entry for each index from 0 to ColourCount - 1, built from the
        // row's key, the accessor for its Id and the row's default; Id serves as a template
        // argument, so Colours must be usable in constant expressions.
        return {{Entry(Colours[Index].Key, ColourOf<Colours[Index].Id>(), Colours[Index].Default())...}};
    }

    template <std::size_t... Index>
    static constexpr std::array<Entry, sizeof...(Index)> DetailTable(std::index_sequence<Index...>)
    {
        // The same expansion for the details; here the index itself is the template argument, so
        // each accessor reaches its own Details row.
        return {{Entry(Details[Index].Key, DetailOf<Index>(), Details[Index].Default())...}};
    }

    template <std::size_t Wall>
    static constexpr Access<int> DoorCountOf()
    {
        return {[](const F& f) { return f.DoorCount(int(Wall)); },
                [](F& f, int count) {
                    // The control is set before DoorCountClicked runs for that wall, so anything
                    // that handler reads from the control already holds the loaded count.
                    f.Ui->Doors[Wall].Count->setValue(count);
                    f.DoorCountClicked(int(Wall));
                }};
    }

    template <std::size_t Wall>
    static constexpr Access<int> DoorPositionOf()
    {
        return {[](const F& f) { return f.DoorPosition(int(Wall)); },
                [](F& f, int position) {
                    // Positions run from 0 to 100: a stored 150 becomes 100 and a stored -5
                    // becomes 0 before the control and House.TuerPosition receive them.
                    position = std::clamp(position, 0, 100);
                    f.Ui->Doors[Wall].Position->setValue(position);
                    f.House.TuerPosition[Wall] = position;
                }};
    }

    template <std::size_t Wall>
    static constexpr Access<QString> WallPictureFileOf()
    {
        // Only the file name is kept; nothing here loads the picture.
        return {[](const F& f) { return f.WallPictureFiles[Wall]; },
                [](F& f, QString file) { f.WallPictureFiles[Wall] = file; }};
    }

    template <std::size_t Wall, QCheckBox* MWallSideControls::*Box>
    static constexpr Access<bool> WallSwitchOf()
    {
        // Box selects which check box of the wall's side controls is read and written;
        // ShowPictureOf and ShowElementsOf below fix it to one of the two boxes.
        return {[](const F& f) { return (f.Ui->WallSides[Wall].*Box)->isChecked(); },
                [](F& f, bool on) { (f.Ui->WallSides[Wall].*Box)->setChecked(on); }};
    }

    template <std::size_t Photo>
    static constexpr Access<QString> PhotoFileOf()
    {
        return {[](const F& f) { return f.PhotoFiles[Photo]; }, [](F& f, QString file) { f.PhotoFiles[Photo] = file; }};
    }

    template <std::size_t Wall>
    static constexpr Access<bool> ShowPictureOf() { return WallSwitchOf<Wall, &MWallSideControls::ShowPicture>(); }
    template <std::size_t Wall>
    static constexpr Access<bool> ShowElementsOf() { return WallSwitchOf<Wall, &MWallSideControls::ShowElements>(); }
};

// The family decides which list the index points into.
const std::array<TPapierHausFrame::StoredTables::Entry, 2> TPapierHausFrame::StoredTables::PageSize =
    PageSizeRows<F, &F::Family, &F::FillPageSizeList, &F::SelectPageSize, &F::PageSizeIndex>();

// Portrait defaults to false; its setter recomputes the page size, so the page dimensions follow
// the loaded orientation.
const std::array<TPapierHausFrame::StoredTables::Entry, 1> TPapierHausFrame::StoredTables::Orientation = {{
    {"Seitenausrichtung",
     Access<bool>{[](const F& f) { return f.Portrait; },
                  [](F& f, bool portrait) {
                      f.Portrait = portrait;
                      f.ComputePageSize();
                  }},
     false},
}};

// The five dimension rows take a default function (whole metres); every other row takes a plain
// number.
const std::array<TPapierHausFrame::StoredTables::Entry, 13> TPapierHausFrame::StoredTables::House = {{
    {"Hauslaenge", Dimension<&PaperHouseParameters::Hauslaenge, &TPapierHausForm::Laenge>(), &WholeMetres<&PaperHouseParameters::Hauslaenge>},
    {"Hausbreite", Dimension<&PaperHouseParameters::Hausbreite, &TPapierHausForm::Breite>(), &WholeMetres<&PaperHouseParameters::Hausbreite>},
    {"Haushoehe", Dimension<&PaperHouseParameters::Haushoehe, &TPapierHausForm::Hoehe>(), &WholeMetres<&PaperHouseParameters::Haushoehe>},
    {"DachUeberstandX", Dimension<&PaperHouseParameters::DachUeberstandX, &TPapierHausForm::UeberstandX>(),
     &WholeMetres<&PaperHouseParameters::DachUeberstandX>},
    {"DachUeberstandY", Dimension<&PaperHouseParameters::DachUeberstandY, &TPapierHausForm::UeberstandY>(),
     &WholeMetres<&PaperHouseParameters::DachUeberstandY>},
    {"DachNeigung",
     Access<int>{[](const F& f) { return f.Ui->TrackBarElevation->value(); },
                 [](F& f, int pitch) {
                     f.Ui->TrackBarElevation->setValue(pitch);
                     // The value is read back from the slider, which bounds setValue to its range,
                     // so a stored pitch beyond that range reaches House as the range's end.
                     f.House.DachNeigung = f.Ui->TrackBarElevation->value();
                 }},
     FreshHouse.DachNeigung},
    {"LaschenWinkel", Flap<&TPapierHausForm::Laschenwinkel, &PaperHouseParameters::FlapAngle>(), FreshHouse.FlapAngle},
    {"LaschenGroesse", Flap<&TPapierHausForm::Laschengroesse, &PaperHouseParameters::FlapSize>(), FreshHouse.FlapSize},
    {"Schenkelanteil", Slider<&TPapierHausForm::TrackBarSchenkelanteil>(), FreshHouse.ApexShare},
    {"Massstab", Slider<&TPapierHausForm::TrackBarMasstab>(), FreshHouse.Massstab},
    // The 3D preview's view.
    {"Kippwinkel", Slider<&TPapierHausForm::TrackBarKippwinkel>(), 20},
    {"Blickwinkel", Slider<&TPapierHausForm::TrackBarBlickwinkel>(), 165},
    {"Size", Slider<&TPapierHausForm::TrackBarSize>(), 52},
}};

const std::array<TPapierHausFrame::StoredTables::Entry, ColourCount> TPapierHausFrame::StoredTables::ColourValues =
    ColourTable(std::make_index_sequence<ColourCount>{});

const std::array<TPapierHausFrame::StoredTables::Entry, DetailCount> TPapierHausFrame::StoredTables::DetailValues =
    DetailTable(std::make_index_sequence<DetailCount>{});

// Door counts come before door positions; the last row clamps the structure index into the combo's
// list, so with 14 entries a stored 20 selects 13.
const std::array<TPapierHausFrame::StoredTables::Entry, 27> TPapierHausFrame::StoredTables::Walls = {{
    {"TuerAnzahl1", DoorCountOf<0>(), FreshHouse.TuerAnzahl[0]},
    {"TuerAnzahl2", DoorCountOf<1>(), FreshHouse.TuerAnzahl[1]},
    {"TuerAnzahl3", DoorCountOf<2>(), FreshHouse.TuerAnzahl[2]},
    {"TuerAnzahl4", DoorCountOf<3>(), FreshHouse.TuerAnzahl[3]},
    {"TuerPosition1", DoorPositionOf<0>(), FreshHouse.TuerPosition[0]},
    {"TuerPosition2", DoorPositionOf<1>(), FreshHouse.TuerPosition[1]},
    {"TuerPosition3", DoorPositionOf<2>(), FreshHouse.TuerPosition[2]},
    {"TuerPosition4", DoorPositionOf<3>(), FreshHouse.TuerPosition[3]},
    {"Grafik1Dateiname", WallPictureFileOf<0>(), ""},
    {"Grafik2Dateiname", WallPictureFileOf<1>(), ""},
    {"Grafik3Dateiname", WallPictureFileOf<2>(), ""},
    {"Grafik4Dateiname", WallPictureFileOf<3>(), ""},
    {"Grafik1Anzeigen", ShowPictureOf<0>(), FreshHouse.GrafikAnzeigen[0]},
    {"Grafik2Anzeigen", ShowPictureOf<1>(), FreshHouse.GrafikAnzeigen[1]},
    {"Grafik3Anzeigen", ShowPictureOf<2>(), FreshHouse.GrafikAnzeigen[2]},
    {"Grafik4Anzeigen", ShowPictureOf<3>(), FreshHouse.GrafikAnzeigen[3]},
    {"Elemente1Anzeigen", ShowElementsOf<0>(), FreshHouse.ElementeAnzeigen[0]},
    {"Elemente2Anzeigen", ShowElementsOf<1>(), FreshHouse.ElementeAnzeigen[1]},
    {"Elemente3Anzeigen", ShowElementsOf<2>(), FreshHouse.ElementeAnzeigen[2]},
    {"Elemente4Anzeigen", ShowElementsOf<3>(), FreshHouse.ElementeAnzeigen[3]},
    // Kept and written back; nothing shows the photos.
    {"Foto1Dateiname", PhotoFileOf<0>(), ""},
    {"Foto2Dateiname", PhotoFileOf<1>(), ""},
    {"Foto3Dateiname", PhotoFileOf<2>(), ""},
    {"Foto4Dateiname", PhotoFileOf<3>(), ""},
    {"Foto5Dateiname", PhotoFileOf<4>(), ""},
    {"Foto6Dateiname", PhotoFileOf<5>(), ""},
    {"Wandstruktur",
     Access<int>{[](const F& f) { return f.Ui->ComboBoxWaende->currentIndex(); },
                 [](F& f, int index) { f.Ui->ComboBoxWaende->setCurrentIndex(std::clamp(index, 0, f.Ui->ComboBoxWaende->count() - 1)); }},
     0},
}};

// Pushes each table's default through its setter, in the order the load uses and with no store
// involved, so defaults pass the same range checks as loaded values.
void TPapierHausFrame::ApplyStartValues()
{
    Stored::ApplyDefaults(*this, StoredTables::PageSize, StoredTables::Orientation, StoredTables::House, StoredTables::ColourValues,
                          StoredTables::DetailValues, StoredTables::Walls);
}

void TPapierHausFrame::LoadHouseSettings()
{
    MKremontaRegistry store;
    // A new MKremontaRegistry on each call; every value goes through the same setters that
    // ApplyStartValues uses, so range checks and handlers run on load too.
    Stored::LoadValues(store, Section, *this, StoredTables::PageSize, StoredTables::Orientation, StoredTables::House, StoredTables::ColourValues,
                       StoredTables::DetailValues, StoredTables::Walls);
}

void TPapierHausFrame::SaveHouseSettings()
{
    // Called first because the getters read the House fields, so whatever this handler updates is
    // in place before any value is taken.
    EditHausLaengeChange();
    // Window width and height are copied into House from their spins, so when the tables are read
    // those fields carry the spins' whole numbers.
    House.FensterBreite = Ui->DetailSpins[static_cast<std::size_t>(Detail::FensterBreite)]->value();
    House.FensterHoehe = Ui->DetailSpins[static_cast<std::size_t>(Detail::FensterHoehe)]->value();
    MKremontaRegistry store;
    // A failing write ends the save; what was written before it stays.
    Stored::SaveValues(store, Section, *this, StoredTables::PageSize, StoredTables::Orientation, StoredTables::House, StoredTables::ColourValues,
                       StoredTables::DetailValues, StoredTables::Walls);
}
