#pragma once
// The program's single main window: tool bar panel, menu, status bar with hints, and the body
// panel in which module frames are shown. It keeps the "Main" settings and runs the close path
// (settings saved) however the program ends: the close button, "Beenden", or a logout signal.

#include <QMainWindow>

class QFrame;

class TMainForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm1(QWidget* parent = nullptr);
    ~TMainForm1() override;

    static constexpr int PanelTopColor = 13878466;

    // "Main" settings.
    bool InstallationAbgeschlossen() const { return InstallationDone; }
    int UnterVersion() const { return SubVersion; }
    QString SprachAuswahl() const { return LanguageCode; }

    QFrame* PanelBody() const { return Body; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void LoadMainSettings();
    void SaveMainSettings();
    void BuildMenu();
    void BuildToolBar();
    QWidget* CreateToolButton(const QString& caption, const QString& hint);

    QFrame* Top = nullptr;
    QFrame* Left = nullptr;
    QFrame* Body = nullptr;

    bool InstallationDone = false;
    int SubVersion = 0;
    QString LanguageCode;
};
