#pragma once
// Frame 1630, the roof planner: it takes one roof side of the house module's house, lets the user
// pick a roof covering and one of four PV modules, lays the largest module raster inside the
// roof's edge margin, counts the modules and shows the plant power in kWp (doubled for a second,
// identical roof side). The plan is drawn and edited in an embedded 2D plant frame and rebuilt on
// every refresh; only the user's choices are stored (section "Dachplanung2DFrame").

#include "graphics/MPlanChangeListener.h"
#include "shell/MRoofPlannerContract.h"
#include "shell/TBaseFrame.h"

#include <QImage>
#include <QString>
#include <memory>
#include <utility>

class MGruppeRep;
class MHouseFrameContract;
class MObjTypeManager;
class MStandardFlaecheRep;
class TAnlagePlanung2DFrame;
class TDachplanung2DForm;

class TDachplanung2DFrame : public TBaseFrame, public MRoofPlannerContract, public MPlanChangeListener {
    Q_OBJECT
public:
    // The roof side used when there is no house module: 12 m along the eaves, 8 m slope.
    static constexpr double DefaultEaveLength = 12.0;
    static constexpr double DefaultSlopeLength = 8.0;
    // The margin kept free along the roof's edges, m.
    static constexpr double RoofMargin = 0.5;

    explicit TDachplanung2DFrame(QWidget* owner);
    ~TDachplanung2DFrame() override;

    void InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory) override;
    void BeforeDestroy() override;
    void FrameActivated() override;
    void FrameResized() override;
    // Rebuilds the roof and the raster from the house and the choices, counts, shows the results.
    void RefreshView() override;

    // MRoofPlannerContract.
    void FollowHouse() override;
    int GetModuleCount() const override;
    double GetModulePower() const override { return ModulePower; }
    double GetInstalledPower() const override;
    bool ModulesOnTwoSides() const override;
    void RenderPlanImage(bool showModules) override;
    const QImage& PlanImage() const override;
    const QString& ModuleName() const override { return ModuleNameText; }
    const QString& ManufacturerName() const override { return Manufacturer; }
    const QString& ManufacturerLink() const override { return ManufacturerAddress; }
    int ManufacturerLogoTag() const override { return LogoTag; }
    double ModuleWidth() const override { return ModuleW; }
    double ModuleHeight() const override { return ModuleH; }
    const QImage& ModulePicture() const override;
    MImageControl* PrintLogo() override;

    // MPlanChangeListener: the user moved, deleted or changed a part of the plan; the results
    // follow at once, without rebuilding the plan over the user's change.
    void PlanChanged() override;

    void LoadSettings();
    void SaveSettings();
    void SelectRoofCovering(int index);
    void SelectModule(int index);
    void AddRoofCoveringItem();
    void AddModuleItem();

    // Handlers.
    void ButtonDachClick();
    void ButtonSolarClick();
    void ButtonHintergrundClick();
    void PanelPVModulClick(int index);
    // "&Haus 3D", "&PV-Ertrag": the factory shows that module.
    void ShowModule(int frameId);

    // State other parts and the tests read.
    const TDachplanung2DForm& Form() const { return *Ui; }
    TAnlagePlanung2DFrame* PlantFrame() const { return Plant; }
    MStandardFlaecheRep* RoofArea() const { return Roof; }
    MGruppeRep* ModuleGroup() const { return Group; }
    int DacheindeckungNummer() const { return CoveringNumber; }
    int ModulNummer() const { return ModuleNumber; }
    const QString& RoofCoveringName() const { return CoveringName; }

private:
    struct StoredTables;

    void ConnectControls();
    void CreatePlan();
    void FillTables();
    void FindHouse();
    // The roof side of the house (or the default side): eaves length, slope depth.
    std::pair<double, double> RoofSize() const;
    void ShapeRoof(double a, double b);
    // The roof area takes the covering's picture and tile sizes, when the covering has a picture.
    void CoverRoof();
    void SizeRaster(double a, double b);
    void FitPlanView();
    void ShowResults(double a, double b);
    void ShowModulePreview();
    void ChangeHouseColour(bool roof);

    std::unique_ptr<TDachplanung2DForm> Ui;
    std::unique_ptr<MObjTypeManager> CatalogueTypes;
    TAnlagePlanung2DFrame* Plant = nullptr;
    MStandardFlaecheRep* Roof = nullptr;
    MGruppeRep* Group = nullptr;
    TBaseFrame* PaperHouseFrame = nullptr;
    MHouseFrameContract* House = nullptr; // the same frame, as the house it offers
    bool Initialised = false;
    std::pair<double, double> LaidOutRoof{0.0, 0.0}; // the roof side of the last refresh
    int PrintScaleFactor = 10;

    int CoveringNumber = 0;
    QString CoveringName;
    double CoveringTileWidth = 0.0;
    double CoveringTileHeight = 0.0;
    double CoveringOverlapX = 0.0;
    double CoveringOverlapY = 0.0;

    int ModuleNumber = 0;
    double ModuleW = 0.0;
    double ModuleH = 0.0;
    double ModulePower = 200.0;
    QString ModuleNameText;
    QString Manufacturer;
    QString ManufacturerAddress;
    int LogoTag = -1;
};
