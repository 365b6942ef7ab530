// The program as a user drives it once through everything, for the peak-memory measure of
// bench/memory.sh: the main window is shown, every module is opened with every page of its page
// controls shown and painted, each kind of PDF is written once (paper house, self-consumption
// hand-out, image library, frame list, a letter), and the window is closed through its normal
// close path.
// Runs against the user's settings store of the environment it is started in; the script gives
// it a private HOME. PDFs are written but never opened in a viewer.

#include "addresses/TAdressFrame.h"
#include "addresses/TAnschreibenDialog.h"
#include "addresses/TBranchenbuchFrame.h"
#include "app/MGuardedApplication.h"
#include "app/TFrameFactory.h"
#include "app/TMainForm1.h"
#include "platform/MShell.h"
#include "resources/TInterfaceFrame.h"
#include "shell/FrameIds.h"
#include "shell/TBaseFrame.h"

#include <QFile>
#include <QScreen>
#include <QTabWidget>
#include <QUrl>
#include <cstdio>

namespace {
// The process's peak resident memory so far (VmHWM), printed after each step so that a budget
// overrun names its step.
void ReportPeak(const char* step)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            std::printf("MemoryDriver: %-28s peak %6.1f MB\n", step, line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024);
}

void Settle()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

// Every page of every page control of the frame, each shown and painted once.
void VisitPages(QWidget* frame)
{
    for (QTabWidget* pages : frame->findChildren<QTabWidget*>()) {
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            Settle();
        }
    }
}
} // namespace

int main(int argc, char** argv)
{
    MGuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrino"));
    QApplication::setOrganizationName(QStringLiteral("Orbelk"));
    MShell::ReplaceUrlOpener([](const QUrl&) { return true; });

    TMainForm1 mainForm;
    mainForm.setGeometry(mainForm.screen()->availableGeometry());
    mainForm.showMaximized();
    Settle();
    ReportPeak("start page shown");
    TFrameFactory* factory = mainForm.FrameFactory();
    if (!factory || !mainForm.InterfaceFrame()) {
        std::fprintf(stderr, "MemoryDriver: the main window did not start\n");
        return 1;
    }
    const int modules[] = {OverviewFrameId, KremontaProduktFrameId, PaperHouseFrameId, RoofPlannerFrameId,
                           YieldFrameId,    SelfConsumptionFrameId, HelpFrameId};
    for (int frameId : modules) {
        factory->ShowFrame(frameId);
        Settle();
        VisitPages(factory->FindFrame(frameId));
        ReportPeak(qPrintable(factory->FindFrame(frameId)->objectName()));
    }
    ShowSolarAddresses(*factory);
    Settle();
    for (int frameId : {TradeDirectoryFrameId, AddressBookFrameId, AddressMapFrameId}) {
        factory->ShowFrame(frameId);
        Settle();
        VisitPages(factory->FindFrame(frameId));
    }
    ReportPeak("Solaradressen");

    int written = 0;
    QObject::connect(mainForm.InterfaceFrame(), &TInterfaceFrame::PdfWritten, [&written] { ++written; });
    for (int frameId : {PaperHouseFrameId, SelfConsumptionFrameId}) {
        factory->ShowFrame(frameId);
        factory->FindFrame(frameId)->Print();
        Settle();
        ReportPeak(qPrintable(QStringLiteral("PDF of ") + factory->FindFrame(frameId)->objectName()));
    }
    mainForm.InterfaceFrame()->ImageDump();
    ReportPeak("PDF of the image library");
    factory->FindFrame(OverviewFrameId)->PdfDump();
    Settle();
    ReportPeak("PDF of the frame list");
    {
        // A letter to the first company of the directory, from the address book's sender.
        auto* addressBook = static_cast<TAdressFrame*>(factory->FindFrame(AddressBookFrameId));
        const auto* directory = static_cast<TBranchenbuchFrame*>(factory->FindFrame(TradeDirectoryFrameId));
        const auto& companies = directory->GetEntryList();
        TAnschreibenDialog letter(&mainForm);
        letter.SetupLetter(addressBook->GetSenderAddress(), companies.value(0), addressBook, mainForm.InterfaceFrame());
        letter.WriteLetterPdf();
    }
    Settle();
    ReportPeak("PDF of a letter");
    const int opened = factory->FrameCount();
    mainForm.close();
    std::printf("MemoryDriver: %d frames opened, %d PDFs written\n", opened, written);
    return written == 5 ? 0 : 1;
}
