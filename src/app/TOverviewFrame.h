#pragma once
// The start page (frame 1100): big buttons that open the modules over a background picture of
// the image library, a context menu for the picture, its surrounding colour and a few extras,
// the list of frames used so far, and the diagnostic frame-list PDF ("FrameDump").

#include "app/OverviewLayout.h"
#include "shell/TBaseFrame.h"
#include <QStringList>

class MImageControl;
class QLabel;
class QMenu;
class QToolButton;
class QTreeWidget;

class TOverviewFrame : public TBaseFrame {
    Q_OBJECT
public:
    static constexpr int DefaultBackImageId = 3140;
    static constexpr int DefaultBackImageLight = 100;
    static constexpr int DefaultBackColor = 14991288;

    explicit TOverviewFrame(QWidget* owner);
    ~TOverviewFrame() override;

    // The pictures the page shows first (banners, the stored background), for decoding ahead
    // while the main window is being built.
    static QStringList StartPictures();

    void InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory) override;
    void BeforeDestroy() override;
    void FrameActivated() override;
    void PdfDump() override;

    // "overview" settings as they are now.
    int BackImageID() const { return BackImageId; }
    int BackImageLight() const { return BackImageBrightness; }
    int BackColor() const { return BackgroundColour; }

    QFrame* PanelTop() const { return Top; }
    MImageControl* ImageBackground() const { return Background; }
    QMenu* PopupMenuOverview() const { return Popup; }
    QLabel* LabelTavrinoLink() const { return TavrinoLink; }
    QTreeWidget* ListViewFrames() const { return FramesList; }
    QTreeWidget* ListViewUsedFrames() const { return UsedFramesList; }
    // Every placed control, by its name (the controls of OverviewGeometry).
    OverviewControls<QWidget*> Controls() const { return Placed; }

    // Context menu commands.
    void HintergrundbildClick();
    void HintergrundfarbeClick();
    void TaschenrechnerClick();
    void FAQClick();
    void SoftwareInfoClick();

protected:
    void FrameResize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPage();
    QToolButton* CreateButton(const char* name, const QString& caption, const QString& icon);
    void BuildPopupMenu();
    void BuildFrameLists();
    void FillFrameList();
    void RebuildUsedFrames();
    void ShowFrameOf(int frameId);
    void LoadSettings();
    void SaveSettings() const;
    OverviewSizes CurrentSizes() const;

    QFrame* Top = nullptr;
    MImageControl* Background = nullptr;
    QMenu* Popup = nullptr;
    QLabel* TavrinoLink = nullptr;
    QTreeWidget* FramesList = nullptr;
    QTreeWidget* UsedFramesList = nullptr;
    OverviewControls<QWidget*> Placed{};
    // A double click on the link ends with a second release; it must not open the page twice.
    bool LinkDoubleClicked = false;

    // The section "overview" (StoredTables in the source).
    struct StoredTables;
    int BackImageId = DefaultBackImageId;
    int BackImageBrightness = DefaultBackImageLight;
    int BackgroundColour = DefaultBackColor;
};
