/*
 * Drives the yield-calculation frame. InitFrame builds the form, finds or creates the roof
 * planner, fills the lists and loads the stored values; only then does it connect the controls and
 * run the three combo handlers. Each handler turns its control into a field of Input and calls
 * Calculate. Calculate takes the installed power from the planner, runs Yield::Calculate and
 * writes every label and the calculation text. StoredKeys ties stored keys to the controls,
 * colours, update address and the twelve cells of TariffTable through accessors. The online update
 * downloads a reply into MemoInternetrequest and imports it into Stand and TariffTable.
 */
#include "yield/TErtragFrame.h"

#include "common/CommonFunctions.h"
#include "common/MKremontaRegistry.h"
#include "platform/MDialogs.h"
#include "platform/MHttpClient.h"
#include "platform/MUpDown.h"
#include "platform/MWaitCursor.h"
#include "resources/TInterfaceFrame.h"
#include "shell/MKremontaNote.h"
#include "shell/MRoofPlannerContract.h"
#include "shell/TBaseFrameFactory.h"
#include "yield/LocationYields.h"
#include "yield/TErtragForm.h"
#include "yield/TariffImport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {
// Every StoredKeys entry is loaded and saved under this section.
const QString Section = QStringLiteral("ErtragFrame");
constexpr int ColourDefault = 16182176;
constexpr int PriceDefault = 20; // ct/kWh
// The download reply is written to this file, read back from it, and the file is then removed on
// each update.
const QString ReplyFileName = QStringLiteral("httpstream.str");
} // namespace

// Builds the accessor for one cell of TariffTable: Period picks the row and Position picks the
// member that Eeg::TariffValues points to, so TariffValue<2, 1> reads and writes TariffTable[2]
// through TariffValues[1].
template <int Period, int Position>
constexpr Stored::Accessor<TErtragFrame, double> TErtragFrame::TariffValue()
{
    constexpr auto value = Eeg::TariffValues[Position];
    return {[](const TErtragFrame& f) { return f.TariffTable[Period].*value; },
            [](TErtragFrame& f, double v) { f.TariffTable[Period].*value = v; }};
}

// An index outside the list leaves the combo box without selection.
template <QComboBox* TErtragForm::*Combo>
constexpr Stored::Accessor<TErtragFrame, int> TErtragFrame::ComboIndex()
{
    // Dereferences Ui on every call, so these accessors can only be used after InitFrame has
    // created the form.
    return {[](const TErtragFrame& f) { return (*f.Ui.*Combo)->currentIndex(); },
            [](TErtragFrame& f, int index) { (*f.Ui.*Combo)->setCurrentIndex(index); }};
}

