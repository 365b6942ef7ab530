/*
 * Tests the start page TOverviewFrame inside a small frame factory: its captions and defaults, the
 * buttons and context menu that switch frames or open dialogs, the background picture and colour
 * with their stored settings, the pure layout rule LayoutOverview, the used-frames and module
 * lists, the PDF frame list and the calculator launcher. The OverviewFrame fixture owns the main
 * window, the image library and a TestFactory, and Start builds the page from them. Dialog answers
 * come from the TestDialogs queues, opened addresses are caught by UrlRecorder, and PDF output is
 * captured by MRecordingPdfEngine. Stored settings are read back only after factory.Shutdown,
 * which is when the tests expect them written.
 */
#include "app/Calculator.h"
#include "app/OverviewLayout.h"
#include "app/TInfoDialog1.h"
#include "app/TOverviewFrame.h"
#include "common/Colors.h"
#include "common/MKremontaRegistry.h"
#include "common/WebAddresses.h"
#include "graphics/TBackgroundDlg.h"
#include "platform/MImageControl.h"
#include "platform/MRecordingPdfEngine.h"
#include "platform/MShell.h"
#include "resources/PicturePrefetch.h"
#include "resources/TInterfaceFrame.h"
#include "shell/TBaseFrameFactory.h"
#include "support/TestDialogs.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <gtest/gtest.h>
#include <map>

