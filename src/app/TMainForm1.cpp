/*
 * Builds the main window: a top tool bar, a hidden left panel and a body in which TFrameFactory
 * shows module frames, plus menus, actions and an about dialog. Start-up runs in stages: the
 * constructor builds widgets and reads the Main settings, the first showEvent creates the
 * interface frame and the factory and shows the overview, and FinishStart, queued after that,
 * handles the command line and the first-run or unwritable-store messages. A 250 ms timer and the
 * opening of each menu call UpdateActions, which enables actions from the current frame's
 * abilities and keeps its module button checked. Closing saves settings, shuts down frames and
 * resources through MSettingsSaveReport and archives the databases; the destructor repeats the
 * frame shutdown only if the close path never ran it.
 */
#include "app/TMainForm1.h"

#include "app/TFrameFactory.h"
#include "app/MSettingsSaveReport.h"
#include "addresses/TShowAdressDlg.h"
#include "app/TInfoDialog1.h"
#include "app/TOverviewFrame.h"
#include "common/Bitmaps.h"
#include "common/CommonFunctions.h"
#include "common/MKremontaRegistry.h"
#include "common/StoredValues.h"
#include "common/WebAddresses.h"
#include "platform/MDialogs.h"
#include "resources/PicturePrefetch.h"
#include "resources/TInterfaceFrame.h"
#include "resources/TavrinoResources.h"
#include "shell/MKremontaNote.h"
#include "shell/TBaseFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace {
// One section name shared by load and save, so both touch the same entries.
const QString MainSection = QStringLiteral("Main");
// The sizes the X11 platform draws a scalable window icon at when the window is created.
const QList<QSize> WindowIconSizes = {{16, 16}, {32, 32}, {64, 64}, {128, 128}};
// Used both for drawing the icons ahead and for the buttons' icon size, so the drawn size is the
// one the buttons ask for.
const QSize ToolIconSize(32, 32);

QString Url(const char* address)
{
    return QString::fromLatin1(address);
}
} // namespace

TMainForm1::TMainForm1(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent)
    , Arguments(arguments)
{
    InitTavrinoResources();
    // The background worker prepares, in this order, what the window needs first while it is
    // built: its icon (needed when it is shown), the settings store's database driver, the info
    // dialog's pictures (the dialog is made at the end of this constructor), then the start
    // page's pictures and the tool bar's icons.
    setWindowIcon(CompiledIcon(QStringLiteral(":/icons/tavrino.svg"), WindowIconSizes));
    MKremontaRegistry::LoadDriverInBackground();
    PicturePrefetch::Start(TInfoDialog1::StartPictures());
    setObjectName(QStringLiteral("MainForm1"));
    setWindowTitle(QStringLiteral("Orbelk GmbH - Tavrino"));
    resize(941, 616);

    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Top = new QFrame(client);
    Top->setObjectName(QStringLiteral("PanelTop"));
    Top->setFixedHeight(69);
    SetPanelColor(Top, PanelTopColor);
    layout->addWidget(Top);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    Left = new QFrame(client);
    Left->setObjectName(QStringLiteral("PanelLeft"));
    Left->setFixedWidth(104);
    middle->addWidget(Left);
    Body = new QFrame(client);
    Body->setObjectName(QStringLiteral("PanelBody"));
    middle->addWidget(Body, 1);
    layout->addLayout(middle, 1);
    setCentralWidget(client);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));

    // Actions come first: the menus, the tool bar and UpdateActions use the action pointers
    // created here.
    BuildActions();
    BuildMenu();
    // The start page's pictures next; its background is named in the store, whose driver the
    // worker has loaded by now. Started before the tool bar's icons, the background (the
    // longest job) is decoded before the page is built when the window is first shown.
    PicturePrefetch::Start(TOverviewFrame::StartPictures());
    BuildToolBar();
    // Needs SpeedButtonKremonta, which BuildToolBar sets, so it must come after it.
    BuildPromotionPanel();
    BuildInstallationPanel();

    // The platform's action update events: re-evaluated on a short timer and before a menu opens.
    auto* updater = new QTimer(this);
    connect(updater, &QTimer::timeout, this, &TMainForm1::UpdateActions);
    updater->start(250);
    // Runs once at once; Factory is still null, so print, cut, copy, paste, back and forward all
    // start disabled.
    UpdateActions();

    // Created without a library; FormShow hands it the interface frame for its first showing.
    InfoDialog = new TInfoDialog1(this);
    // The program's one address card, created now so the map shows its companies in it.
    TShowAdressDlg::ProgramCard(this);
    // Reads the Main settings, which set StoreWritable and InstallationDone for FinishStart.
    FormCreate();
}

