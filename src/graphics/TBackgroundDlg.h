#pragma once
// The background chooser of the start page: eleven background pictures of the image library in
// a grid of twelve cells; a click picks one (marked by a teal frame), OK returns its Tag. The
// dialog remembers its screen position in the settings section "DlgBackground".

#include <QDialog>
#include <array>

class MImageControl;
class QPushButton;
class TInterfaceFrame;

class TBackgroundDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int ImageCount = 12;
    // The library Tags shown in Image1 ... Image11 (3160 and 3201 have no picture).
    static constexpr std::array<int, 11> BackgroundTags = {3110, 3120, 3130, 3140, 3150, 3160,
                                                           3170, 3180, 3190, 3200, 3201};

    explicit TBackgroundDlg(QWidget* parent = nullptr);
    ~TBackgroundDlg() override;

    // The library the pictures come from; not owned.
    void SetInterfaceFrame(TInterfaceFrame* frame) { InterfaceFrame = frame; }
    void SetSelectedTag(int tag);
    int GetSelectedTag() const { return SelectedTag; }
    // Only one background mode exists (stretched picture).
    int GetBackgroundMode() const { return 1; }

    // Image1 ... Image12 and their selection markers Shape1 ... Shape12, for n = 1 ... 12.
    MImageControl* Image(int n) const { return Images.at(n - 1); }
    QWidget* Shape(int n) const { return Shapes.at(n - 1); }
    QPushButton* BitBtnOK() const { return OkButton; }
    QPushButton* BitBtnCancel() const { return CancelButton; }

    void FormCreate();
    void FormShow();
    void FormClose();

    void Image1Click() { ImageClick(1); }
    void Image2Click() { ImageClick(2); }
    void Image3Click() { ImageClick(3); }
    void Image4Click() { ImageClick(4); }
    void Image5Click() { ImageClick(5); }
    void Image6Click() { ImageClick(6); }
    void Image7Click() { ImageClick(7); }
    void Image8Click() { ImageClick(8); }
    void Image9Click() { ImageClick(9); }
    void Image10Click() { ImageClick(10); }
    void Image11Click() { ImageClick(11); }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ImageClick(int n);
    void UpdateHighlight();

    TInterfaceFrame* InterfaceFrame = nullptr;
    int SelectedTag = 3110;
    std::array<MImageControl*, ImageCount> Images{};
    std::array<QWidget*, ImageCount> Shapes{};
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
};
