/*
 * Builds the property form of a module group as four group boxes on the main panel and moves
 * values between its controls and an MGruppeRep. NumberBindings pairs each number edit with an int
 * or double field of the group and a display pattern. InitForRep and ApplyChanges both walk that
 * list, in form order, instead of handling each edit by name. The constructor must create every
 * control before either runs, because both dereference the member pointers the Build methods fill.
 * ApplyChanges writes everything back, then rebuilds the group's modules.
 */
#include "plant/TGruppeRepDialogFrame.h"

#include "common/CommonFunctions.h"
#include "plant/MGruppeRep.h"
#include "plant/PropertyFormRows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <variant>

namespace {
const QString Metre = QStringLiteral("m");
const QString Degree = QStringLiteral("°");
} // namespace

// The alternative held in Field decides both the parse (ParseInteger or ParseFloat in Assign) and
// which member pointer is dereferenced. Pattern is read as Latin-1 and handed to Format.
struct TGruppeRepDialogFrame::NumberBinding {
    QLineEdit* Edit;
    std::variant<int MGruppeRep::*, double MGruppeRep::*> Field;
    const char* Pattern;
    // For a count that must be at least 1: the message that refuses a smaller one.
    QString BelowOne = QString();
};

TGruppeRepDialogFrame::TGruppeRepDialogFrame(QWidget* owner)
    : TBaseRepDialogFrame(owner)
{
    setObjectName(QStringLiteral("GruppeRepDialogFrame"));
    auto* layout = new QGridLayout(PanelMain());
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addWidget(BuildGroupBox(), 0, 0);
    layout->addWidget(BuildRasterBox(), 0, 1);
    layout->addWidget(BuildElevationBox(), 1, 0);
    layout->addWidget(BuildGapBox(), 1, 1);
    // Row 2 holds no box; giving it all the stretch keeps both rows of boxes at their natural
    // height at the top of the panel.
    layout->setRowStretch(2, 1);
}

QWidget* TGruppeRepDialogFrame::BuildGroupBox()
{
    // NewPropertyGroup fills grid as an out parameter; every AddPropertyRow below dereferences it.
    QGridLayout* grid = nullptr;
    QGroupBox* box = NewPropertyGroup(PanelMain(), QStringLiteral("Modulgruppe"), grid);
    Name1 = NewTextEdit(box, "EditName1");
    RasterTyp = new QComboBox(box);
    RasterTyp->setObjectName(QStringLiteral("ComboBoxRasterTyp"));
    // Item index = RasterTyp: 0 none, 1 growing, 2 alternating row offset.
    RasterTyp->addItems({QStringLiteral("Kein Versatz"), QStringLiteral("Wachsender Versatz"),
                         QStringLiteral("Wechselnder Versatz")});
    XVersatz = NewNumberEdit(box, "EditXVersatz");
    AddPropertyRow(*grid, 0, QStringLiteral("Name:"), Name1);
    AddPropertyRow(*grid, 1, QStringLiteral("Rastertyp:"), RasterTyp);
    AddPropertyRow(*grid, 2, QStringLiteral("Reiheneinrückung:"), XVersatz, Metre);
    grid->setRowStretch(3, 1);
    return box;
}

QWidget* TGruppeRepDialogFrame::BuildRasterBox()
{
    QGridLayout* grid = nullptr;
    QGroupBox* box = NewPropertyGroup(PanelMain(), QStringLiteral("Raster"), grid);
    RowCount = NewNumberEdit(box, "EditRowCount");
    ColCount = NewNumberEdit(box, "EditColCount");
    RowDistance = NewNumberEdit(box, "EditRowDistance");
    ColDistance = NewNumberEdit(box, "EditColDistance");
    AddPropertyRow(*grid, 0, QStringLiteral("Anzahl Reihen:"), RowCount);
    AddPropertyRow(*grid, 1, QStringLiteral("Anzahl Spalten:"), ColCount);
    AddPropertyRow(*grid, 2, QStringLiteral("Abstand Reihen:"), RowDistance, Metre);
    AddPropertyRow(*grid, 3, QStringLiteral("Abstand nebeneinander:"), ColDistance, Metre);
    return box;
}

QWidget* TGruppeRepDialogFrame::BuildElevationBox()
{
    QGridLayout* grid = nullptr;
    QGroupBox* box = NewPropertyGroup(PanelMain(), QStringLiteral("Aufständerung"), grid);
    RowElevationAngle = NewNumberEdit(box, "EditRowElevationAngle");
    ColElevationAngle = NewNumberEdit(box, "EditColElevationAngle");
    AddPropertyRow(*grid, 0, QStringLiteral("Aufständerung reihenweise"), RowElevationAngle, Degree);
    AddPropertyRow(*grid, 1, QStringLiteral("Aufständerung spaltenweise:"), ColElevationAngle, Degree);
    grid->setRowStretch(2, 1);
    return box;
}

