#pragma once
// The property frame of a module group: name, raster type and row offset, rows and columns with
// their distances, the tilt angles and the periodic column gaps. Applying converts strictly, in
// the order of the form, and regenerates the raster; a text that is not a number stops with the
// conversion message, keeping what was assigned before it and the old modules.

#include "graphics/TBaseRepDialogFrame.h"

#include <vector>

class MGruppeRep;
class QComboBox;
class QLineEdit;

class TGruppeRepDialogFrame : public TBaseRepDialogFrame {
    Q_OBJECT
public:
    explicit TGruppeRepDialogFrame(QWidget* owner = nullptr);

    // The base binding, then every control from the group's field ("%2.2f", "%d", "%2.1f").
    void InitForRep(QWidget* parent, TBaseFrame* ownerFrame, MBaseRep* rep, int frameId,
                    TBaseFrameFactory* factory) override;
    // Name, raster type and every number into the group in the order of the form, then a new
    // raster judged against the areas. Throws EConvertError for a text that is not a number and
    // for fewer than 1 column between column gaps.
    void ApplyChanges() override;

    QLineEdit* EditName1() const { return Name1; }
    QComboBox* ComboBoxRasterTyp() const { return RasterTyp; }
    QLineEdit* EditXVersatz() const { return XVersatz; }
    QLineEdit* EditRowCount() const { return RowCount; }
    QLineEdit* EditColCount() const { return ColCount; }
    QLineEdit* EditRowDistance() const { return RowDistance; }
    QLineEdit* EditColDistance() const { return ColDistance; }
    QLineEdit* EditRowElevationAngle() const { return RowElevationAngle; }
    QLineEdit* EditColElevationAngle() const { return ColElevationAngle; }
    QLineEdit* EditColCountAnfang() const { return ColCountAnfang; }
    QLineEdit* EditColcountPeriode() const { return ColcountPeriode; }
    QLineEdit* EditColPeriodeAbstand() const { return ColPeriodeAbstand; }

private:
    // One number edit bound to a group field: an integer or a decimal with its display pattern.
    struct NumberBinding;
    std::vector<NumberBinding> NumberBindings() const;
    static void Assign(const NumberBinding& binding, MGruppeRep& group);

    QWidget* BuildGroupBox();
    QWidget* BuildRasterBox();
    QWidget* BuildElevationBox();
    QWidget* BuildGapBox();

    QLineEdit* Name1 = nullptr;
    QComboBox* RasterTyp = nullptr;
    QLineEdit* XVersatz = nullptr;
    QLineEdit* RowCount = nullptr;
    QLineEdit* ColCount = nullptr;
    QLineEdit* RowDistance = nullptr;
    QLineEdit* ColDistance = nullptr;
    QLineEdit* RowElevationAngle = nullptr;
    QLineEdit* ColElevationAngle = nullptr;
    QLineEdit* ColCountAnfang = nullptr;
    QLineEdit* ColcountPeriode = nullptr;
    QLineEdit* ColPeriodeAbstand = nullptr;
};
