// The house frame's part of the paper house PDF: it gathers the house, the wall pictures, the
// companion logo and the planned plant, and lets DrawPaperHousePages draw the document.

#include "paper/TPapierHausFrame.h"

#include "paper/PaperHousePdf.h"
#include "platform/MImageControl.h"
#include "platform/MWaitCursor.h"
#include "resources/SolarCompanies.h"
#include "resources/TInterfaceFrame.h"
#include "shell/MRoofPlannerContract.h"

namespace {
// The companion product's logo in the image library.
constexpr int CompanionLogoTag = 30;
} // namespace

void TPapierHausFrame::BitBtnPDFErstellungPapierhausClick()
{
    MWaitCursor hourglass;
    repaint();
    WritePaperHousePdf();
}

void TPapierHausFrame::WritePaperHousePdf()
{
    TInterfaceFrame* resources = InterfaceFrame();
    if (!resources)
        return;
    ComputePageSize();
    resources->SetPageSize(PageWidthMm(), PageHeightMm());
    MPdfEngine* pdf = resources->BeginPdf(QString::fromLatin1(PaperHousePdfName));
    if (!pdf)
        return;
    PaperHousePdfContent content;
    content.House = NetParameters();
    content.PageMm = PageSize;
    content.WallPictures = WallPictures;
    if (const MImageEntry* companion = resources->FindImage(CompanionLogoTag))
        content.CompanionLogo = companion->Picture;
    content.Plant = PlantForPrint(*resources, content.House, content.PageMm);
    DrawPaperHousePages(*pdf, content);
    resources->EndPdf();
}

std::optional<PlantPrintData> TPapierHausFrame::PlantForPrint(const TInterfaceFrame& resources,
                                                              const PaperHouseParameters& house,
                                                              const QSizeF& pageMm) const
{
    auto* planner = dynamic_cast<MRoofPlannerContract*>(FindFrame(RoofPlannerFrameId));
    if (!planner)
        return std::nullopt;
    // The planner lays its plan out again only when shown: a house changed since then would
    // otherwise print the modules of the old roof.
    planner->FollowHouse();
    PlantPrintData plant;
    plant.ModuleName = planner->ModuleName();
    plant.MakerName = planner->ManufacturerName();
    plant.MakerLink = planner->ManufacturerLink();
    plant.ModuleWidth = planner->ModuleWidth();
    plant.ModuleLength = planner->ModuleHeight();
    plant.ModulePower = planner->GetModulePower();
    plant.ModuleCount = planner->GetModuleCount();
    plant.InstalledPower = planner->GetInstalledPower();
    plant.ModulePicture = planner->ModulePicture();
    MImageControl* logo = planner->PrintLogo();
    if (planner->ManufacturerLogoTag() >= 0 && logo) {
        const int tag = SolarCompanyLogoTag(planner->ManufacturerLogoTag());
        resources.AssignImage(logo, tag);
        // A tag the library does not hold leaves the control with an earlier maker's logo.
        if (logo->Tag() == tag)
            plant.MakerLogo = logo->Picture();
    }
    // Each rendering is shrunk before the next is made: the planner's are many megabytes each.
    planner->RenderPlanImage(true);
    plant.PlanWithModules = PlanForRoofFace(planner->PlanImage(), house, pageMm, RoofFace::Lower);
    planner->RenderPlanImage(planner->ModulesOnTwoSides());
    plant.PlanUpperFace = PlanForRoofFace(planner->PlanImage(), house, pageMm, RoofFace::Upper);
    return plant;
}