QWidget* TGruppeRepDialogFrame::BuildGapBox()
{
    QGridLayout* grid = nullptr;
    QGroupBox* box = NewPropertyGroup(PanelMain(), QStringLiteral("Spaltenlücken"), grid);
    ColCountAnfang = NewNumberEdit(box, "EditColCountAnfang");
    ColcountPeriode = NewNumberEdit(box, "EditColcountPeriode");
    ColPeriodeAbstand = NewNumberEdit(box, "EditColPeriodeAbstand");
    AddPropertyRow(*grid, 0, QStringLiteral("Erste Spalten:"), ColCountAnfang);
    AddPropertyRow(*grid, 1, QStringLiteral("Anzahl Spalten:"), ColcountPeriode);
    AddPropertyRow(*grid, 2, QStringLiteral("Abstand Spalten:"), ColPeriodeAbstand, Metre);
    auto* hint = new QLabel(QStringLiteral("Nach den ersten Spalten und danach nach je „Anzahl Spalten“ "
                                           "Spalten bleibt eine Lücke der angegebenen Breite frei."),
                            box);
    hint->setObjectName(QStringLiteral("LabelSpaltenluecken"));
    hint->setWordWrap(true);
    // The hint sits in row 3, starting at column 0, one row high and four columns wide, so its
    // wrapped text spans the whole box.
    grid->addWidget(hint, 3, 0, 1, 4);
    return box;
}

std::vector<TGruppeRepDialogFrame::NumberBinding> TGruppeRepDialogFrame::NumberBindings() const
{
    // The order here is the order Assign runs in ApplyChanges. When a conversion fails partway,
    // the fields listed before it have already been written and the later ones have not.
    return {
        {XVersatz, &MGruppeRep::XVersatz, "%2.2f"},
        {RowCount, &MGruppeRep::RowCount, "%d"},
        {ColCount, &MGruppeRep::ColCount, "%d"},
        {RowDistance, &MGruppeRep::RowDistance, "%2.2f"},
        {ColDistance, &MGruppeRep::ColDistance, "%2.2f"},
        {RowElevationAngle, &MGruppeRep::RowElevationAngle, "%2.1f"},
        {ColElevationAngle, &MGruppeRep::ColElevationAngle, "%2.1f"},
        {ColCountAnfang, &MGruppeRep::ColCountAnfang, "%d"},
        // The raster divides by this count: zero or less would leave no period at all.
        {ColcountPeriode, &MGruppeRep::ColCountPeriode, "%d",
         QStringLiteral("Die Anzahl Spalten zwischen zwei Spaltenlücken muss mindestens 1 sein.")},
        {ColPeriodeAbstand, &MGruppeRep::ColPeriodeAbstand, "%2.2f"},
    };
}

void TGruppeRepDialogFrame::InitForRep(QWidget* parent, TBaseFrame* ownerFrame, MBaseRep* rep, int frameId,
                                       TBaseFrameFactory* factory)
{
    TBaseRepDialogFrame::InitForRep(parent, ownerFrame, rep, frameId, factory);
    // The dialog's tab says what is edited; the form needs no empty strip above it.
    const auto* group = dynamic_cast<const MGruppeRep*>(Rep);
    // A rep that is not a group leaves the controls as the constructor made them.
    if (!group)
        return;
    Name1->setText(group->Name1);
    RasterTyp->setCurrentIndex(group->RasterTyp);
    // std::get_if returns null for the double alternative, so the else branch reads the double
    // member.
    for (const NumberBinding& binding : NumberBindings()) {
        const QString pattern = QString::fromLatin1(binding.Pattern);
        if (const auto* count = std::get_if<int MGruppeRep::*>(&binding.Field))
            binding.Edit->setText(Format(pattern, {group->*(*count)}));
        else
            binding.Edit->setText(Format(pattern, {group->*std::get<double MGruppeRep::*>(binding.Field)}));
    }
}

void TGruppeRepDialogFrame::Assign(const NumberBinding& binding, MGruppeRep& group)
{
    const QString text = binding.Edit->text();
    if (const auto* count = std::get_if<int MGruppeRep::*>(&binding.Field)) {
        const int value = ParseInteger(text);
        // Only a binding with a non-empty BelowOne is range-checked, and the check comes before
        // the store, so a refused count leaves the field unchanged. Example: "0" for
        // ColcountPeriode throws. "0" for ColCountAnfang is stored as 0.
        if (!binding.BelowOne.isEmpty() && value < 1)
            throw EConvertError(binding.BelowOne);
        group.*(*count) = value;
    } else {
        group.*std::get<double MGruppeRep::*>(binding.Field) = ParseFloat(text);
    }
}

void TGruppeRepDialogFrame::ApplyChanges()
{
    auto* group = dynamic_cast<MGruppeRep*>(Rep);
    if (!group)
        return;
    group->Name1 = Name1->text();
    group->RasterTyp = RasterTyp->currentIndex();
    for (const NumberBinding& binding : NumberBindings())
        Assign(binding, *group);
    // This line is reached only after every Assign succeeded, because an exception leaves the loop
    // first. The old modules are therefore freed only when the whole form converted, and new ones
    // are generated from the values just stored.
    group->Reps.FreeAll();
    group->GenerateModules();
    group->Reevaluate();
}