TMainForm1::~TMainForm1()
{
    // Stores frames and resources only if FormClose has not already done so.
    FormDestroy();
}

void TMainForm1::BuildActions()
{
    // Each action is also added to the window, so its shortcut works while no menu shows it.
    auto action = [this](const char* name, const QString& text, const QKeySequence& shortcut = {}) {
        auto* result = new QAction(text, this);
        result->setObjectName(QLatin1String(name));
        result->setShortcut(shortcut);
        addAction(result);
        return result;
    };
    ActionBack = action("ActionBack", QStringLiteral("Zurück"), QKeySequence::Back);
    ActionBack->setStatusTip(QStringLiteral("Zurück"));
    // Each navigation is followed by UpdateActions so buttons and enabled states follow the new
    // frame without waiting for the timer.
    connect(ActionBack, &QAction::triggered, this, [this] {
        if (Factory)
            Factory->Back();
        UpdateActions();
    });
    ActionForward = action("ActionForward", QStringLiteral("Vorher"), QKeySequence::Forward);
    ActionForward->setStatusTip(QStringLiteral("Vorher"));
    connect(ActionForward, &QAction::triggered, this, [this] {
        if (Factory)
            Factory->Forward();
        UpdateActions();
    });
    FilePrint1 = action("FilePrint1", QStringLiteral("D&rucken"), QKeySequence::Print);
    connect(FilePrint1, &QAction::triggered, this, [this] { RouteToCurrentFrame(&TBaseFrame::Print); });
    FileExit1 = action("FileExit1", QStringLiteral("&Beenden"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    FileExit1->setStatusTip(QStringLiteral("Programm beenden"));
    connect(FileExit1, &QAction::triggered, this, &QWidget::close);
    EditCut1 = action("EditCut1", QStringLiteral("&Ausschneiden"), QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(EditCut1, &QAction::triggered, this, [this] { RouteToCurrentFrame(&TBaseFrame::Cut); });
    EditCopy1 = action("EditCopy1", QStringLiteral("&Kopieren"), QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(EditCopy1, &QAction::triggered, this, [this] { RouteToCurrentFrame(&TBaseFrame::Copy); });
    EditPaste1 = action("EditPaste1", QStringLiteral("&Einfügen"), QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(EditPaste1, &QAction::triggered, this, [this] { RouteToCurrentFrame(&TBaseFrame::Paste); });
    HelpAbout1 = action("HelpAbout1", QStringLiteral("&Info..."));
    HelpAbout1->setStatusTip(QStringLiteral("Info über Tavrino"));
    // Opens the one dialog made in the constructor without blocking the window.
    connect(HelpAbout1, &QAction::triggered, this, [this] { InfoDialog->ShowNonModal(); });
}

void TMainForm1::RouteToCurrentFrame(void (TBaseFrame::*command)())
{
    // The enabling may lag behind a frame change by one update; never call into no frame.
    if (TBaseFrame* current = Factory ? Factory->CurrentFrame() : nullptr)
        (current->*command)();
}

void TMainForm1::UpdateActions()
{
    TBaseFrame* current = Factory ? Factory->CurrentFrame() : nullptr;
    // Each command is enabled only when a current frame reports it can do it; with no factory or
    // no frame all four are off.
    FilePrint1->setEnabled(current && current->CanPrint());
    EditCut1->setEnabled(current && current->CanCut());
    EditCopy1->setEnabled(current && current->CanCopy());
    EditPaste1->setEnabled(current && current->CanPaste());
    ActionBack->setEnabled(Factory && Factory->CanBack());
    ActionForward->setEnabled(Factory && Factory->CanForward());
    // The button of the module on screen stays pressed.
    for (const auto& [button, frameId] : std::as_const(ModuleButtons))
        button->setChecked(current && current->FrameId() == frameId);
}

void TMainForm1::ShowFrame(int frameId)
{
    if (Factory)
        Factory->ShowFrame(frameId);
    UpdateActions();
}

void TMainForm1::ShowFramePage(int frameId, const char* pageControl, const char* page)
{
    // Stops when there is no factory or ShowFrame reports a failure, leaving any tab unchanged.
    if (!Factory || !Factory->ShowFrame(frameId))
        return;
    TBaseFrame* frame = Factory->FindFrame(frameId);
    // Looks up the tab widget and then the page by object name; if either is missing the frame
    // stays on its current tab. E.g. the Haus 3D item finds PageControlPapierHaus and then
    // TabSheetHaus3D.
    auto* pages = frame ? frame->findChild<QTabWidget*>(QLatin1String(pageControl)) : nullptr;
    auto* target = pages ? pages->findChild<QWidget*>(QLatin1String(page)) : nullptr;
    if (target)
        pages->setCurrentWidget(target);
    UpdateActions();
}

void TMainForm1::BuildMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Datei"));
    file->addAction(FilePrint1);
    file->addSeparator();
    file->addAction(FileExit1);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    edit->addAction(EditCut1);
    edit->addAction(EditCopy1);
    edit->addAction(EditPaste1);

    QMenu* parts = menuBar()->addMenu(QStringLiteral("&Programmteile"));
    parts->addAction(QStringLiteral("&Haus 3D"), this,
                     [this] { ShowFramePage(PaperHouseFrameId, "PageControlPapierHaus", "TabSheetHaus3D"); });
    parts->addAction(QStringLiteral("&Papierhauserstellung"), this,
                     [this] { ShowFramePage(PaperHouseFrameId, "PageControlPapierHaus", "TabSheetDruckansicht"); });
    parts->addAction(QStringLiteral("PV-&Anlagenplanung 2D"), this,
                     [this] { ShowFramePage(RoofPlannerFrameId, "PageControlPlanung", "TabSheetDachplanung2D"); });
    parts->addAction(QStringLiteral("PV-&Module"), this,
                     [this] { ShowFramePage(RoofPlannerFrameId, "PageControlPlanung", "TabSheetPVModule"); });
    parts->addAction(QStringLiteral("PV-&Ertragsrechnung"), this, [this] { ShowFrame(YieldFrameId); });
    parts->addAction(QStringLiteral("Eigen&verbrauch"), this, [this] { ShowFrame(SelfConsumptionFrameId); });
    parts->addAction(QStringLiteral("&Kremonta pro 2010"), this, [this] { ShowFrame(KremontaProduktFrameId); });
    parts->addAction(QStringLiteral("Solar&adressen"), this, [this] {
        if (Factory)
            ShowSolarAddresses(*Factory);
        UpdateActions();
    });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    help->addAction(QStringLiteral("Tavrino im &Internet"), this,
                    [this] { OpenUrl(Url(WebAddresses::ProductSite), this); });
    help->addAction(QStringLiteral("&Partner im Internet"), this,
                    [this] { OpenUrl(Url(WebAddresses::PartnerSite), this); });
    help->addAction(QStringLiteral("Orbelk &Apps"), this,
                    [this] { OpenUrl(Url(WebAddresses::MobileAppPage), this); });
    help->addSeparator();
    // A separate menu item that triggers HelpAbout1, so the menu and the tool bar's Info button
    // open the dialog the same way.
    QAction* about = help->addAction(HelpAbout1->text());
    about->setObjectName(QStringLiteral("HelpAboutItem"));
    connect(about, &QAction::triggered, HelpAbout1, &QAction::trigger);

    // Before any of the four menus opens, the enabled states are refreshed so they never lag
    // behind the timer.
    for (QMenu* menu : {file, edit, parts, help})
        connect(menu, &QMenu::aboutToShow, this, &TMainForm1::UpdateActions);
}

QToolButton* TMainForm1::AddToolButton(const char* name, const QString& caption, const QString& hint,
                                       const QString& icon)
{
    auto* button = new QToolButton(Top);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setIcon(ToolBarIcon(icon));
    button->setIconSize(ToolIconSize);
    // Without a caption the button shows only its icon and its minimum width drops from 72 to 44
    // pixels; the minimum height is 60 either way.
    button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumSize(caption.isEmpty() ? 44 : 72, 60);
    // Needs the layout that BuildToolBar gives Top first; before that Top has no layout.
    Top->layout()->addWidget(button);
    return button;
}

// The size scales with the device pixel ratio, e.g. 32×32 becomes 64×64 at ratio 2.
QIcon TMainForm1::ToolBarIcon(const QString& name) const
{
    // Drawn ahead on the background worker at the size the first paint asks for.
    return CompiledIcon(QStringLiteral(":/icons/toolbar/%1.svg").arg(name), {ToolIconSize * devicePixelRatioF()});
}

void TMainForm1::BuildToolBar()
{
    auto* bar = new QHBoxLayout(Top);
    bar->setContentsMargins(6, 3, 6, 3);
    bar->setSpacing(2);
    ActionBack->setIcon(ToolBarIcon(QStringLiteral("back")));
    ActionForward->setIcon(ToolBarIcon(QStringLiteral("forward")));
    // setDefaultAction makes these buttons take icon, enabled state and trigger from their
    // actions; the forward button then stays hidden.
    QToolButton* back = AddToolButton("SpeedButtonBack", QString(), QStringLiteral("Zurück"), QStringLiteral("back"));
    back->setDefaultAction(ActionBack);
    QToolButton* forward = AddToolButton("SpeedButtonForward", QString(), QStringLiteral("Vorher"), QStringLiteral("forward"));
    forward->setDefaultAction(ActionForward);
    forward->setVisible(false);

    SpeedButtonUebersicht = AddToolButton("SpeedButtonUebersicht", QStringLiteral("Übersicht"),
                                          QStringLiteral("Übersicht der Programmodule"), QStringLiteral("uebersicht"));
    connect(SpeedButtonUebersicht, &QToolButton::clicked, this, [this] { ShowFrame(OverviewFrameId); });
    // The overview's button joins ModuleButtons first so UpdateActions checks it like the module
    // buttons.
    ModuleButtons.append({SpeedButtonUebersicht, OverviewFrameId});
    const struct {
        const char* Name;
        const char* Caption;
        const char* Hint;
        const char* Icon;
        int FrameId;
    } modules[] = {
        {"SpeedButtonHaus3D", "Haus 3D", "Hausdarstellung in 3D", "haus3d", PaperHouseFrameId},
        {"SpeedButtonPVAnlage", "PV-Anlage", "PV-Anlage planen", "pvanlage", RoofPlannerFrameId},
        {"SpeedButtonErtragsrechner", "PV-Ertrag", "Ertragsrechnung nach EEG", "pvertrag", YieldFrameId},
        {"SpeedButtonEigenverbrauch", "Eigenver.", "Eigenverbrauchregelung", "eigenverbrauch", SelfConsumptionFrameId},
        {"SpeedButtonKremonta", "Kremonta", "Kremonta pro 2010", "kremonta", KremontaProduktFrameId},
        {"SpeedButtonGeo", "Geo", "Kartenansicht", "geo", AddressMapFrameId},
    };
    for (const auto& module : modules) {
        QToolButton* button = AddToolButton(module.Name, QString::fromUtf8(module.Caption),
                                            QString::fromUtf8(module.Hint), QLatin1String(module.Icon));
        const int frameId = module.FrameId;
        connect(button, &QToolButton::clicked, this, [this, frameId] { ShowFrame(frameId); });
        ModuleButtons.append({button, frameId});
        if (frameId == KremontaProduktFrameId)
            SpeedButtonKremonta = button;
        // The map button is created and tracked but stays hidden; the map is reached through the
        // Solaradressen menu item.
        if (frameId == AddressMapFrameId)
            button->setVisible(false);
    }
    // Made checkable once all are listed; UpdateActions then keeps the button of the current frame
    // checked and the others unchecked.
    for (const auto& [button, frameId] : std::as_const(ModuleButtons))
        button->setCheckable(true);
    // The stretch pushes the buttons added after it to the right end of the bar.
    static_cast<QHBoxLayout*>(Top->layout())->addStretch(1);

    QToolButton* tavrino = AddToolButton("SpeedButtonTavrino", QStringLiteral("Tavrino"),
                                         QStringLiteral("Tavrino im Internet: ") + Url(WebAddresses::ProductSite),
                                         QStringLiteral("tavrino"));
    connect(tavrino, &QToolButton::clicked, this, [this] { OpenUrl(Url(WebAddresses::ProductSite), this); });
    QToolButton* app = AddToolButton("ImageMobileApp", QString(),
                                     QStringLiteral("Orbelk Apps für Smartphones: ") + Url(WebAddresses::MobileAppPage),
                                     QStringLiteral("mobileapp"));
    connect(app, &QToolButton::clicked, this, [this] { OpenUrl(Url(WebAddresses::MobileAppPage), this); });
    QToolButton* info = AddToolButton("SpeedButtonInfo", QStringLiteral("Info"), QStringLiteral("Info über Tavrino"),
                                      QStringLiteral("info"));
    // The Info button triggers HelpAbout1 too, so the menu item, the action and this button share
    // one path.
    connect(info, &QToolButton::clicked, HelpAbout1, &QAction::trigger);
    QToolButton* ende = AddToolButton("SpeedButtonEnde", QStringLiteral("Beenden"), QStringLiteral("Programm beenden"),
                                      QStringLiteral("beenden"));
    connect(ende, &QToolButton::clicked, this, &QWidget::close);
}

void TMainForm1::BuildPromotionPanel()
{
    // The note is attached to the companion product's tool button and parented to the central
    // widget, which owns it; no pointer is kept here.
    new MKremontaNote(SpeedButtonKremonta, centralWidget());
}

void TMainForm1::BuildInstallationPanel()
{
    PanelInstallation = new QFrame(Body);
    PanelInstallation->setObjectName(QStringLiteral("PanelInstallation"));
    PanelInstallation->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(PanelInstallation);
    auto* caption = new QLabel(QStringLiteral("Tavrino wird vorbereitet"), PanelInstallation);
    caption->setAlignment(Qt::AlignCenter);
    QFont font = caption->font();
    font.setPointSize(16);
    caption->setFont(font);
    layout->addWidget(caption);
    // Fixed at 360×90; FirstRunPreparation centres it in Body, e.g. a 1000×600 body puts it at
    // (320, 255).
    PanelInstallation->resize(360, 90);
    PanelInstallation->hide();
}

bool TMainForm1::event(QEvent* event)
{
    // Hints of the control under the mouse go to the status bar (automatic hints); of a hint
    // "short|long" only the short part, the long one is the tool tip's.
    if (event->type() == QEvent::StatusTip) {
        // E.g. a tip "Drucken|Druckt die Seite" shows "Drucken"; a tip without '|' is shown whole.
        statusBar()->showMessage(static_cast<QStatusTipEvent*>(event)->tip().section(QLatin1Char('|'), 0, 0));
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm1::FormCreate()
{
    LoadMainSettings();
}

void TMainForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Shown keeps later show events, such as restoring after minimising, from running the start-up
    // again.
    if (!Shown) {
        Shown = true;
        FormShow();
        // The window is mapped only after this event: what may wait for a click over it runs
        // once the event loop has shown and painted it.
        QTimer::singleShot(0, this, &TMainForm1::FinishStart);
    }
}

void TMainForm1::FormShow()
{
    // Maximised on first show, with the left panel hidden.
    setWindowState(windowState() | Qt::WindowMaximized);
    Left->hide();

    try {
        Interface = new TInterfaceFrame(Body);
        connect(Interface, &TInterfaceFrame::PdfWritten, this, [this](const QString& path) {
            statusBar()->showMessage(QStringLiteral("PDF-Datei erstellt: %1").arg(QDir::toNativeSeparators(path)));
        });
        Interface->InitInterface();
    } catch (...) { // the frame and its image library may not get their memory
        MDialogs::Instance().ShowMessage(QStringLiteral("Fehler beim Initialisieren der Schnittstellen."),
                                         MDialogs::MessageKind::Error);
    }
    // Hands over the interface frame, null if its creation failed above, to be used when the
    // dialog is first shown; SetInterfaceFrame ignores null.
    InfoDialog->SetInterfaceFrameForShow(Interface);
    InfoDialog->SetupVersion();
    try {
        Factory = std::make_unique<TFrameFactory>();
        Factory->Init(this, Interface);
    } catch (...) { // creating the overview frame may raise (memory, its own start-up)
        MDialogs::Instance().ShowMessage(QStringLiteral("Fehler beim Initialisieren der Ansichten."),
                                         MDialogs::MessageKind::Error);
    }
    // The overview is made current and then shown, and its tool button is checked before the first
    // UpdateActions after start.
    Factory->SetCurrentFrame(Factory->FindFrame(OverviewFrameId));
    Factory->ShowFrame(OverviewFrameId);
    SpeedButtonUebersicht->setChecked(true);
    UpdateActions();
}

void TMainForm1::FinishStart()
{
    // A close that came before this queued call ends it here, so nothing starts on a closing
    // window.
    if (Closed)
        return;
    EvaluateCommandLine();
    // Only one of the two start messages appears: an unwritable store is reported, and the
    // first-run preparation waits for a start whose store can be written.
    if (!StoreWritable)
        ReportUnwritableStore();
    else if (!InstallationDone)
        FirstRunPreparation();
    UpdateActions();
}

void TMainForm1::ReportUnwritableStore()
{
    MDialogs::Instance().ShowMessage(
        QStringLiteral("Die Einstellungsdatei %1 kann nicht geöffnet oder nicht beschrieben werden "
                       "(schreibgeschützter Ordner oder keine Datei).\nTavrino arbeitet mit den "
                       "Standardeinstellungen; Änderungen werden beim Beenden nicht gespeichert.")
            .arg(QDir::toNativeSeparators(MKremontaRegistry::DefaultDatabasePath())),
        MDialogs::MessageKind::Warning);
}

void TMainForm1::EvaluateCommandLine()
{
    // Only the first argument is looked at.
    if (Arguments.isEmpty())
        return;
    const QString argument = Arguments.first();
    TBaseFrame* overview = Factory->FindFrame(OverviewFrameId);
    // The three checks are independent; e.g. an argument ending in .kr, in any case, is passed to
    // the overview as its file name.
    if (argument == QLatin1String("ImageDump") && Interface)
        Interface->ImageDump();
    if (argument == QLatin1String("FrameDump") && overview)
        overview->PdfDump();
    if (argument.endsWith(QLatin1String(".kr"), Qt::CaseInsensitive) && overview)
        overview->SetFilename(argument);
}

void TMainForm1::FirstRunPreparation()
{
    // Set before saving so the stored flag marks the preparation as done even when the folder
    // setup reports errors.
    InstallationDone = true;
    PanelInstallation->move((Body->width() - PanelInstallation->width()) / 2,
                            (Body->height() - PanelInstallation->height()) / 2);
    PanelInstallation->show();
    PanelInstallation->raise();
    // Lets the panel paint before the slow work; user input stays queued so no click lands in the
    // middle of the setup.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The shared resources frame reports each folder it cannot create; the flag is stored anyway.
    if (Interface)
        Interface->SetupDataFolders();
    {
        MSettingsSaveReport report;
        // The Main section is written with InstallationDone now true, then the interface frame's
        // settings.
        report.Run([this] { SaveMainSettings(); });
        if (Interface)
            report.Run([this] { Interface->SaveSettings(); });
        // The panel goes first: the report may wait for a click.
        PanelInstallation->hide();
        report.Finish();
    }
}

void TMainForm1::closeEvent(QCloseEvent* event)
{
    FormClose();
    // The event is always accepted, so the window closes whatever the saving reported.
    event->accept();
}

void TMainForm1::FormClose()
{
    // Closed makes a second close event do nothing and tells a still queued FinishStart to stop.
    if (Closed)
        return;
    Closed = true;
    {
        // Everything the user entered is stored before the archive copy, which may be slow or
        // fail; a store that was reported unwritable at start is not reported again.
        MSettingsSaveReport report;
        report.Run([this] { SaveMainSettings(); });
        StoreFramesAndResources(report);
        report.Finish(StoreWritable);
    }
    if (Interface) {
        // The report's scope has ended before this, so its messages come before the archive copies
        // start.
        Interface->ArchiveDatabase(false);
        Interface->ArchiveDatabase2(false);
    }
}

void TMainForm1::FormDestroy()
{
    // FramesStored is set by StoreFramesAndResources, so after a normal close the destructor does
    // nothing; a window destroyed without a close event stores frames and resources here.
    if (FramesStored)
        return;
    MSettingsSaveReport report;
    StoreFramesAndResources(report);
    report.Finish(StoreWritable);
}

void TMainForm1::StoreFramesAndResources(MSettingsSaveReport& report)
{
    // Set before the steps run, so a failing step is not run again by the destructor.
    FramesStored = true;
    // Frames are shut down before the interface frame is finished.
    if (Factory)
        report.Run([this] { Factory->Shutdown(); });
    if (Interface)
        report.Run([this] { Interface->FinishInterface(); });
}

// The section "Main", read and written in this order.
struct TMainForm1::StoredTables {
    static const std::array<Stored::Value<TMainForm1>, 3> Main;
};

// Each entry binds a key to a member of this window together with a value of that member's type;
// LoadValues and WriteValues walk the same array, so keys and order stay in step.
const std::array<Stored::Value<TMainForm1>, 3> TMainForm1::StoredTables::Main = {{
    {"KRMPRO2010InstallationAbgeschlossen", &TMainForm1::InstallationDone, false},
    {"UnterVersion", &TMainForm1::SubVersion, 0},
    {"SprachAuswahl", &TMainForm1::LanguageCode, ""},
}};

void TMainForm1::LoadMainSettings()
{
    MKremontaRegistry store;
    // Read on every start; FinishStart and both save reports decide on this flag.
    StoreWritable = store.IsWritable();
    Stored::LoadValues(store, MainSection, *this, StoredTables::Main);
}

void TMainForm1::SaveMainSettings()
{
    // A failing write reaches the save report of the close path or the first-run preparation.
    MKremontaRegistry store;
    Stored::WriteValues(store, MainSection, *this, StoredTables::Main);
}