namespace {
// A module frame with a name and a description and nothing else.
class NamedFrame : public TBaseFrame {
public:
    // Keeps the name so InitFrame can apply it after the base initialisation.
    NamedFrame(QWidget* owner, QString name) : TBaseFrame(owner), m_name(std::move(name)) {}
    void InitFrame(QWidget* parent, TBaseFrame* owner, int id, TBaseFrameFactory* factory) override
    {
        // Base InitFrame runs first. Name and description are then set on top, the description
        // being the name plus " Beschreibung", so list tests can match rows against FrameName and
        // FrameDescription.
        TBaseFrame::InitFrame(parent, owner, id, factory);
        SetFrameName(m_name);
        SetFrameDescription(m_name + " Beschreibung");
    }

private:
    QString m_name;
};

// The overview for 1100, named plain frames for the modules and for 1 ... 20.
class TestFactory : public TBaseFrameFactory {
public:
    // Shutting down on destruction closes the frames even in tests that never call Shutdown
    // themselves.
    ~TestFactory() override { Shutdown(); }
    TBaseFrame* CreateFrame(int frameId) override
    {
        // 1100 is the real overview. The module ids get plain named frames, ids 1 to 20 get "Modul
        // n", and any other id yields no frame.
        if (frameId == 1100)
            return AdoptFrame(new TOverviewFrame(BodyPanel()), frameId);
        static const std::map<int, QString> modules = {
            {1600, "Hausplanung"}, {1610, "PV-Ertragsberechnung"}, {1620, "Eigenverbrauch"},
            {1630, "Anlagenlayout 2D"}, {4400, "Branchenbuch"}, {4450, "Landkarte"}, {6100, "Adressverwaltung"}};
        if (const auto it = modules.find(frameId); it != modules.end())
            return AdoptFrame(new NamedFrame(BodyPanel(), it->second), frameId);
        if (frameId >= 1 && frameId <= 20)
            return AdoptFrame(new NamedFrame(BodyPanel(), QStringLiteral("Modul %1").arg(frameId)), frameId);
        return nullptr;
    }
};

void SendMouse(QWidget* widget, QEvent::Type type)
{
    const QPointF centre = QRectF(widget->rect()).center();
    // Press and double-click report the left button as held. The release reports none.
    QMouseEvent event(type, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Records the addresses that would have been opened.
class UrlRecorder {
public:
    UrlRecorder()
    {
        // Every opened address is appended to Opened and answered true. The replaced opener is
        // kept for the destructor.
        m_previous = MShell::ReplaceUrlOpener([this](const QUrl& url) {
            Opened << url.toString();
            return true;
        });
    }
    // Putting the previous opener back confines the recorder to the scope it is declared in.
    ~UrlRecorder() { MShell::ReplaceUrlOpener(m_previous); }
    QStringList Opened;

private:
    MShell::UrlOpener m_previous;
};

class OverviewFrame : public ::testing::Test {
protected:
    // Starts the program's frames as the main window does; tests that need stored settings
    // write them first.
    void Start()
    {
        // The library is initialised before the factory receives it, since the page looks up its
        // pictures, such as 3140, when shown.
        resources.InitInterface();
        auto* body = new QWidget(&window);
        body->setObjectName("PanelBody");
        window.setCentralWidget(body);
        window.resize(1366, 700);
        window.show();
        factory.Init(&window, &resources);
        // Showing 1100 creates the overview and makes it the first history entry, which the
        // history tests count.
        factory.ShowFrame(1100);
        overview = dynamic_cast<TOverviewFrame*>(factory.FindFrame(1100));
        ASSERT_NE(overview, nullptr);
    }

    QAction* MenuEntry(const QString& text) const
    {
        for (QAction* action : overview->PopupMenuOverview()->actions())
            if (action->text() == text)
                return action;
        // A missing entry is recorded as a failure and nullptr is returned.
        ADD_FAILURE() << "no menu entry " << text.toStdString();
        return nullptr;
    }

    QToolButton* Button(const char* name) const { return overview->findChild<QToolButton*>(name); }

    static int Stored(const char* name)
    {
        MKremontaRegistry store;
        // -1 is the default, so -1 means the key was never written.
        return store.ReadInteger("overview", name, -1);
    }

    // Members are destroyed in reverse order, so the factory shuts down while the window and the
    // library it was given still exist.
    TInterfaceFrame resources;
    QMainWindow window;
    TestFactory factory;
    TOverviewFrame* overview = nullptr;
};
} // namespace

TEST_F(OverviewFrame, FirstStartShowsTheSkyOnTheDefaultColour)
{
    Start();
    EXPECT_EQ(overview->FrameName(), "Übersicht");
    EXPECT_EQ(overview->FrameDescription(), "Übersichtsseite zum Ansteuern der einzelnen Programmteile");
    EXPECT_EQ(overview->BackImageID(), 3140);
    EXPECT_EQ(overview->BackImageLight(), 100);
    // Colours are integers with red in the low byte, as the colour test shows: 255 gives
    // QColor(255, 0, 0). This default goes with the panel colour (184, 191, 228) checked below.
    EXPECT_EQ(overview->BackColor(), 14991288);
    EXPECT_EQ(overview->ImageBackground()->Tag(), 3140);
    EXPECT_EQ(overview->ImageBackground()->Picture(), resources.FindImage(3140)->Picture);
    EXPECT_EQ(overview->ImageBackground()->size(), QSize(800, 600));
    EXPECT_TRUE(overview->ImageBackground()->Stretch());
    EXPECT_EQ(overview->PanelTop()->palette().color(QPalette::Window), QColor(184, 191, 228));
    // The top panel fills the whole page.
    EXPECT_EQ(overview->PanelTop()->geometry(), overview->rect());
    EXPECT_TRUE(overview->PanelLeft()->isHidden());
    EXPECT_TRUE(overview->Controls().ImageMarkierungRessourcen->isHidden());
    EXPECT_FALSE(overview->Controls().ImageMarkierungPVAnlagen->isHidden());
    EXPECT_TRUE(TestDialogs().Messages.empty());
}

TEST_F(OverviewFrame, ButtonsCarryTheirCaptionsAndOpenTheirModules)
{
    Start();
    const struct {
        const char* Name;
        const char* Caption;
        int FrameId;
    } cases[] = {
        {"SpeedButtonHaus3D", "&Haus 3D", 1600},
        {"SpeedButtonPVAnlage", "PV-&Anlage", 1630},
        {"SpeedButtonPVErtrag", "&PV-Ertrag", 1610},
        {"SpeedButtonEigenverbrauch", "&Eigenverbrauch", 1620},
    };
    for (const auto& c : cases) {
        QToolButton* button = Button(c.Name);
        ASSERT_NE(button, nullptr) << c.Name;
        EXPECT_EQ(button->text(), c.Caption);
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor) << c.Name;
        EXPECT_FALSE(button->icon().isNull()) << c.Name;
        button->click();
        ASSERT_NE(factory.CurrentFrame(), nullptr);
        EXPECT_EQ(factory.CurrentFrame()->FrameId(), c.FrameId) << c.Name;
    }
    EXPECT_EQ(Button("SpeedButtonAdressen")->text(), "   &Adressen von Solarfirmen");
    EXPECT_EQ(Button("SpeedButtonSolarkredite")->text(), "&Solarkredite");
    EXPECT_EQ(Button("SpeedButtonGlobalstrahlungskarten")->text(), "Ka&rten");
    EXPECT_EQ(Button("SpeedButtonSonstiges")->text(), "     &Weitere");
    for (const char* hidden : {"SpeedButtonSolarkredite", "SpeedButtonGlobalstrahlungskarten", "SpeedButtonSonstiges"})
        EXPECT_TRUE(Button(hidden)->isHidden()) << hidden;
}

TEST_F(OverviewFrame, TheAddressButtonCreatesTheThreeAddressFramesAndEndsOnTheMap)
{
    Start();
    Button("SpeedButtonAdressen")->click();
    for (int id : {4400, 4450, 6100})
        EXPECT_NE(factory.FindFrame(id), nullptr) << id;
    EXPECT_EQ(factory.CurrentFrame()->FrameId(), 4450);
}

TEST_F(OverviewFrame, TheContextMenuHasFiveEntriesWithSeparatorsBetweenTheLastFour)
{
    Start();
    QStringList entries;
    for (QAction* action : overview->PopupMenuOverview()->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(entries, (QStringList{"Hintergrund&bild...", "Hintergrund&farbe...", "-", "&Taschenrechner", "-",
                                    "FA&Q (Internet)", "-", "Software &Info..."}));
}

TEST_F(OverviewFrame, TheColourDialogSetsThePanelColourAndCancelKeepsIt)
{
    Start();
    // nullopt answers the colour dialog with Cancel, so the colour stays at its default.
    TestDialogs().ColorAnswers.push_back(std::nullopt);
    MenuEntry("Hintergrund&farbe...")->trigger();
    EXPECT_EQ(TestDialogs().ColorDialogsShown, 1);
    EXPECT_EQ(overview->BackColor(), 14991288);

    // An accepted 255 is applied to the panel at once.
    TestDialogs().ColorAnswers.push_back(255);
    MenuEntry("Hintergrund&farbe...")->trigger();
    EXPECT_EQ(overview->BackColor(), 255);
    EXPECT_EQ(overview->PanelTop()->palette().color(QPalette::Window), QColor(255, 0, 0));

    TestDialogs().ColorAnswers.push_back(std::nullopt);
    MenuEntry("Hintergrund&farbe...")->trigger();
    // The last dialog is cancelled and Shutdown then writes the settings, so the stored colour is
    // the accepted 255, not the default.
    factory.Shutdown();
    EXPECT_EQ(Stored("BackColor"), 255);
}

TEST_F(OverviewFrame, ThePictureChosenInTheBackgroundDialogIsShownAndStored)
{
    Start();
    int offeredTag = 0;
    // Runs in place of the modal loop. It shows the chooser, records the tag it preselects, clicks
    // picture 7 and accepts, which the expectations show selects 3170.
    TestDialogs().ModalAnswers.push_back([&offeredTag](QDialog& dialog) {
        auto& chooser = dynamic_cast<TBackgroundDlg&>(dialog);
        chooser.show();
        offeredTag = chooser.GetSelectedTag();
        emit chooser.Image(7)->Clicked();
        return int(QDialog::Accepted);
    });
    MenuEntry("Hintergrund&bild...")->trigger();
    EXPECT_EQ(offeredTag, 3140);
    EXPECT_EQ(overview->BackImageID(), 3170);
    EXPECT_EQ(overview->ImageBackground()->Tag(), 3170);
    EXPECT_EQ(overview->ImageBackground()->Picture(), resources.FindImage(3170)->Picture);
    // The dialog's background mode is what the original stores as brightness.
    EXPECT_EQ(overview->BackImageLight(), 1);

    // Settings are written at Shutdown. The colour never changed, so its default is what is
    // stored.
    factory.Shutdown();
    EXPECT_EQ(Stored("BackImageID"), 3170);
    EXPECT_EQ(Stored("BackImageLight"), 1);
    EXPECT_EQ(Stored("BackColor"), 14991288);
}

// The main window has the page's first pictures decoded while it is being built: the stored
// background and the banners. The page shows those very pictures and the library keeps them.
TEST_F(OverviewFrame, ThePicturesDecodedAheadAreTheStoredOnesAndThePageShowsThem)
{
    {
        // Written before StartPictures and Start, so both read 3170 instead of the default 3140.
        // The inner scope ends the registry object before they run.
        MKremontaRegistry store;
        store.WriteInteger("overview", "BackImageID", 3170);
    }
    const QString background = QStringLiteral(":/library/3170.jpg");
    const QString banner = QStringLiteral(":/banners/MarkierungPVAnlagen.png");
    const QStringList pictures = TOverviewFrame::StartPictures();
    EXPECT_TRUE(pictures.contains(background));
    EXPECT_FALSE(pictures.contains(QStringLiteral(":/library/3140.jpg"))) << "the stored picture, not the default";
    EXPECT_TRUE(pictures.contains(banner));

    // Prefetching comes before Start. The page must take every prefetched picture, and the library
    // must end up holding the same decoded image.
    PicturePrefetch::Start(pictures);
    Start();
    for (const QString& picture : pictures)
        EXPECT_FALSE(PicturePrefetch::Take(picture)) << picture.toStdString() << ": the page took it";
    EXPECT_EQ(overview->ImageBackground()->Tag(), 3170);
    const QImage decoded(background);
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(overview->ImageBackground()->Picture(), decoded);
    EXPECT_EQ(resources.FindImage(3170)->Picture, decoded);
    auto* shownBanner = overview->findChild<MImageControl*>("ImageMarkierungPVAnlagen");
    ASSERT_NE(shownBanner, nullptr);
    EXPECT_EQ(shownBanner->Picture(), QImage(banner));
}

TEST_F(OverviewFrame, ACancelledBackgroundDialogChangesNothing)
{
    Start();
    // A clicked picture changes nothing when the dialog is rejected.
    TestDialogs().ModalAnswers.push_back([](QDialog& dialog) {
        auto& chooser = dynamic_cast<TBackgroundDlg&>(dialog);
        chooser.show();
        emit chooser.Image(2)->Clicked();
        return int(QDialog::Rejected);
    });
    MenuEntry("Hintergrund&bild...")->trigger();
    EXPECT_EQ(TestDialogs().ModalDialogsShown, 1);
    EXPECT_EQ(overview->BackImageID(), 3140);
    EXPECT_EQ(overview->BackImageLight(), 100);
    EXPECT_EQ(overview->ImageBackground()->Tag(), 3140);
}

TEST_F(OverviewFrame, AStoredPictureThatIsNotInTheLibraryLeavesTheBackgroundEmptySilently)
{
    {
        MKremontaRegistry store;
        // 3160 is not in the library. 65280 is pure green with red in the low byte.
        store.WriteInteger("overview", "BackImageID", 3160);
        store.WriteInteger("overview", "BackColor", 65280);
    }
    Start();
    EXPECT_EQ(overview->BackImageID(), 3160);
    EXPECT_TRUE(overview->ImageBackground()->Picture().isNull());
    // The missing picture leaves Tag at 0 while BackImageID keeps 3160, and no message appears.
    EXPECT_EQ(overview->ImageBackground()->Tag(), 0);
    EXPECT_EQ(overview->PanelTop()->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_TRUE(TestDialogs().Messages.empty());
    factory.Shutdown();
    // The unknown id is written back unchanged, not reset to the default.
    EXPECT_EQ(Stored("BackImageID"), 3160);
}

struct LayoutCase {
    // The page size goes in, and the expected top-left corner of each placed control comes out.
    QSize Page;
    QPoint Background, Banner1, Banner2, Banner3, Haus3D, PVAnlage, PVErtrag, Eigenverbrauch, Adressen,
        Solarkredite, Karten, Sonstiges;
};

class OverviewLayoutRule : public ::testing::TestWithParam<LayoutCase> {
protected:
    // Fixed control sizes, so the expected positions can be traced by hand.
    static OverviewSizes Sizes()
    {
        OverviewSizes s;
        s.ImageBackground = {800, 600};
        s.ImageMarkierungPVAnlagen = s.ImageMarkierungListen = s.ImageMarkierungRessourcen = {400, 40};
        s.SpeedButtonHaus3D = s.SpeedButtonPVAnlage = s.SpeedButtonPVErtrag = s.SpeedButtonEigenverbrauch = {160, 104};
        s.SpeedButtonAdressen = {360, 64};
        s.SpeedButtonSolarkredite = s.SpeedButtonGlobalstrahlungskarten = s.SpeedButtonSonstiges = {160, 40};
        s.LabelTavrinoLink = {200, 20};
        return s;
    }
};

// Traced for 1366 x 658: the picture sits at ((1366 - 800) / 2, (658 - 600) / 2) = (283, 29). The
// banners are centred at x (1366 - 400) / 2 = 483, 60 below the picture top, then every 160. Each
// button row starts 41 below its banner's top (89 + 41 = 130), and the Adressen button is centred
// at (1366 - 360) / 2 = 503. On 1001 x 701 the halves 100.5 and 50.5 truncate to 100 and 50. On
// 700 x 500 the picture starts at (-50, -50).
TEST_P(OverviewLayoutRule, CentresPictureAndBannersAndHangsTheButtonsBelow)
{
    const LayoutCase& c = GetParam();
    // LayoutOverview depends only on the page size and the control sizes, so no widget is needed.
    const OverviewGeometry g = LayoutOverview(c.Page.width(), c.Page.height(), Sizes());
    EXPECT_EQ(g.ImageBackground, QRect(c.Background, QSize(800, 600)));
    EXPECT_EQ(g.ImageMarkierungPVAnlagen.topLeft(), c.Banner1);
    EXPECT_EQ(g.ImageMarkierungListen.topLeft(), c.Banner2);
    EXPECT_EQ(g.ImageMarkierungRessourcen.topLeft(), c.Banner3);
    EXPECT_EQ(g.SpeedButtonHaus3D, QRect(c.Haus3D, QSize(160, 104)));
    EXPECT_EQ(g.SpeedButtonPVAnlage.topLeft(), c.PVAnlage);
    EXPECT_EQ(g.SpeedButtonPVErtrag.topLeft(), c.PVErtrag);
    EXPECT_EQ(g.SpeedButtonEigenverbrauch.topLeft(), c.Eigenverbrauch);
    EXPECT_EQ(g.SpeedButtonAdressen, QRect(c.Adressen, QSize(360, 64)));
    EXPECT_EQ(g.SpeedButtonSolarkredite.topLeft(), c.Solarkredite);
    EXPECT_EQ(g.SpeedButtonGlobalstrahlungskarten.topLeft(), c.Karten);
    EXPECT_EQ(g.SpeedButtonSonstiges.topLeft(), c.Sonstiges);
    const QRect page(QPoint(0, 0), c.Page);
    // Only containment is checked for the link. Its exact place is left to the rule.
    EXPECT_TRUE(page.contains(g.LabelTavrinoLink)) << "the product link stays on the page";
}

// 1366 x 658: a maximised window on a 1366 x 768 screen. 1001 x 701: odd sizes truncate.
// 700 x 500: a page smaller than the picture.
INSTANTIATE_TEST_SUITE_P(
    Pages, OverviewLayoutRule,
    ::testing::Values(LayoutCase{{1366, 658}, {283, 29}, {483, 89}, {483, 249}, {483, 409}, {508, 130},
                                 {698, 130}, {508, 290}, {698, 290}, {503, 450}, {703, 450}, {503, 489},
                                 {703, 489}},
                      LayoutCase{{1001, 701}, {100, 50}, {300, 110}, {300, 270}, {300, 430}, {325, 151},
                                 {515, 151}, {325, 311}, {515, 311}, {320, 471}, {520, 471}, {320, 510},
                                 {520, 510}},
                      LayoutCase{{700, 500}, {-50, -50}, {150, 10}, {150, 170}, {150, 330}, {175, 51},
                                 {365, 51}, {175, 211}, {365, 211}, {170, 371}, {370, 371}, {170, 410},
                                 {370, 410}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) {
        // Names each instance by its page size, for example Page1366x658.
        return "Page" + std::to_string(info.param.Page.width()) + "x" + std::to_string(info.param.Page.height());
    });

TEST_F(OverviewFrame, ResizingThePagePlacesTheControlsByTheRule)
{
    Start();
    // Two sizes show that the controls are placed again on every resize, not only the first.
    for (const QSize page : {QSize(1366, 658), QSize(1001, 701)}) {
        overview->resize(page);
        const OverviewControls<QWidget*> controls = overview->Controls();
        OverviewSizes sizes;
        // The sizes come from the live controls, so the rule gets exactly what the page feeds it.
        ForEachControl(sizes, controls, [](QSize& size, QWidget* control) { size = control->size(); });
        const OverviewGeometry expected = LayoutOverview(page.width(), page.height(), sizes);
        int checked = 0;
        ForEachControl(expected, controls, [&checked](const QRect& rect, QWidget* control) {
            EXPECT_EQ(control->geometry(), rect) << control->objectName().toStdString();
            ++checked;
        });
        // ForEachControl visits 13 controls. The count makes sure none was skipped.
        EXPECT_EQ(checked, 13);
        EXPECT_EQ(overview->PanelTop()->size(), page);
    }
    // Back at 1366 x 658, the positions equal the traced parameter case.
    overview->resize(1366, 658);
    EXPECT_EQ(overview->Controls().SpeedButtonHaus3D->pos(), QPoint(508, 130));
    EXPECT_EQ(overview->ImageBackground()->pos(), QPoint(283, 29));
}

TEST_F(OverviewFrame, TheUsedFramesListFollowsTheHistoryBeforeTheOverviewIsPushedAgain)
{
    Start();
    // Each ShowFrame appends to the history. Showing 1100 again adds the sixth entry, and the list
    // shows the five entries before it.
    for (int id : {1600, 1630, 1610, 1620})
        factory.ShowFrame(id);
    factory.ShowFrame(1100);
    QTreeWidget* used = overview->ListViewUsedFrames();
    EXPECT_TRUE(used->isHidden());
    ASSERT_EQ(used->topLevelItemCount(), 5);
    const int expected[] = {1100, 1600, 1630, 1610, 1620};
    for (int row = 0; row < 5; ++row) {
        QTreeWidgetItem* item = used->topLevelItem(row);
        EXPECT_EQ(item->text(0), QString::number(expected[row]));
        EXPECT_EQ(item->text(1), factory.FindFrame(expected[row])->FrameName());
        EXPECT_EQ(item->text(2), factory.FindFrame(expected[row])->FrameDescription());
        // Each row keeps its frame id as an int in user data.
        EXPECT_EQ(item->data(0, Qt::UserRole).toInt(), expected[row]);
    }
    EXPECT_EQ(factory.History().size(), 6);

    // Row 2 is 1630, so double-clicking it makes 1630 current.
    emit used->itemDoubleClicked(used->topLevelItem(2), 0);
    EXPECT_EQ(factory.CurrentFrame()->FrameId(), 1630);
}

TEST_F(OverviewFrame, TheModuleListNamesTheFiveModules)
{
    Start();
    QTreeWidget* frames = overview->ListViewFrames();
    EXPECT_TRUE(frames->isHidden());
    ASSERT_EQ(frames->topLevelItemCount(), 5);
    QStringList rows;
    for (int row = 0; row < 5; ++row) {
        QTreeWidgetItem* item = frames->topLevelItem(row);
        rows << item->text(0) + "|" + item->text(1) + "|" + item->text(2);
        // Here the user data is the id as text, equal to column 2.
        EXPECT_EQ(item->data(0, Qt::UserRole).toString(), item->text(2));
    }
    // The module list has fixed texts, independent of the NamedFrame names, and the overview's row
    // has an empty description.
    EXPECT_EQ(rows, (QStringList{"Übersicht||1100", "Papierhaus|Papierhäuser gestalten|1600",
                                 "Ertragsrechnung|PV-Anlagenertrag ermittel|1610",
                                 "Eigenverbrauch|Darstellung der Eigenverbrauchsregelung|1620",
                                 "Anlagenlayout|Layout der PV-Anage erstellen|1630"}));
    // A single click already switches frames. Row 3 is 1620.
    emit frames->itemClicked(frames->topLevelItem(3), 0);
    EXPECT_EQ(factory.CurrentFrame()->FrameId(), 1620);
}

TEST_F(OverviewFrame, TheFrameListRightAfterStartNamesTheOverviewAlone)
{
    Start();
    // resources takes ownership. The raw pointer stays valid while resources lives and is used to
    // read what was drawn.
    auto owned = std::make_unique<MRecordingPdfEngine>();
    MRecordingPdfEngine* pdf = owned.get();
    resources.SetPdfEngine(std::move(owned));

    overview->PdfDump();

    EXPECT_EQ(pdf->DocumentsEnded(), 1);
    // The file name begins with FrameListe.pdf, the current year and _1.pdf.
    EXPECT_TRUE(QFileInfo(pdf->FileName()).fileName().startsWith(
        QStringLiteral("FrameListe.pdf%1_1.pdf").arg(QDate::currentDate().year())));
    const QString today = QDate::currentDate().toString("dd.MM.yyyy");
    // Right after Start no other frame exists, so the count line reads 0 while the overview's own
    // entry still follows it.
    EXPECT_EQ(pdf->Texts(), (QStringList{"Brivanta Framelist Dokumentation", "Datum:" + today + "   Version: 2011 20",
                                         "Frames (Anzahl: 0)", "Name Übersicht ID: 1100",
                                         "Beschreibung Übersichtsseite zum Ansteuern der einzelnen Programmteile",
                                         "Related1: 0  Related2: 0"}));
    const auto texts = pdf->CallsOf(MRecordingPdfEngine::Op::TextOut);
    // The title is at size 16 and the rest at 12, all at x 18. The overview's row starts at 35 and
    // its name is drawn at 36.
    const QPointF positions[] = {{18, 8}, {18, 14}, {18, 19}, {18, 36}, {18, 41}, {18, 47}};
    const int sizes[] = {16, 12, 12, 12, 12, 12};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].points.value(0), positions[i]) << i;
        EXPECT_EQ(texts[i].font.Size, sizes[i]) << i;
        EXPECT_EQ(texts[i].font.Color, 14574692) << i;
        EXPECT_EQ(texts[i].pageSize, QSizeF(212, 299.8)) << i;
    }
}

TEST_F(OverviewFrame, ALongFrameListBreaksThePageAndStartsTheNextAt15mm)
{
    Start();
    for (int id = 1; id <= 13; ++id)
        factory.ShowFrame(id);
    auto owned = std::make_unique<MRecordingPdfEngine>();
    MRecordingPdfEngine* pdf = owned.get();
    resources.SetPdfEngine(std::move(owned));

    overview->PdfDump();

    EXPECT_TRUE(pdf->Texts().contains("Frames (Anzahl: 13)"));
    std::vector<std::pair<int, double>> nameRows; // page, row top
    for (const auto& call : pdf->CallsOf(MRecordingPdfEngine::Op::TextOut))
        if (call.text.startsWith("Name "))
            nameRows.emplace_back(call.page, call.points.value(0).y() - 1);
    std::vector<std::pair<int, double>> expected;
    for (int row = 1; row <= 12; ++row)
        expected.emplace_back(1, 15 + 20 * row); // 35 ... 255; 275 would pass 299.8 - 30
    // With the overview's row there are 14 rows. Rows 13 and 14 continue on page 2 at 15 and 35.
    expected.emplace_back(2, 15);
    expected.emplace_back(2, 35);
    EXPECT_EQ(nameRows, expected);
    // 14 rows need exactly one page break.
    EXPECT_EQ(pdf->CallsOf(MRecordingPdfEngine::Op::NewPage).size(), 1u);
}

TEST_F(OverviewFrame, NoFrameListWhenNoDocumentCanBegin)
{
    Start();
    auto owned = std::make_unique<MRecordingPdfEngine>();
    // When BeginDoc fails, PdfDump must stop early: nothing is drawn, no document is ended, and
    // the wait cursor is removed.
    owned->SetBeginDocFails(true);
    MRecordingPdfEngine* pdf = owned.get();
    resources.SetPdfEngine(std::move(owned));

    overview->PdfDump();

    EXPECT_TRUE(pdf->Texts().isEmpty());
    EXPECT_EQ(pdf->DocumentsEnded(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is restored";
}

TEST_F(OverviewFrame, TheRealFrameListPdfReadsBackWithItsTexts)
{
    Start();
    // Uses the library's real engine. Reading the file back needs the pdftotext tool on the path
    // and allows it 30 seconds.
    overview->PdfDump();
    const QString file = resources.PdfEngine().FileName();
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", file, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Brivanta Framelist Dokumentation")) << text.toStdString();
    EXPECT_TRUE(text.contains("Frames (Anzahl: 0)")) << text.toStdString();
    EXPECT_TRUE(text.contains("Name Übersicht ID: 1100")) << text.toStdString();
}

TEST_F(OverviewFrame, TheProductLinkOpensTheProductSiteOncePerClickOrDoubleClick)
{
    Start();
    QLabel* link = overview->LabelTavrinoLink();
    EXPECT_EQ(link->text(), WebAddresses::ProductSite);
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    UrlRecorder urls;
    // A press and its release make one click, which opens the product site once.
    SendMouse(link, QEvent::MouseButtonPress);
    SendMouse(link, QEvent::MouseButtonRelease);
    EXPECT_EQ(urls.Opened, QStringList{WebAddresses::ProductSite});
    // The double-click event and its release must not open the address a second time.
    SendMouse(link, QEvent::MouseButtonDblClick);
    SendMouse(link, QEvent::MouseButtonRelease);
    EXPECT_EQ(urls.Opened.size(), 1) << "the second click of a double click opens nothing more";
}

TEST_F(OverviewFrame, TheFaqEntryOpensTheFaqPage)
{
    Start();
    UrlRecorder urls;
    MenuEntry("FA&Q (Internet)")->trigger();
    EXPECT_EQ(urls.Opened, QStringList{WebAddresses::ProductFaq});
}

TEST_F(OverviewFrame, SoftwareInfoShowsTheOneInfoDialog)
{
    Start();
    // A dialog the window already owns is reused and shown non-modal, not created again.
    TInfoDialog1 info(&window);
    MenuEntry("Software &Info...")->trigger();
    EXPECT_TRUE(info.isVisible());
    EXPECT_FALSE(info.isModal());
    EXPECT_EQ(TInfoDialog1::Instance(), &info);
}

TEST_F(OverviewFrame, SoftwareInfoCreatesTheDialogWhenTheWindowHasNone)
{
    Start();
    ASSERT_EQ(TInfoDialog1::Instance(), nullptr);
    // The first trigger creates the dialog under the main window, and the second shows that same
    // dialog.
    MenuEntry("Software &Info...")->trigger();
    MenuEntry("Software &Info...")->trigger();
    ASSERT_NE(TInfoDialog1::Instance(), nullptr);
    EXPECT_TRUE(TInfoDialog1::Instance()->isVisible());
    EXPECT_EQ(TInfoDialog1::Instance()->parentWidget(), &window);
    EXPECT_EQ(window.findChildren<TInfoDialog1*>().size(), 1) << "opening it twice shows one dialog";
}

TEST(Calculator, TriesTheCalculatorsInOrderUntilOneStarts)
{
    const struct {
        QString Installed;
        QStringList Tried;
    } cases[] = {
        {"gnome-calculator", {"gnome-calculator"}},
        {"mate-calc", {"gnome-calculator", "kcalc", "mate-calc"}},
        {"qalculate-gtk", {"gnome-calculator", "kcalc", "mate-calc", "galculator", "xcalc", "qalculate-gtk"}},
    };
    for (const auto& c : cases) {
        QStringList tried;
        // The lambda takes the place of starting a program: it records each name and succeeds only
        // for the installed one. Trying stops at the first success, so each list is the fixed
        // order up to that program.
        EXPECT_TRUE(StartCalculator([&](const QString& program) {
            tried << program;
            return program == c.Installed;
        }));
        EXPECT_EQ(tried, c.Tried);
    }
    EXPECT_TRUE(TestDialogs().Messages.empty());
}

TEST(Calculator, WithoutAnyCalculatorTheUserIsTold)
{
    QStringList tried;
    EXPECT_FALSE(StartCalculator([&](const QString& program) {
        tried << program;
        return false;
    }));
    // When every start fails, each program in CalculatorPrograms is tried once, in order, and one
    // message tells the user.
    EXPECT_EQ(tried, CalculatorPrograms());
    EXPECT_EQ(TestDialogs().MessageTexts(), QStringList{"Es ist kein Taschenrechner installiert."});
}
