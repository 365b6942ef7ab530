#pragma once
// Frame 1610, the yield calculation: from the plant power of the roof planner, a specific yield,
// a self-consumption share, the saved electricity price and the commissioning period it shows the
// yearly and 20-year energy and revenue under the EEG and writes the calculation out as text
// ("Berechnungsweg"), which Copy puts on the clipboard. The EEG tariff table can be refreshed
// from an update page on the web (by default the maker's; the address is a stored value). Inputs,
// tariff table and update address are kept in the section "ErtragFrame".

#include "common/StoredValues.h"
#include "shell/TBaseFrame.h"
#include "yield/EegTariffs.h"
#include "yield/YieldCalculation.h"

#include <QString>
#include <array>
#include <chrono>
#include <memory>

class MRoofPlannerContract;
class QComboBox;
class TErtragForm;

class TErtragFrame : public TBaseFrame {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds DefaultUpdateTimeout{15000};
    // Replies larger than this are no tariff table.
    static constexpr qint64 MaxReplySize = 64 * 1024;

    explicit TErtragFrame(QWidget* owner);
    ~TErtragFrame() override;

    void InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory) override;
    void BeforeDestroy() override;
    // Takes up a changed plant power or two-sides choice of the roof planner.
    void FrameActivated() override;
    void Copy() override;
    bool CanCopy() override { return true; }

    // Handlers.
    void ComboBoxInbetriebnahmejahrChange();
    void ComboBoxSpezifischerErtragChange();
    void ComboBoxEigenverbrauchsanteilChange();
    // A new valid price in the field, ct/kWh; text that is no number in range keeps the old one.
    void EditStrompreisChange(double cents);
    void ButtonInfoSpezifischerErtragClick();
    void BitBtnOnlineAktualisierungClick();
    // Recomputes every result from the inputs and the plant power and shows it.
    void Calculate();

    // State other parts and the tests read.
    const TErtragForm& Form() const { return *Ui; }
    const Eeg::TariffTable& Tariffs() const { return TariffTable; }
    const QString& Aktualisierungsstand() const { return Stand; }
    const QString& UpdateAddress() const { return UpdateAddressText; }
    void SetUpdateAddress(const QString& address) { UpdateAddressText = address; }
    // How long an update may take before it counts as failed.
    void SetUpdateTimeout(std::chrono::milliseconds timeout) { UpdateTimeout = timeout; }
    const Yield::Input& CalculationInput() const { return Input; }
    const Yield::Result& CalculationResult() const { return Result; }

    // The values of the section "ErtragFrame", in the order they are read and written.
    static const std::array<Stored::Value<TErtragFrame>, 20> StoredKeys;

protected:
    void FrameResize() override;

private:
    template <int Period, int Position>
    static constexpr Stored::Accessor<TErtragFrame, double> TariffValue();
    template <QComboBox* TErtragForm::*Combo>
    static constexpr Stored::Accessor<TErtragFrame, int> ComboIndex();

    void FindRoofPlanner();
    void FillLists();
    void LoadSettings();
    void SaveSettings();
    void ConnectControls();
    // The download step of the update: the reply's lines into MemoInternetrequest. False, with
    // the message shown, when it failed; the memo keeps what it held then.
    bool DownloadTariffs();

    std::unique_ptr<TErtragForm> Ui;
    MRoofPlannerContract* Planner = nullptr;
    bool Initialised = false;

    Eeg::TariffTable TariffTable = Eeg::BuiltInTariffs();
    QString Stand;
    QString UpdateAddressText;
    std::chrono::milliseconds UpdateTimeout = DefaultUpdateTimeout;
    int ColorLasche = 0;
    int ColorSeite = 0;

    // The calculation's working state: the selected period and the inputs.
    int StartMonth = 1;
    Yield::Input Input;
    Yield::Result Result;
};