// The first three entries must stay the three combo boxes, in the order FillLists lists them,
// because FillLists takes their defaults by index 0 to 2. Their defaults 1, 3 and 3 select the
// second period, 925 kWh/kWp and 30 %.
const std::array<Stored::Value<TErtragFrame>, 20> TErtragFrame::StoredKeys = {{
    {"InbetriebnahmejahrIndex", ComboIndex<&TErtragForm::ComboBoxInbetriebnahmejahr>(), 1},
    {"SpezifischerErtragIndex", ComboIndex<&TErtragForm::ComboBoxSpezifischerErtrag>(), 3},
    {"Eigenverbrauchsanteil", ComboIndex<&TErtragForm::ComboBoxEigenverbrauchsanteil>(), 3},
    // Setting the up-down also sets the price.
    {"Stompreis",
     Stored::Accessor<TErtragFrame, int>{[](const TErtragFrame& f) { return f.Ui->UpDownStrompreis->Position(); },
                                         [](TErtragFrame& f, int cents) {
                                             f.Ui->UpDownStrompreis->SetPosition(cents);
                                             // The price is set here as well as through the
                                             // up-down's signal, because LoadSettings runs before
                                             // ConnectControls, when the signal is not yet
                                             // connected. A stored 20 becomes 0.20 euro/kWh.
                                             f.Input.PowerPrice = f.Ui->UpDownStrompreis->Value() / 100.0;
                                         }},
     PriceDefault},
    {"Aktualisierungsstand", &TErtragFrame::Stand, Eeg::BuiltInStand},
    {"2010_Einspeiseverguetung", TariffValue<0, 0>(), Eeg::Periods[0].BuiltIn.Einspeiseverguetung},
    {"2010_EinspeiseverBonusUnter30", TariffValue<0, 1>(), Eeg::Periods[0].BuiltIn.BonusUnter30},
    {"2010_EinspeiseverBonusUeber30", TariffValue<0, 2>(), Eeg::Periods[0].BuiltIn.BonusUeber30},
    {"2011_1_Einspeiseverguetung", TariffValue<1, 0>(), Eeg::Periods[1].BuiltIn.Einspeiseverguetung},
    {"2011_1_EinspeiseverBonusUnter30", TariffValue<1, 1>(), Eeg::Periods[1].BuiltIn.BonusUnter30},
    {"2011_1_EinspeiseverBonusUeber30", TariffValue<1, 2>(), Eeg::Periods[1].BuiltIn.BonusUeber30},
    {"2011_2_Einspeiseverguetung", TariffValue<2, 0>(), Eeg::Periods[2].BuiltIn.Einspeiseverguetung},
    {"2011_2_EinspeiseverBonusUnter30", TariffValue<2, 1>(), Eeg::Periods[2].BuiltIn.BonusUnter30},
    {"2011_2_EinspeiseverBonusUeber30", TariffValue<2, 2>(), Eeg::Periods[2].BuiltIn.BonusUeber30},
    {"2012_Einspeiseverguetung", TariffValue<3, 0>(), Eeg::Periods[3].BuiltIn.Einspeiseverguetung},
    {"2012_EinspeiseverBonusUnter30", TariffValue<3, 1>(), Eeg::Periods[3].BuiltIn.BonusUnter30},
    {"2012_EinspeiseverBonusUeber30", TariffValue<3, 2>(), Eeg::Periods[3].BuiltIn.BonusUeber30},
    {"ColorLasche", &TErtragFrame::ColorLasche, ColourDefault},
    {"ColorSeite", &TErtragFrame::ColorSeite, ColourDefault},
    // Where the tariff update comes from; an installer company may host its own table.
    {"AktualisierungsAdresse", &TErtragFrame::UpdateAddressText, WebAddresses::TariffUpdatePage},
}};

TErtragFrame::TErtragFrame(QWidget* owner)
    : TBaseFrame(owner)
{
    setObjectName(QStringLiteral("ErtragFrame"));
}

TErtragFrame::~TErtragFrame() = default;

// The order matters. The form must exist before FillLists and LoadSettings touch it. The controls
// are connected only after loading, so setting the stored indexes fires no handler, and the
// handlers are then run once by hand.
void TErtragFrame::InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory)
{
    TBaseFrame::InitFrame(parent, ownerFrame, frameId, factory);
    SetFrameName(QStringLiteral("PV-Ertragsberechnung"));
    SetFrameDescription(QStringLiteral("Berechnung des Ertrages einer PV-Anlage"));
    // While this is false Calculate returns at once, so the three handler calls below only fill
    // Input, and the single Calculate after them shows the results.
    Initialised = false;
    Ui = std::make_unique<TErtragForm>(*this);
    // The online-update tab stays in the form but is hidden from the tab bar.
    Ui->PageControlErtrag->setTabVisible(Ui->PageControlErtrag->indexOf(Ui->TabSheetOnlineAktualisierung), false);
    // Needs the factory set by the base InitFrame. Leaves Planner null when no frame implements
    // the planner contract.
    FindRoofPlanner();
    FillLists();

    // Working defaults until the period handler copies the selected row.
    Input.Year = 2011;
    StartMonth = 1;
    // Zero when there is no planner; Calculate replaces it with the planner's power on each run.
    Input.PlantPower = Planner ? Planner->GetInstalledPower() : 0.0;
    // Replaced by the selected row of TariffTable once the period handler sees a valid index.
    Input.Tariff = Eeg::Periods[0].BuiltIn;
    Input.PowerPrice = 0.21;
    Stand = QString::fromLatin1(Eeg::BuiltInStand);

    // May overwrite the combo indexes, the price, Stand, the tariff table, the colours and the
    // update address set above.
    LoadSettings();
    // A stored empty date text or blank address falls back to the built-in value.
    if (Stand.isEmpty())
        Stand = QString::fromLatin1(Eeg::BuiltInStand);
    if (UpdateAddressText.trimmed().isEmpty())
        UpdateAddressText = QString::fromLatin1(WebAddresses::TariffUpdatePage);
    ConnectControls();

    // Derives Year, StartMonth, Tariff, SpecificYield and Share from the loaded indexes, since no
    // signal carried them.
    ComboBoxInbetriebnahmejahrChange();
    ComboBoxSpezifischerErtragChange();
    ComboBoxEigenverbrauchsanteilChange();
    Initialised = true;
    Calculate();
    FrameResized();
}

