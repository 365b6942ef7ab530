#pragma once
// The property frame of roof areas and blocked areas: the shape on one of three pages
// ("Rechteck", "Trapez", "L-Form", each with a sketch), the distances of a blocked area, the
// name, the outer and inner colour and the rotation. Numbers are read leniently: a text that is
// not a number counts as 0, so applying never fails (a degenerate area is the visible result).

#include "graphics/TBaseRepDialogFrame.h"

class MColorSwatch;
class MUpDown;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QWidget;

class TFlaecheRepDialogFrame : public TBaseRepDialogFrame {
    Q_OBJECT
public:
    explicit TFlaecheRepDialogFrame(QWidget* owner = nullptr);

    // The base binding, then the controls from a roof or blocked area (other representations
    // leave the form texts). The L-shape edits always keep their form texts.
    void InitForRep(QWidget* parent, TBaseFrame* ownerFrame, MBaseRep* rep, int frameId,
                    TBaseFrameFactory* factory) override;
    // Name, colours, distances (blocked areas only), rotation and the shape of the active page
    // into the area, rebuilt; then the blocked modules of the area's list are re-checked.
    void ApplyChanges() override;

    // "Farbe außen": the colour dialog for ShapeFarbe1.
    void BitBtnFarbe1Click();
    // "Farbe innen": the colour dialog for ShapeFarbe2, then, chosen or not, the changes are
    // applied and the owner frame redraws.
    void BitBtnFarbe2Click();

    QTabWidget* PageControlFormen() const { return Formen; }
    QWidget* TabSheetRechteck() const { return Rechteck; }
    QWidget* TabSheetTrapez() const { return Trapez; }
    QWidget* TabSheetLForm() const { return LForm; }
    QLineEdit* EditRechteckLaenge1() const { return RechteckLaenge1; }
    QLineEdit* EditRechteckBreite1() const { return RechteckBreite1; }
    QLineEdit* EditTrapezLaenge1() const { return TrapezLaenge1; }
    QLineEdit* EditTrapezBreite1() const { return TrapezBreite1; }
    QLineEdit* EditTrapezLaenge2() const { return TrapezLaenge2; }
    QLineEdit* EditTrapezLaenge3() const { return TrapezLaenge3; }
    QLineEdit* EditLFormLaenge1() const { return LFormLaenge1; }
    QLineEdit* EditLFormBreite1() const { return LFormBreite1; }
    QLineEdit* EditLFormLaenge2() const { return LFormLaenge2; }
    QLineEdit* EditLFormBreite2() const { return LFormBreite2; }
    QLineEdit* EditAbstandInnen() const { return AbstandInnen; }
    QLineEdit* EditAbstandAussen() const { return AbstandAussen; }
    QLineEdit* EditName1() const { return Name1; }
    MColorSwatch* ShapeFarbe1() const { return Farbe1; }
    MColorSwatch* ShapeFarbe2() const { return Farbe2; }
    QPushButton* BitBtnFarbe1() const { return Farbe1Button; }
    QPushButton* BitBtnFarbe2() const { return Farbe2Button; }
    QSlider* TrackBarFlaecheDrehrichtung() const { return Drehrichtung; }
    QLineEdit* EditDrehwinkel() const { return Drehwinkel; }
    MUpDown* UpDownDrehwinkel() const { return DrehwinkelUpDown; }

    // An angle in degrees rounded to whole degrees and brought into -180 .. 180, the range of
    // the track bar (270 is the same rotation as -90).
    static int TrackBarDegrees(double degrees);

private:
    // The shape as the active page describes it (the dimensions it does not ask for are unset).
    struct ShapeInput;
    ShapeInput ReadShape() const;
    template <class Area> void ShowArea(const Area& area);
    template <class Area> void ApplyToArea(Area& area) const;

    QWidget* BuildShapeGroup();
    QWidget* BuildNameGroup();
    QWidget* BuildColourGroup();
    QWidget* BuildRotationGroup();

    QTabWidget* Formen = nullptr;
    QWidget* Rechteck = nullptr;
    QWidget* Trapez = nullptr;
    QWidget* LForm = nullptr;
    QLineEdit* RechteckLaenge1 = nullptr;
    QLineEdit* RechteckBreite1 = nullptr;
    QLineEdit* TrapezLaenge1 = nullptr;
    QLineEdit* TrapezBreite1 = nullptr;
    QLineEdit* TrapezLaenge2 = nullptr;
    QLineEdit* TrapezLaenge3 = nullptr;
    QLineEdit* LFormLaenge1 = nullptr;
    QLineEdit* LFormBreite1 = nullptr;
    QLineEdit* LFormLaenge2 = nullptr;
    QLineEdit* LFormBreite2 = nullptr;
    QLineEdit* AbstandInnen = nullptr;
    QLineEdit* AbstandAussen = nullptr;
    QLineEdit* Name1 = nullptr;
    MColorSwatch* Farbe1 = nullptr;
    MColorSwatch* Farbe2 = nullptr;
    QPushButton* Farbe1Button = nullptr;
    QPushButton* Farbe2Button = nullptr;
    QSlider* Drehrichtung = nullptr;
    QLineEdit* Drehwinkel = nullptr;
    MUpDown* DrehwinkelUpDown = nullptr;
};
