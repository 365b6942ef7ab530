#pragma once
// What the roof planner offers the other modules: the plant it laid out on the roof (module
// count, module power, plant power in kWp, whether a second roof side is counted), the data of
// the selected module and its maker, and a picture of the plan for printouts. The yield calculation and the paper house find the planner through
// the factory and talk to it only through this contract.

class MImageControl;
class QImage;
class QString;

#include "shell/FrameIds.h" // RoofPlannerFrameId finds the roof planner

class MRoofPlannerContract {
public:
    virtual ~MRoofPlannerContract() = default;

    // Brings the plan up to date when the house's roof side changed since the planner last laid
    // it out (it does so only when shown or used); call it before reading the results below.
    virtual void FollowHouse() = 0;

    // Modules inside the roof's margin and clear of blocked areas; doubled for two roof sides.
    virtual int GetModuleCount() const = 0;
    // Rated power of the selected module, Wp.
    virtual double GetModulePower() const = 0;
    // GetModuleCount() x GetModulePower() / 1000, kWp, not rounded.
    virtual double GetInstalledPower() const = 0;
    // Whether the modules are laid on two identical roof sides.
    virtual bool ModulesOnTwoSides() const = 0;
    // Renders the roof side with or without its modules into the print picture.
    virtual void RenderPlanImage(bool showModules) = 0;
    virtual const QImage& PlanImage() const = 0;

    // The selected module and its maker, for the printed data sheet.
    virtual const QString& ModuleName() const = 0;
    virtual const QString& ManufacturerName() const = 0;
    virtual const QString& ManufacturerLink() const = 0;
    // The maker's logo number in the image library's company list; -1 when there is none.
    virtual int ManufacturerLogoTag() const = 0;
    // Module size in metres: width across, length (height) along the slope.
    virtual double ModuleWidth() const = 0;
    virtual double ModuleHeight() const = 0;
    // The picture of the selected module; null when it has none.
    virtual const QImage& ModulePicture() const = 0;
    // The picture control a printout fills with the maker's logo (TInterfaceFrame::AssignImage).
    virtual MImageControl* PrintLogo() = 0;
};
