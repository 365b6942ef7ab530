#pragma once
// The program's "about" window: product picture, name and version, the EEG rules covered, the
// data licences, and links to the product and maker pages. One instance for the whole run,
// shown without blocking the main window and hidden again with OK.

#include <QDialog>
#include <QPointer>
#include <QStringList>

class MImageControl;
class QLabel;
class TInterfaceFrame;

class TInfoDialog1 : public QDialog {
    Q_OBJECT
public:
    // The product picture is library picture 1160 when `interfaceFrame` has it, else the program
    // icon.
    explicit TInfoDialog1(QWidget* parent = nullptr, TInterfaceFrame* interfaceFrame = nullptr);
    ~TInfoDialog1() override;

    // The one live instance, or nullptr when none exists.
    static TInfoDialog1* Instance();
    // The pictures the dialog is made with, for decoding ahead while the main window is built.
    static QStringList StartPictures();

    // Takes the product picture from the image library once it exists.
    void SetInterfaceFrame(TInterfaceFrame* interfaceFrame);
    // The same, but the picture is decoded only when the dialog is first shown: the main
    // window's dialog exists from the start, and most runs never open it.
    void SetInterfaceFrameForShow(TInterfaceFrame* interfaceFrame);
    // Called once at start: the version label shows the program's version; its hint keeps the
    // build number.
    void SetupVersion();
    // Shows the dialog without blocking, or brings it to the front when it is already shown.
    void ShowNonModal();

    MImageControl* ImageDarstellung() const { return Picture; }
    QLabel* VersionLabel() const { return Version; }

protected:
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildProductPanel();
    void BuildLinks();
    // Stretched over the control (keeping proportions), or at its natural size for a closer look.
    void ShowPictureStretched(bool stretched);

    MImageControl* Picture = nullptr;
    QLabel* Version = nullptr;
    QPointer<TInterfaceFrame> PendingLibrary; // the library SetInterfaceFrameForShow named

};