void TErtragFrame::FindRoofPlanner()
{
    // Without a factory, Planner keeps its previous value.
    if (!Factory())
        return;
    TBaseFrame* planner = Factory()->FindFrame(RoofPlannerFrameId);
    // A planner created here is hidden, and this frame is shown again.
    if (!planner) {
        planner = Factory()->CreateFrame(RoofPlannerFrameId);
        if (planner)
            planner->hide();
        show();
    }
    // Null when the frame is missing or does not implement MRoofPlannerContract; Calculate then
    // does nothing.
    Planner = dynamic_cast<MRoofPlannerContract*>(planner);
}

void TErtragFrame::FillLists()
{
    TErtragForm& ui = *Ui;
    ui.ComboBoxInbetriebnahmejahr->clear();
    for (const Eeg::Period& period : Eeg::Periods)
        ui.ComboBoxInbetriebnahmejahr->addItem(QString::fromUtf8(period.Caption));
    ui.ComboBoxSpezifischerErtrag->clear();
    // The items show the plain specific yield, 850 to 1050 kWh/kWp in steps of 25. The two-sides
    // reduction is applied only to Input, in the handler.
    for (int i = 0; i < Yield::SpecificYieldCount; ++i)
        ui.ComboBoxSpezifischerErtrag->addItem(Format(QStringLiteral("%1.0n kWh / kWp"), {Yield::SpecificYieldFor(i, false)}));
    ui.ComboBoxEigenverbrauchsanteil->clear();
    // Items 0 to 5 show 0 % to 50 %.
    for (int i = 0; i < Yield::ShareCount; ++i)
        ui.ComboBoxEigenverbrauchsanteil->addItem(Format(QStringLiteral("%d %%"), {Yield::SelfConsumptionShareFor(i)}));
    // The controls start with the stored defaults.
    QComboBox* const combos[] = {ui.ComboBoxInbetriebnahmejahr, ui.ComboBoxSpezifischerErtrag, ui.ComboBoxEigenverbrauchsanteil};
    for (std::size_t i = 0; i < std::size(combos); ++i)
        combos[i]->setCurrentIndex(Stored::DefaultOf<int>(StoredKeys[i]));

    // One row per location, holding the place and its specific yield right-aligned; the table owns
    // the items.
    ui.ListViewOrte->setRowCount(int(Yield::LocationYields.size()));
    int row = 0;
    for (const Yield::LocationYield& location : Yield::LocationYields) {
        ui.ListViewOrte->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(location.Place)));
        auto* figure = new QTableWidgetItem(Format(QStringLiteral("%1.0n"), {double(location.SpecificYield)}));
        figure->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui.ListViewOrte->setItem(row, 1, figure);
        ++row;
    }
}

