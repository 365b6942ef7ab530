#pragma once
// Frame 1620, the self-consumption presentation: twelve slides about the EEG's self-consumption
// rule (six of them an optional introduction to solar technology) and a printable hand-out with
// a cover page, the slides, header and footer. The hand-out settings and cover texts are kept in
// the section "EigenverbrauchFrame"; the page-size family is read from it but never written.

#include "common/PageFormats.h"
#include "common/StoredValues.h"
#include "shell/TBaseFrame.h"

#include <QImage>
#include <QString>
#include <memory>

class TEigenverbrauchForm;

class TEigenverbrauchFrame : public TBaseFrame {
    Q_OBJECT
public:
    explicit TEigenverbrauchFrame(QWidget* owner);
    ~TEigenverbrauchFrame() override;

    void InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory) override;
    void BeforeDestroy() override;
    void FrameActivated() override;
    void FrameResized() override;
    void Print() override { BitBtnPDFErstellungClick(); }
    bool CanPrint() override { return true; }

    // Handlers.
    void BitBtnPDFErstellungClick();
    void ButtonGrafikLadenClick();
    void RadioButtonHochformatClick();
    void TrackBarRandabstandChange();
    void TimerGaugeTimer();

    // State other parts and the tests read.
    const TEigenverbrauchForm& Form() const { return *Ui; }
    TEigenverbrauchForm& Form() { return *Ui; }
    bool IsInitialised() const { return Initialised; }
    double Margin() const { return MarginMm; }
    bool Portrait() const;
    MPageFamily PageFamily() const { return Family; }
    QSizeF PageSize() const;
    const QString& CoverFile() const { return FrontGrafikdatei; }
    const QImage& CoverPicture() const { return FrontPicture; }

    void SaveSettings();

private:
    struct StoredTables;

    void LoadSettings();
    void ConnectControls();
    void FillPageSizeList();
    void SelectPageSize(int index);
    int PageSizeIndex() const;
    void SetPortrait(bool portrait);
    void SetMargin(int millimetres);
    void SetCoverFile(const QString& file);
    // The cover picture of the hand-out: the loaded file's, the library's default picture when
    // both heading and file name are empty, or none.
    QImage HandoutCoverPicture() const;
    void SetGauge(int value);

    std::unique_ptr<TEigenverbrauchForm> Ui;
    bool Initialised = false;
    MPageFamily Family = MPageFamily::European;
    double MarginMm = 20;
    QString FrontGrafikdatei;
    QImage FrontPicture;
    int ColorLasche = 0;
    int ColorSeite = 0;
};
