#pragma once
// The program's single main window: the tool bar of large module buttons, the menu, the status
// bar with hints, and the body panel in which the frame factory shows one module frame at a
// time. It runs the start sequence, routes print and edit commands to the current frame, and
// runs the close path (every setting stored first, then the database archived) however the
// program ends; no failing save ends the program.

#include <QMainWindow>
#include <QList>
#include <QPair>
#include <QStringList>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QToolButton;
class TBaseFrame;
class TFrameFactory;
class TInfoDialog1;
class TInterfaceFrame;
class MSettingsSaveReport;

class TMainForm1 : public QMainWindow {
    Q_OBJECT
public:
    // `arguments` are the command-line arguments after the program name.
    explicit TMainForm1(const QStringList& arguments = {}, QWidget* parent = nullptr);
    ~TMainForm1() override;

    static constexpr int PanelTopColor = 13878466;

    // "Main" settings.
    bool InstallationAbgeschlossen() const { return InstallationDone; }
    int UnterVersion() const { return SubVersion; }
    QString SprachAuswahl() const { return LanguageCode; }

    TInterfaceFrame* InterfaceFrame() const { return Interface; }
    TFrameFactory* FrameFactory() const { return Factory.get(); }
    QFrame* PanelBody() const { return Body; }
    // Re-evaluates the enabling of the print, edit and history actions.
    void UpdateActions();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    // The start-up's second half: start switches, first run, store report.
    void FinishStart();
    void FormClose();
    void FormDestroy();
    void LoadMainSettings();
    void SaveMainSettings();
    void EvaluateCommandLine();
    void FirstRunPreparation();
    void ReportUnwritableStore();
    // Every frame's and the shared resources' settings; runs once, at the close or else at the end.
    void StoreFramesAndResources(MSettingsSaveReport& report);

    void BuildActions();
    void BuildMenu();
    void BuildToolBar();
    void BuildPromotionPanel();
    void BuildInstallationPanel();
    QIcon ToolBarIcon(const QString& name) const;
    QToolButton* AddToolButton(const char* name, const QString& caption, const QString& hint,
                               const QString& icon);
    // Shows a frame and switches one of its page controls to a page (menu "Programmteile").
    void ShowFramePage(int frameId, const char* pageControl, const char* page);
    void ShowFrame(int frameId);
    void RouteToCurrentFrame(void (TBaseFrame::*command)());

    QStringList Arguments;
    bool Shown = false;
    bool Closed = false;
    bool FramesStored = false;
    bool StoreWritable = true;

    QFrame* Top = nullptr;
    QFrame* Left = nullptr;
    QFrame* Body = nullptr;
    QFrame* PanelInstallation = nullptr;
    QToolButton* SpeedButtonUebersicht = nullptr;
    QToolButton* SpeedButtonKremonta = nullptr;
    QList<QPair<QToolButton*, int>> ModuleButtons; // tool-bar button and the frame it shows

    QAction* ActionBack = nullptr;
    QAction* ActionForward = nullptr;
    QAction* FilePrint1 = nullptr;
    QAction* FileExit1 = nullptr;
    QAction* EditCut1 = nullptr;
    QAction* EditCopy1 = nullptr;
    QAction* EditPaste1 = nullptr;
    QAction* HelpAbout1 = nullptr;

    TInterfaceFrame* Interface = nullptr;
    std::unique_ptr<TFrameFactory> Factory;
    TInfoDialog1* InfoDialog = nullptr;

    // The section "Main" (StoredTables in the source).
    struct StoredTables;
    bool InstallationDone = false;
    int SubVersion = 0;
    QString LanguageCode;
};