void TErtragFrame::ConnectControls()
{
    TErtragForm& ui = *Ui;
    // Each combo signal reruns its handler, which recomputes everything through Calculate.
    connect(ui.ComboBoxInbetriebnahmejahr, &QComboBox::currentIndexChanged, this, [this] { ComboBoxInbetriebnahmejahrChange(); });
    connect(ui.ComboBoxSpezifischerErtrag, &QComboBox::currentIndexChanged, this, [this] { ComboBoxSpezifischerErtragChange(); });
    connect(ui.ComboBoxEigenverbrauchsanteil, &QComboBox::currentIndexChanged, this,
            [this] { ComboBoxEigenverbrauchsanteilChange(); });
    // The up-down reports cents.
    connect(ui.UpDownStrompreis, &MUpDown::ValueChanged, this, [this](double cents) { EditStrompreisChange(cents); });
    connect(ui.ButtonInfoSpezifischerErtrag, &QPushButton::clicked, this, [this] { ButtonInfoSpezifischerErtragClick(); });
    // The close button only hides the location panel; the info button toggles it.
    connect(ui.ButtonOrteSchliessen, &QToolButton::clicked, ui.PanelOrte, &QWidget::hide);
    // Opens the roof planner, whose installed power Calculate reads.
    connect(ui.ButtonInfoAnlagenleistung, &QPushButton::clicked, this, [this] {
        if (Factory())
            Factory()->ShowFrame(RoofPlannerFrameId);
    });
    connect(ui.SpeedButtonKremonta, &QToolButton::clicked, this, [this] {
        if (Factory())
            Factory()->ShowFrame(KremontaProduktFrameId);
    });
    new MKremontaNote(ui.SpeedButtonKremonta, ui.TabSheetErtragsrechnung);
    connect(ui.BitBtnOnlineAktualisierung, &QPushButton::clicked, this, [this] { BitBtnOnlineAktualisierungClick(); });
}

// --- Settings.

void TErtragFrame::LoadSettings()
{
    MKremontaRegistry store;
    // The accessors run in StoredKeys order. The loaded values reach Input only through the
    // handlers InitFrame calls afterwards, except the price, which its accessor sets directly.
    Stored::LoadValues(store, Section, *this, StoredKeys);
}

void TErtragFrame::SaveSettings()
{
    MKremontaRegistry store;
    Stored::SaveValues(store, Section, *this, StoredKeys);
}

void TErtragFrame::BeforeDestroy()
{
    // Ui is null when InitFrame never ran. The accessors dereference it, so nothing is saved in
    // that case.
    if (Ui)
        SaveSettings();
}

// --- Handlers.

void TErtragFrame::ComboBoxInbetriebnahmejahrChange()
{
    TErtragForm& ui = *Ui;
    const int index = ui.ComboBoxInbetriebnahmejahr->currentIndex();
    // An index outside the period list (−1 when nothing is selected) leaves Year at 2010 and keeps
    // the StartMonth and Tariff of the previous selection.
    Input.Year = 2010;
    if (index >= 0 && index < Eeg::PeriodCount) {
        const Eeg::Period& period = Eeg::Periods[static_cast<std::size_t>(index)];
        Input.Year = period.Year;
        StartMonth = period.StartMonth;
        // Takes the row from TariffTable, which holds the stored or imported values rather than
        // the period's BuiltIn row.
        Input.Tariff = TariffTable[static_cast<std::size_t>(index)];
    }
    ui.GroupBoxGrundlagenEEG->setTitle(Format(QStringLiteral("Berechnngsgrundlagen nach dem EEG für %d (ab %s):"),
                                              {Input.Year, MonthName(StartMonth)}));
    ui.LabelEEG->setText(Format(QStringLiteral("Vergütung für eingespeisten Strom: %1.4f Euro/kWh"), {Input.Tariff.Einspeiseverguetung}));
    ui.LabelBonusUnter->setText(Format(QStringLiteral("Bonus für Eigenanteil unter 30 %%: %1.4f Euro/kWh"), {Input.Tariff.BonusUnter30}));
    ui.LabelBonusUeber->setText(Format(QStringLiteral("Bonus für Eigenanteil über 30 %%: %1.4f Euro/kWh"), {Input.Tariff.BonusUeber30}));
    // Shows Stand, so after an update this handler also refreshes the date text.
    ui.LabelAktualisierungsstand->setText(Format(QStringLiteral("Stand: %s "), {Stand}));
    Calculate();
}

void TErtragFrame::ComboBoxSpezifischerErtragChange()
{
    const bool twoSides = Planner && Planner->ModulesOnTwoSides();
    // With two-sided modules, index 3 gives 75 % of 925, which is 693.75 kWh/kWp.
    Input.SpecificYield = Yield::SpecificYieldFor(Ui->ComboBoxSpezifischerErtrag->currentIndex(), twoSides);
    Calculate();
}

