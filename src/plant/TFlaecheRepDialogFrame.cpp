/*
 * Builds and drives the property form of roof areas and blocked areas. The constructor lays out
 * four groups: shape pages, name and distances, colours, rotation. InitForRep fills them from the
 * bound representation according to its dynamic type. ApplyChanges writes them back, rebuilds the
 * outline and re-checks the blocked modules of the area's list. The rotation slider alone holds
 * the angle: the angle field and the up-down only feed it through TrackBarDegrees. Shape values
 * travel through ShapeInput, whose unset dimensions leave the area's current ones untouched.
 */
#include "plant/TFlaecheRepDialogFrame.h"

#include "common/CommonFunctions.h"
#include "platform/MColorSwatch.h"
#include "platform/MDialogs.h"
#include "platform/MImageControl.h"
#include "platform/MUpDown.h"
#include "plant/MSperrFlaecheRep.h"
#include "plant/MStandardFlaecheRep.h"
#include "plant/PropertyFormRows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterShapeSketches()
{
    // Registers the compiled resource "plant", without which the ":/sketches/" paths used by
    // ShapeSketch find nothing.
    Q_INIT_RESOURCE(plant);
}

namespace {
// The sketches are drawn for 250 x 170 and shown a little smaller, so the whole form fits the
// properties dialog.
constexpr int SketchWidth = 230;
// 170 × 230 / 250 = 156.4, so the height keeps the sketches' designed proportions.
constexpr int SketchHeight = 156;
// These are the tab indices in the order BuildShapeGroup adds the pages; ReadShape and ShowArea
// compare currentIndex with them, so reordering the pages means changing them too.
constexpr int PageRechteck = 0;
constexpr int PageTrapez = 1;
constexpr int PageLForm = 2;

// The sketch drawn from its compiled-in SVG at the size it was designed for.
QImage ShapeSketch(const QString& fileName)
{
    // A function-local static is initialised once, on the first call, so the resource is
    // registered before the first sketch path is looked up and never again.
    static const bool registered = (RegisterShapeSketches(), true);
    (void)registered;
    QImage picture(SketchWidth, SketchHeight, QImage::Format_ARGB32_Premultiplied);
    // A newly constructed QImage holds undefined pixels; the white fill gives the sketch its
    // background and leaves a plain white picture if the SVG draws nothing.
    picture.fill(Qt::white);
    QSvgRenderer renderer(QStringLiteral(":/sketches/") + fileName);
    QPainter painter(&picture);
    // Scales the SVG to the whole 230 x 156 picture, so the 250 x 170 design is shrunk rather than
    // cropped.
    renderer.render(&painter, QRectF(picture.rect()));
    return picture;
}

// One dimension of a shape page: the edit it creates, its form name, caption and form text.
struct DimensionRow {
    // The address of the frame's member pointer: AddShapePage stores each created edit through it,
    // which is how the frame gets its dimension edits.
    QLineEdit** Edit;
    const char* Name;
    // Converted as UTF-8 because captions contain umlauts ("Länge"), while Text is read as
    // Latin-1.
    const char* Caption;
    const char* Text;
};

// A page with the shape's sketch beside its dimension rows.
QWidget* AddShapePage(QTabWidget* pages, const char* name, const QString& caption, const QString& sketch,
                      std::initializer_list<DimensionRow> rows)
{
    auto* page = new QWidget(pages);
    page->setObjectName(QLatin1String(name));
    pages->addTab(page, caption);
    auto* picture = new MImageControl(page);
    picture->setObjectName(QLatin1String(name) + QStringLiteral("Skizze"));
    picture->setFixedSize(SketchWidth, SketchHeight);
    picture->SetPicture(ShapeSketch(sketch));
    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(6);
    int index = 0;
    // Rows go into the grid in the order given, one per dimension, each with the unit "m".
    for (const DimensionRow& row : rows) {
        *row.Edit = NewNumberEdit(page, row.Name, QString::fromLatin1(row.Text));
        AddPropertyRow(*fields, index++, QString::fromUtf8(row.Caption), *row.Edit, QStringLiteral("m"));
    }
    // A stretch row after the last dimension keeps the rows packed at the top; with four rows it
    // is row 4.
    fields->setRowStretch(index, 1);
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(picture);
    layout->addSpacing(12);
    layout->addLayout(fields);
    // The trailing stretch keeps the sketch and fields at the left of a wide page.
    layout->addStretch(1);
    return page;
}

QString Decimal(double value)
{
    return Format(QStringLiteral("%2.2f"), {value});
}
} // namespace

