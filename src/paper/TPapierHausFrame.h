#pragma once
// Frame 1600, the house module: the user enters a house with a gable roof (dimensions, overhangs,
// pitch, colours, doors, windows, wall structure) and sees it as the unfolded cut-and-fold net
// and as a rotatable 3D preview. Every input is kept in the settings section "PapierHaus". The
// roof planner reads the roof size and the roof and module colours through MHouseFrameContract.

#include "common/PageFormats.h"
#include "paper/PapierHausValues.h"
#include "paper/PaperHouseParameters.h"
#include "shell/MHouseFrameContract.h"
#include "shell/TBaseFrame.h"

#include <QImage>
#include <QSize>
#include <optional>
#include <QString>
#include <array>
#include <memory>

class MCanvas;
class MGebaeudeRep;
class MVirtualView;
class TGraphic3DFrame;
class TInterfaceFrame;
class TPapierHausForm;
struct PlantPrintData;

class TPapierHausFrame : public TBaseFrame, public MHouseFrameContract {
    Q_OBJECT
public:
    // The net's paint box never grows beyond this (pixels); the largest net the inputs allow fits.
    static constexpr QSize MaxNetExtent{12000, 8000};

    explicit TPapierHausFrame(QWidget* owner);
    ~TPapierHausFrame() override;

    void InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory) override;
    void BeforeDestroy() override;
    void FrameActivated() override;
    void RefreshView() override { PaintBoxHausPaint(); }
    // Datei -> Drucken writes the paper house PDF.
    void Print() override { BitBtnPDFErstellungPapierhausClick(); }
    bool CanPrint() override { return true; }

    // MHouseFrameContract.
    double RoofEaveLength() const override { return ::RoofEaveLength(House); }
    double RoofSlopeLength() const override { return ::RoofSlopeLength(House); }
    int RoofColor() const override;
    void SetRoofColor(int colour) override;
    int SolarColor() const override;
    void SetSolarColor(int colour) override;

    // --- Settings (TPapierHausSettings.cpp): the section "PapierHaus", walked through its tables.
    // A load sets what the store holds; a save writes every value in the tables' order and ends
    // at a failing write.
    void LoadHouseSettings();
    void SaveHouseSettings();

    // --- Handlers.
    // The five dimension fields: take their numbers (the last valid one of each),
    // recompute the roof lengths and their labels, repaint.
    void EditHausLaengeChange();
    void TrackBarElevationChange();
    // The pitch edit: a typed whole number 0 .. 60 moves the slider.
    void EditElevationFinished();
    void TrackBarMasstabChange();
    void SpeedButtonZusaetzlichClick();
    void ComboBoxWaendeClick();
    void PageControlPapierHausChange();
    void ColourButtonClick(PapierHaus::Colour colour);
    void WallPictureButtonClick(int wall);
    void PresetButtonClick(int index);
    void ButtonZurDachplanungClick();
    // "   PDF-Ausgabe ": WritePaperHousePdf under the wait cursor.
    void BitBtnPDFErstellungPapierhausClick();
    // --- The paper house PDF (TPapierHausPdf.cpp): the net, the roof sheet and the planned plant
    // in a numbered file of the temporary folder, opened for the user.
    void WritePaperHousePdf();
    // Repaint: the net with its background, then a new building for the preview and its view.
    void PaintBoxHausPaint();
    void RebuildBuilding();
    void UpdatePreview3D();
    void ComputePageSize();

    // --- State other parts read.
    const TPapierHausForm& Form() const { return *Ui; }
    TGraphic3DFrame* Preview() const { return Preview3D; }
    MGebaeudeRep* Building() const { return PreviewBuilding; }
    // Every value the net, the preview and the printout are drawn from, as the controls show them.
    PaperHouseParameters NetParameters() const;
    double HouseLength() const { return House.Hauslaenge; }
    double HouseWidth() const { return House.Hausbreite; }
    double HouseHeight() const { return House.Haushoehe; }
    int Pitch() const { return House.DachNeigung; }
    double PaperMmPerMetre() const { return ::PaperMmPerMetre(Scale()); }
    double ScreenPxPerMm() const { return ScreenPxPerMmValue; }
    double ScreenPxPerMetre() const { return ::ScreenPxPerMetre(Scale(), ScreenPxPerMmValue); }
    int Scale() const;
    double PageWidthMm() const { return PageSize.width(); }
    double PageHeightMm() const { return PageSize.height(); }
    int ColourValue(PapierHaus::Colour colour) const;
    double DetailValue(PapierHaus::Detail detail) const;
    int FlapAngle() const { return House.FlapAngle; }
    int FlapSize() const { return House.FlapSize; }
    int DoorCount(int wall) const;
    int DoorPosition(int wall) const { return House.TuerPosition[static_cast<std::size_t>(wall)]; }
    const QImage& WallTexture() const { return Texture; }
    const QImage& WallPicture(int wall) const { return WallPictures[static_cast<std::size_t>(wall)]; }
    QString WallPictureFile(int wall) const { return WallPictureFiles[static_cast<std::size_t>(wall)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct StoredTables;
    // The controls start with the tables' defaults.
    void ApplyStartValues();

    void ConnectControls();
    void FillPageSizeList();
    // Selects a stored page-size index; the separator shows the base sheet it stands for.
    void SelectPageSize(int index);
    int PageSizeIndex() const;
    void DetailSpinClicked(PapierHaus::Detail detail);
    void DoorCountClicked(int wall);
    void UpdateNetExtent();
    // The background and the net, into the paint box.
    void PaintNet();
    void CreatePreview();
    // The three view settings, fitted to the preview's size.
    void ApplyPreviewView(MVirtualView& view) const;
    void LoadPictures();
    void ApplyColourButtonVisibility();
    void SetColourValue(PapierHaus::Colour colour, int value);
    void DrawNet(MCanvas& canvas);
    bool Is3DTabActive() const;
    // The plant of the roof planner, brought up to date with the house; none without a planner.
    std::optional<PlantPrintData> PlantForPrint(const TInterfaceFrame& resources, const PaperHouseParameters& house,
                                                const QSizeF& pageMm) const;

    std::unique_ptr<TPapierHausForm> Ui;
    TGraphic3DFrame* Preview3D = nullptr;
    MGebaeudeRep* PreviewBuilding = nullptr;
    bool Initialised = false;

    MPageFamily Family = MPageFamily::European;
    bool Portrait = false;
    QSizeF PageSize;
    // The values the handlers keep: dimensions, pitch, flaps, details, door positions, colours.
    // The values that live in controls (door counts, apex, scale, wall switches) are added by
    // NetParameters, the one place that reads them.
    PaperHouseParameters House;
    double ScreenPxPerMmValue = ScreenPxPerMmDetailsClosed;
    std::array<QString, PapierHaus::WallCount> WallPictureFiles;
    std::array<QImage, PapierHaus::WallCount> WallPictures;
    std::array<QString, PapierHaus::PhotoCount> PhotoFiles; // stored and written back; nothing shows them
    QImage Texture;
};