void TErtragFrame::ComboBoxEigenverbrauchsanteilChange()
{
    TErtragForm& ui = *Ui;
    Input.Share = Yield::SelfConsumptionShareFor(ui.ComboBoxEigenverbrauchsanteil->currentIndex());
    // With a share of 0 the price has no effect on the averaged rate, so its controls are
    // disabled. Only item 0 yields a share of 0.
    const bool saving = Input.Share > 0;
    ui.LabelStrompreis->setEnabled(saving);
    ui.EditStrompreis->setEnabled(saving);
    ui.UpDownStrompreis->setEnabled(saving);
    Calculate();
}

void TErtragFrame::EditStrompreisChange(double cents)
{
    // 21 cents becomes 0.21 euro/kWh.
    Input.PowerPrice = cents / 100.0;
    Calculate();
}

void TErtragFrame::ButtonInfoSpezifischerErtragClick()
{
    // Toggles the location panel and places it only when it has become visible.
    Ui->PanelOrte->setVisible(!Ui->PanelOrte->isVisible());
    if (Ui->PanelOrte->isVisible())
        Ui->PlaceLocationPanel();
}

void TErtragFrame::Calculate()
{
    // Without a planner there is no plant power, so the labels and the text keep their last
    // content.
    if (!Initialised || !Planner)
        return;
    TErtragForm& ui = *Ui;
    // The planner lays out its plan only when shown or used; a house changed since then counts.
    Planner->FollowHouse();
    Input.PlantPower = Planner->GetInstalledPower();
    // The specific-yield labels stay empty while the installed power is effectively zero (0.0001
    // kWp or less).
    const QString specific = Input.PlantPower > 0.0001 ? Format(QStringLiteral("%2.2n"), {Input.SpecificYield}) : QString();
    ui.LabelErtragproJahrproKW2->setText(specific);
    ui.LabelErtragproJahrproKW->setText(specific);
    ui.LabelErtragsminderungOstWest->setText(Planner->ModulesOnTwoSides()
                                                 ? Format(QStringLiteral("Ca. %d %% Ertragsminderung bei Ost-West-Ausrichtung"),
                                                          {Yield::EastWestFactor})
                                                 : QString());
    // Result is kept for CalculationResult; every label below shows Input and Result from this
    // run.
    Result = Yield::Calculate(Input);
    ui.LabelEigenverbrauchsanteil->setText(Format(QStringLiteral("%d"), {Input.Share}));
    ui.LabelEigenverbrauchsmenge->setText(Format(QStringLiteral("%2.0n"), {Result.SelfConsumed}));
    ui.LabelLeistung->setText(Format(QStringLiteral("%2.2n"), {Input.PlantPower}));
    ui.LabelErtragProJahr->setText(Format(QStringLiteral("%2.2n"), {Result.AnnualYield}));
    ui.LabelLaufzeit->setText(Format(QStringLiteral("%1.0n"), {double(Yield::PlantLifetime)}));
    ui.LabelErtraginLaufzeit->setText(Format(QStringLiteral("%2.2n"), {Result.LifetimeYield}));
    ui.LabelEinspeisever->setText(Format(QStringLiteral("%2.4n"), {Result.AveragedRate}));
    ui.LabelEinspeiseErloesinLaufzeit->setText(Format(QStringLiteral("%2.2n"), {Result.LifetimeRevenue}));
    // Each line of CalculationText becomes one line of the memo, and empty items give empty lines.
    ui.MemoBerechnungsweg->setPlainText(Yield::CalculationText(Input, Result).join(QLatin1Char('\n')));
}

// --- Frame contract.

void TErtragFrame::FrameActivated()
{
    TBaseFrame::FrameActivated();
    if (Initialised) {
        // The specific-yield handler rereads the two-sides choice and, through Calculate, the
        // plant power; both may have changed in the planner in the meantime.
        ComboBoxSpezifischerErtragChange();
        RefreshView();
    }
}

void TErtragFrame::FrameResize()
{
    TBaseFrame::FrameResize();
    // A visible location panel is placed again after each resize.
    if (Ui && Ui->PanelOrte->isVisible())
        Ui->PlaceLocationPanel();
}