struct TFlaecheRepDialogFrame::ShapeInput {
    // Defaults to the rectangle, so ReadShape's fallback branch does not need to set it.
    int Form = MStandardFlaecheRep::FormRechteck;
    double Laenge1 = 0.0;
    double Breite1 = 0.0;
    // An unset dimension means the active page does not ask for it; ApplyToArea then keeps the
    // area's current value.
    std::optional<double> Laenge2;
    std::optional<double> Breite2;
    std::optional<double> Laenge3;
};

TFlaecheRepDialogFrame::TFlaecheRepDialogFrame(QWidget* owner)
    : TBaseRepDialogFrame(owner)
{
    setObjectName(QStringLiteral("FlaecheRepDialogFrame"));
    auto* layout = new QGridLayout(PanelMain());
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    // The shape group spans both columns of row 0, name and colours sit side by side in row 1, and
    // rotation spans row 2.
    layout->addWidget(BuildShapeGroup(), 0, 0, 1, 2);
    layout->addWidget(BuildNameGroup(), 1, 0);
    layout->addWidget(BuildColourGroup(), 1, 1);
    layout->addWidget(BuildRotationGroup(), 2, 0, 1, 2);
    // The empty row 3 takes the spare height, so the groups stay at the top.
    layout->setRowStretch(3, 1);
}

QWidget* TFlaecheRepDialogFrame::BuildShapeGroup()
{
    QGridLayout* grid = nullptr;
    // NewPropertyGroup hands back the group's grid through the reference, which is why grid starts
    // as null.
    QGroupBox* group = NewPropertyGroup(PanelMain(), QStringLiteral("Form und Maße"), grid);
    Formen = new QTabWidget(group);
    Formen->setObjectName(QStringLiteral("PageControlFormen"));
    grid->addWidget(Formen, 0, 0, 1, 4);
    // The form texts are the dimensions shown until an area fills them, e.g. an 8 by 6 m
    // rectangle.
    Rechteck = AddShapePage(Formen, "TabSheetRechteck", QStringLiteral("Rechteck"), QStringLiteral("rechteck.svg"),
                            {{&RechteckLaenge1, "EditRechteckLaenge1", "Länge:", "8"},
                             {&RechteckBreite1, "EditRechteckBreite1", "Breite:", "6"}});
    Trapez = AddShapePage(Formen, "TabSheetTrapez", QStringLiteral("Trapez"), QStringLiteral("trapez.svg"),
                          {{&TrapezLaenge1, "EditTrapezLaenge1", "Länge 1:", "8"},
                           {&TrapezBreite1, "EditTrapezBreite1", "Breite 1:", "6"},
                           {&TrapezLaenge2, "EditTrapezLaenge2", "Länge 2:", "1"},
                           {&TrapezLaenge3, "EditTrapezLaenge3", "Länge 3:", "6"}});
    // ShowArea never overwrites these edits, so the L-form page always opens with these form
    // texts.
    LForm = AddShapePage(Formen, "TabSheetLForm", QStringLiteral("L-Form"), QStringLiteral("lform.svg"),
                         {{&LFormLaenge1, "EditLFormLaenge1", "Länge 1:", "8"},
                          {&LFormBreite1, "EditLFormBreite1", "Breite 1:", "6"},
                          {&LFormLaenge2, "EditLFormLaenge2", "Länge 2:", "4"},
                          {&LFormBreite2, "EditLFormBreite2", "Breite 2:", "3"}});
    return group;
}

QWidget* TFlaecheRepDialogFrame::BuildNameGroup()
{
    QGridLayout* grid = nullptr;
    QGroupBox* group = NewPropertyGroup(PanelMain(), QStringLiteral("Bezeichnung und Abstände"), grid);
    // Name1 gets no unit, so AddPropertyRow lets it span columns 1 to 3.
    Name1 = NewTextEdit(group, "EditName1");
    AbstandInnen = NewNumberEdit(group, "EditAbstandInnen");
    AbstandAussen = NewNumberEdit(group, "EditAbstandAussen");
    AddPropertyRow(*grid, 0, QStringLiteral("Name:"), Name1);
    AddPropertyRow(*grid, 1, QStringLiteral("Abstand Innen:"), AbstandInnen, QStringLiteral("m"));
    AddPropertyRow(*grid, 2, QStringLiteral("Abstand Außen:"), AbstandAussen, QStringLiteral("m"));
    return group;
}

QWidget* TFlaecheRepDialogFrame::BuildColourGroup()
{
    QGridLayout* grid = nullptr;
    QGroupBox* group = NewPropertyGroup(PanelMain(), QStringLiteral("Farben"), grid);
    // Captures group and grid by reference and writes each new swatch and button into the member
    // passed by reference.
    const auto row = [&](int index, MColorSwatch*& swatch, QPushButton*& button, const char* swatchName,
                         const char* buttonName, const QString& caption) {
        swatch = new MColorSwatch(group);
        swatch->setObjectName(QLatin1String(swatchName));
        button = new QPushButton(caption, group);
        button->setObjectName(QLatin1String(buttonName));
        button->setMinimumWidth(110);
        grid->addWidget(swatch, index, 0);
        grid->addWidget(button, index, 1, Qt::AlignLeft);
    };
    row(0, Farbe1, Farbe1Button, "ShapeFarbe1", "BitBtnFarbe1", QStringLiteral("Farbe außen"));
    row(1, Farbe2, Farbe2Button, "ShapeFarbe2", "BitBtnFarbe2", QStringLiteral("Farbe innen"));
    grid->setRowStretch(2, 1);
    // Connected only after both row() calls, because the button members are null until then.
    connect(Farbe1Button, &QPushButton::clicked, this, &TFlaecheRepDialogFrame::BitBtnFarbe1Click);
    connect(Farbe2Button, &QPushButton::clicked, this, &TFlaecheRepDialogFrame::BitBtnFarbe2Click);
    return group;
}