void TErtragFrame::Copy()
{
    // Selects the whole text first so that copy takes all of it; the selection remains afterwards.
    Ui->MemoBerechnungsweg->selectAll();
    Ui->MemoBerechnungsweg->copy();
}

// --- Online update.

void TErtragFrame::BitBtnOnlineAktualisierungClick()
{
    Ui->MemoProtokoll->appendPlainText(QStringLiteral("+ Onlinezugriff auf wird importiert:") + UpdateAddressText);
    // Only a successful download writes MemoInternetrequest; after a failure the memo keeps its
    // earlier text.
    const bool downloaded = DownloadTariffs();
    // The import runs on what the memo holds, also after a failed download (then on the reply of
    // an earlier update, if there was one).
    const QStringList lines = Ui->MemoInternetrequest->toPlainText().split(QLatin1Char('\n'));
    // When Import reports Incomplete, it has already taken the date text and the values read so
    // far. Only a complete import reruns the period handler below.
    if (TariffImport::Import(lines, Stand, TariffTable) == TariffImport::Outcome::Incomplete) {
        // After a failed download the user has been told already.
        if (downloaded)
            MDialogs::Instance().ShowMessage(QStringLiteral("Die Tarifdaten sind unvollständig."), MDialogs::MessageKind::Warning);
        return;
    }
    Ui->LabelAktualisierungInfo->setText(Format(QStringLiteral("Aktualisierung durchgeführt, Stand: %s"), {Stand}));
    // Reloads Input.Tariff from the updated TariffTable row of the selected period, shows the new
    // Stand and recomputes.
    ComboBoxInbetriebnahmejahrChange();
}

bool TErtragFrame::DownloadTariffs()
{
    QString problem;
    try {
        // The wait cursor lasts until the try block is left, including when an exception leaves
        // it.
        const MWaitCursor wait;
        MHttpClient client;
        client.SetReferer(QString::fromLatin1(WebAddresses::MakerHomePage));
        client.SetAccept(QStringLiteral("text/html, */*"));
        client.SetTimeout(UpdateTimeout);
        client.SetMaxReplySize(MaxReplySize);
        // Failures arrive as MHttpError; other exception types are not caught here.
        const QByteArray reply = client.Get(UpdateAddressText);

        // The reply passes through the temporary file "httpstream.str", which is gone afterwards.
        const QString folder = InterfaceFrame() ? InterfaceFrame()->TempFolder() : QDir::tempPath() + QLatin1Char('/');
        QFile file(folder + ReplyFileName);
        QByteArray stored;
        // Writes, flushes and closes the file, then reads it back. stored stays empty if any step
        // fails.
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(reply) == reply.size() && file.flush()) {
            file.close();
            if (file.open(QIODevice::ReadOnly))
                stored = file.readAll();
        }
        // Passes only when no file error is left and every byte came back. An empty reply passes
        // with zero bytes and is then rejected below as having no text.
        const bool passed = file.error() == QFileDevice::NoError && stored.size() == reply.size();
        file.close();
        // The file is removed whether or not the round trip passed.
        if (file.exists())
            file.remove();
        // Built from the bytes read back, not from the reply itself.
        const QStringList lines = TariffImport::ReplyLines(stored);
        if (!passed)
            problem = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(file.fileName()));
        else if (lines.isEmpty())
            problem = QStringLiteral("Die Antwort enthält keinen Text.");
        else {
            Ui->MemoInternetrequest->setPlainText(lines.join(QLatin1Char('\n')));
            Ui->MemoProtokoll->appendPlainText(QStringLiteral("  %1 Zeilen empfangen").arg(lines.size()));
            return true;
        }
    } catch (const MHttpError& error) { // no connection, an error status, too slow or too large
        problem = error.Message();
    }
    // Every failure ends here: the problem is logged, an error message is shown and false is
    // returned.
    Ui->MemoProtokoll->appendPlainText(QStringLiteral("  ") + problem);
    MDialogs::Instance().ShowMessage(QStringLiteral("Fehler bei HTTP-Zugriff"), MDialogs::MessageKind::Error);
    return false;
}