QWidget* TFlaecheRepDialogFrame::BuildRotationGroup()
{
    QGridLayout* grid = nullptr;
    QGroupBox* group = NewPropertyGroup(PanelMain(), QStringLiteral("Drehung"), grid);
    Drehrichtung = new QSlider(Qt::Horizontal, group);
    Drehrichtung->setObjectName(QStringLiteral("TrackBarFlaecheDrehrichtung"));
    // The same range that TrackBarDegrees produces, so any folded angle fits the slider.
    Drehrichtung->setRange(-180, 180);
    Drehrichtung->setTickInterval(5);
    Drehrichtung->setTickPosition(QSlider::TicksBelow);
    Drehrichtung->setPageStep(5);
    Drehwinkel = NewNumberEdit(group, "EditDrehwinkel");
    Drehwinkel->setFixedWidth(56);
    // The up-down allows −360 to 360, wider than the slider. Going past ±180 is folded back:
    // stepping to 190 sets the slider to −170, and the slider then moves the up-down to −170.
    DrehwinkelUpDown = new MUpDown(Drehwinkel, -360, 360, group);
    DrehwinkelUpDown->setObjectName(QStringLiteral("UpDownDrehwinkel"));
    // Matches the slider's initial value of 0, which setRange leaves in place.
    DrehwinkelUpDown->SetPosition(0);

    auto* scale = new QHBoxLayout;
    scale->addWidget(new QLabel(QStringLiteral("-180°"), group));
    scale->addStretch(1);
    scale->addWidget(new QLabel(QStringLiteral("0°"), group));
    scale->addStretch(1);
    scale->addWidget(new QLabel(QStringLiteral("180°"), group));
    auto* angle = new QHBoxLayout;
    angle->setSpacing(2);
    angle->addWidget(Drehwinkel);
    angle->addWidget(DrehwinkelUpDown);
    angle->addWidget(new QLabel(QStringLiteral("°"), group));
    grid->addWidget(Drehrichtung, 0, 0);
    grid->addLayout(scale, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Drehwinkel:"), group), 0, 1, Qt::AlignRight);
    grid->addLayout(angle, 0, 2);
    // Only the slider column stretches, so the caption and angle field keep their width at the
    // right.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(3, 0);
    grid->setHorizontalSpacing(12);

    // The angle field follows the track bar and steers it: the area's rotation is the track
    // bar's, the field only offers a way to type it or step it degree by degree.
    connect(Drehrichtung, &QSlider::valueChanged, DrehwinkelUpDown, &MUpDown::SetPosition);
    // The two directions do not loop: QSlider::setValue emits valueChanged only when the value
    // changes. Typing 270 gives −90, which the slider then sends back to the up-down.
    connect(DrehwinkelUpDown, &MUpDown::Clicked, this,
            [this](int position) { Drehrichtung->setValue(TrackBarDegrees(position)); });
    connect(Drehwinkel, &QLineEdit::editingFinished, this,
            [this] { Drehrichtung->setValue(TrackBarDegrees(EditToFloat(Drehwinkel))); });
    return group;
}

int TFlaecheRepDialogFrame::TrackBarDegrees(double degrees)
{
    // Infinity or NaN would make std::remainder return NaN, which cannot become a slider position,
    // so such input becomes 0.
    if (!std::isfinite(degrees))
        return 0;
    // std::remainder rounds the quotient to the nearest integer, ties to even: 270 gives −90, 190
    // gives −170, 180 stays 180 and 540 becomes −180.
    const double turned = std::remainder(degrees, 360.0); // -180 .. 180
    return near(turned);
}

template <class Area> void TFlaecheRepDialogFrame::ShowArea(const Area& area)
{
    // Works for either area type through the members they share; the rectangle and trapezoid pages
    // both show the same Laenge1 and Breite1.
    Name1->setText(area.Name1);
    for (QLineEdit* edit : {RechteckLaenge1, TrapezLaenge1})
        edit->setText(Decimal(area.Laenge1));
    for (QLineEdit* edit : {RechteckBreite1, TrapezBreite1})
        edit->setText(Decimal(area.Breite1));
    TrapezLaenge2->setText(Decimal(area.Laenge2));
    TrapezLaenge3->setText(Decimal(area.Laenge3));
    // The L-shape edits are never filled (they keep their form texts), so an L-shaped area
    // opens on the page that was active; applying there rebuilds it from that page.
    if (area.FlaechenForm == MStandardFlaecheRep::FormRechteck)
        SelectPage(Formen, PageRechteck);
    else if (area.FlaechenForm == MStandardFlaecheRep::FormTrapez)
        SelectPage(Formen, PageTrapez);
    // Outer colour comes from BrushColor and inner colour from AuxColor2, the same pairing
    // ApplyToArea writes back.
    Farbe1->SetColor(area.BrushColor);
    Farbe2->SetColor(area.AuxColor2);
    // Setting the slider also updates the angle field through the valueChanged connection.
    Drehrichtung->setValue(TrackBarDegrees(area.Nordrichtung));
}

void TFlaecheRepDialogFrame::InitForRep(QWidget* parent, TBaseFrame* ownerFrame, MBaseRep* rep, int frameId,
                                        TBaseFrameFactory* factory)
{
    // The base binds the representation to Rep, which the casts below read.
    TBaseRepDialogFrame::InitForRep(parent, ownerFrame, rep, frameId, factory);
    // The dialog's tab says what is edited; the form needs the full height.
    if (auto* blocked = dynamic_cast<MSperrFlaecheRep*>(Rep)) {
        ShowArea(*blocked);
        AbstandAussen->setText(Decimal(blocked->Aussenabstand));
        AbstandInnen->setText(Decimal(blocked->Innenabstand));
    } else if (auto* roof = dynamic_cast<MStandardFlaecheRep*>(Rep)) {
        ShowArea(*roof);
        // A roof area has no keep-out distances: the fields would be ignored.
        AbstandAussen->setEnabled(false);
        AbstandInnen->setEnabled(false);
    }
}

TFlaecheRepDialogFrame::ShapeInput TFlaecheRepDialogFrame::ReadShape() const
{
    // Starts as the rectangle with no optional dimensions set.
    ShapeInput shape;
    const int page = Formen->currentIndex();
    // Only the active page is read; the dimensions on the other pages are ignored.
    if (page == PageTrapez) {
        shape.Form = MStandardFlaecheRep::FormTrapez;
        shape.Laenge1 = EditToFloat(TrapezLaenge1);
        shape.Breite1 = EditToFloat(TrapezBreite1);
        shape.Laenge2 = EditToFloat(TrapezLaenge2);
        shape.Laenge3 = EditToFloat(TrapezLaenge3);
    } else if (page == PageLForm) {
        shape.Form = MStandardFlaecheRep::FormLForm;
        shape.Laenge1 = EditToFloat(LFormLaenge1);
        shape.Breite1 = EditToFloat(LFormBreite1);
        shape.Laenge2 = EditToFloat(LFormLaenge2);
        shape.Breite2 = EditToFloat(LFormBreite2);
    } else {
        shape.Laenge1 = EditToFloat(RechteckLaenge1);
        shape.Breite1 = EditToFloat(RechteckBreite1);
    }
    return shape;
}

template <class Area> void TFlaecheRepDialogFrame::ApplyToArea(Area& area) const
{
    // Shared by both area types; distances are handled by the caller because only blocked areas
    // have them.
    area.Name1 = Name1->text();
    area.BrushColor = Farbe1->Color();
    area.AuxColor2 = Farbe2->Color();
    // Nordrichtung is kept in degrees and Rotation in radians: a slider at 90 gives Nordrichtung
    // 90 and Rotation π/2 ≈ 1.5708.
    area.Nordrichtung = Drehrichtung->value();
    area.Rotation = Drehrichtung->value() * std::numbers::pi / 180.0;
    const ShapeInput shape = ReadShape();
    area.Laenge1 = shape.Laenge1;
    area.Breite1 = shape.Breite1;
    // value_or keeps what the active page does not ask for. The rectangle page leaves Laenge2,
    // Breite2 and Laenge3 as they were.
    area.Laenge2 = shape.Laenge2.value_or(area.Laenge2);
    area.Breite2 = shape.Breite2.value_or(area.Breite2);
    area.Laenge3 = shape.Laenge3.value_or(area.Laenge3);
    // The size follows the first length and width, e.g. 8 by 6 for the default rectangle.
    area.XSize = shape.Laenge1;
    area.YSize = shape.Breite1;
    // Runs last, so the outline is built from every dimension just stored, with the form of the
    // active page.
    area.BuildShape(shape.Form);
}

void TFlaecheRepDialogFrame::ApplyChanges()
{
    if (auto* blocked = dynamic_cast<MSperrFlaecheRep*>(Rep)) {
        // Distances are written before the shared fields; they are not inputs to ApplyToArea.
        blocked->Aussenabstand = EditToFloat(AbstandAussen);
        blocked->Innenabstand = EditToFloat(AbstandInnen);
        ApplyToArea(*blocked);
    } else if (auto* roof = dynamic_cast<MStandardFlaecheRep*>(Rep)) {
        ApplyToArea(*roof);
    } else {
        // Nothing was changed, so the blocked-module check is skipped too.
        return;
    }
    // Runs after either kind of area has changed, over the list that owns the edited
    // representation.
    MSperrFlaecheRep::RecheckBlockedModules(Rep->OwnerList);
}

void TFlaecheRepDialogFrame::BitBtnFarbe1Click()
{
    // ChooseColor gets the current colour in and hands the chosen one back; the swatch changes
    // only when it returns true.
    int colour = Farbe1->Color();
    if (MDialogs::Instance().ChooseColor(colour))
        Farbe1->SetColor(colour);
}

void TFlaecheRepDialogFrame::BitBtnFarbe2Click()
{
    int colour = Farbe2->Color();
    if (MDialogs::Instance().ChooseColor(colour))
        Farbe2->SetColor(colour);
    // The inner colour button applies the whole form and refreshes the owner frame even when the
    // dialog is cancelled; the outer colour button only updates its swatch.
    ApplyChanges();
    if (OwnerFrame())
        OwnerFrame()->RefreshView();
}
