// The yield frame driven as the program drives it: created by a factory beside a roof planner
// whose plant power it reads, its start values on a fresh account and from the store, the
// handlers of its inputs, Copy, the location list, and the tariff update against a small HTTP
// server on 127.0.0.1.

#include "yield/TErtragForm.h"
#include "yield/TErtragFrame.h"

#include "common/MKremontaRegistry.h"
#include "platform/MNumberField.h"
#include "platform/MUpDown.h"
#include "shell/MRoofPlannerContract.h"
#include "shell/TBaseFrameFactory.h"
#include "support/LocalHttpServer.h"
#include "support/TestDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace {

// The roof planner as the yield frame sees it: a plant power and the two-sides switch.
class StubPlanner : public TBaseFrame, public MRoofPlannerContract {
public:
    using TBaseFrame::TBaseFrame;
    // Counted so a test can see that the yield frame asked the planner to follow the house before
    // reading its power.
    void FollowHouse() override { ++Follows; }
    int GetModuleCount() const override { return 0; }
    double GetModulePower() const override { return 200.0; }
    // The yield frame reads the installed power from here; tests change Power between activations.
    double GetInstalledPower() const override { return Power; }
    bool ModulesOnTwoSides() const override { return TwoSides; }
    void RenderPlanImage(bool) override {}
    const QImage& PlanImage() const override { return Image; }
    const QString& ModuleName() const override { return Text; }
    const QString& ManufacturerName() const override { return Text; }
    const QString& ManufacturerLink() const override { return Text; }
    int ManufacturerLogoTag() const override { return -1; }
    double ModuleWidth() const override { return 1.0; }
    double ModuleHeight() const override { return 1.6; }
    const QImage& ModulePicture() const override { return Image; }
    MImageControl* PrintLogo() override { return nullptr; }

    // 10 kW by default, so 925 kWh/kWp gives the 9.250 kWh a year checked on a fresh account.
    double Power = 10.0;
    bool TwoSides = false;
    int Follows = 0;
    QImage Image;
    QString Text;
};

// Builds the yield frame and the stub planner and remembers the planner so tests can change its
// values; Planner stays null until the roof planner is created.
class YieldFactory : public TBaseFrameFactory {
public:
    ~YieldFactory() override { Shutdown(); }
    TBaseFrame* CreateFrame(int frameId) override
    {
        if (frameId == RoofPlannerFrameId)
            return AdoptFrame(Planner = new StubPlanner(BodyPanel()), frameId);
        if (frameId == YieldFrameId)
            return AdoptFrame(new TErtragFrame(BodyPanel()), frameId);
        return nullptr;
    }
    StubPlanner* Planner = nullptr;
};

// Each test gets a shown 1366×768 window; the factory is initialised without interface resources.
class YieldFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        Window.resize(1366, 768);
        Window.show();
    }

    // A new program run: the frames of an earlier one have stored their settings.
    TErtragFrame& Open()
    {
        // The old factory is destroyed before the new one is built, so the new frames only see
        // what the old run left in the store.
        Factory.reset();
        Factory = std::make_unique<YieldFactory>();
        Factory->Init(&Window, nullptr);
        EXPECT_TRUE(Factory->ShowFrame(YieldFrameId));
        return *dynamic_cast<TErtragFrame*>(Factory->FindFrame(YieldFrameId));
    }
    // Valid only once the roof planner has been created; the first test shows that opening the
    // yield frame creates it.
    StubPlanner& Planner() const { return *Factory->Planner; }

    QWidget Window;
    std::unique_ptr<YieldFactory> Factory;
};

QString Text(const QLabel* label)
{
    return label->text();
}

// A fresh account shows the built-in 2011 tariffs and the calculation made from the start values,
// formatted in German.
TEST_F(YieldFrame, AFreshAccountShowsTheWorkedDefaultsInGerman)
{
    TErtragFrame& frame = Open();
    const TErtragForm& ui = frame.Form();
    EXPECT_EQ(frame.FrameName(), "PV-Ertragsberechnung");
    EXPECT_EQ(frame.FrameDescription(), "Berechnung des Ertrages einer PV-Anlage");
    // The yield frame creates the roof planner but leaves it hidden.
    ASSERT_NE(Factory->FindFrame(RoofPlannerFrameId), nullptr) << "the yield frame creates the roof planner";
    EXPECT_FALSE(Planner().isVisible());
    EXPECT_TRUE(frame.isVisible());
    EXPECT_FALSE(ui.PageControlErtrag->isTabVisible(2)) << "the update page stays hidden";

    EXPECT_EQ(ui.ComboBoxInbetriebnahmejahr->currentText(), "2011 1.Halbjahr");
    EXPECT_EQ(ui.ComboBoxSpezifischerErtrag->currentText(), "925 kWh / kWp");
    // 1.000 shows the German thousands separator in the list texts.
    EXPECT_EQ(ui.ComboBoxSpezifischerErtrag->itemText(6), "1.000 kWh / kWp");
    EXPECT_EQ(ui.ComboBoxEigenverbrauchsanteil->currentText(), "30 %");
    EXPECT_EQ(ui.EditStrompreis->text(), "20");
    EXPECT_EQ(ui.GroupBoxGrundlagenEEG->title(), "Berechnngsgrundlagen nach dem EEG für 2011 (ab Januar):");
    EXPECT_EQ(Text(ui.LabelEEG), "Vergütung für eingespeisten Strom: 0,2874 Euro/kWh");
    EXPECT_EQ(Text(ui.LabelBonusUnter), "Bonus für Eigenanteil unter 30 %: 0,1236 Euro/kWh");
    EXPECT_EQ(Text(ui.LabelBonusUeber), "Bonus für Eigenanteil über 30 %: 0,1674 Euro/kWh");
    EXPECT_EQ(Text(ui.LabelAktualisierungsstand), "Stand: 16.06.2011 ");

    EXPECT_EQ(Text(ui.LabelErtragproJahrproKW2), "925,00");
    EXPECT_EQ(Text(ui.LabelErtragproJahrproKW), "925,00");
    EXPECT_EQ(Text(ui.LabelErtragsminderungOstWest), "");
    EXPECT_EQ(Text(ui.LabelEigenverbrauchsanteil), "30");
    EXPECT_EQ(Text(ui.LabelEigenverbrauchsmenge), "2.775");
    EXPECT_EQ(Text(ui.LabelLeistung), "10,00");
    // 925 kWh/kWp × 10 kW = 9.250 kWh a year, over 20 years 185.000; 30 % of 9.250 is the 2.775
    // kWh used on site.
    EXPECT_EQ(Text(ui.LabelErtragProJahr), "9.250,00");
    EXPECT_EQ(Text(ui.LabelLaufzeit), "20");
    EXPECT_EQ(Text(ui.LabelErtraginLaufzeit), "185.000,00");
    EXPECT_EQ(Text(ui.LabelEinspeisever), "0,2983");
    // 185.000 kWh × 0.29826 Euro/kWh = 55.178,10 Euro.
    EXPECT_EQ(Text(ui.LabelEinspeiseErloesinLaufzeit), "55.178,10");
    EXPECT_DOUBLE_EQ(frame.CalculationResult().MeanBonus, 0.1236);
    // 0.29826 = 0.7 × 0.2874 + 0.3 × (0.20 + 0.1236): the fed-in share at the tariff, the own
    // share at power price plus bonus. Shown rounded as 0,2983.
    EXPECT_DOUBLE_EQ(frame.CalculationResult().AveragedRate, 0.29826);
    EXPECT_TRUE(ui.MemoBerechnungsweg->toPlainText().endsWith("beträgt:  55.178,10 Euro\n"));
    EXPECT_EQ(frame.UpdateAddress(), "https://www.orbelk.example/Tavrino/eeg_aktualisierung_2011.php");
}

// Stored indices outside the lists leave every list without a selection, and the calculation uses
// its working defaults.
TEST_F(YieldFrame, StoredIndicesOutsideTheListsSelectNothingAndFallBack)
{
    {
        MKremontaRegistry store;
        store.WriteInteger("ErtragFrame", "InbetriebnahmejahrIndex", 7);
        store.WriteInteger("ErtragFrame", "SpezifischerErtragIndex", 12);
        store.WriteInteger("ErtragFrame", "Eigenverbrauchsanteil", -4);
        store.WriteString("ErtragFrame", "Aktualisierungsstand", "");
    }
    TErtragFrame& frame = Open();
    const TErtragForm& ui = frame.Form();
    EXPECT_EQ(ui.ComboBoxInbetriebnahmejahr->currentIndex(), -1);
    EXPECT_EQ(ui.ComboBoxSpezifischerErtrag->currentIndex(), -1);
    EXPECT_EQ(ui.ComboBoxEigenverbrauchsanteil->currentIndex(), -1);
    // The fallbacks are the year 2010, 850 kWh/kWp and a 30 % share; 850 × 10 kW gives the
    // 8.500,00 below.
    EXPECT_EQ(frame.CalculationInput().Year, 2010);
    EXPECT_EQ(frame.CalculationInput().SpecificYield, 850);
    EXPECT_EQ(frame.CalculationInput().Share, 30);
    EXPECT_EQ(ui.GroupBoxGrundlagenEEG->title(), "Berechnngsgrundlagen nach dem EEG für 2010 (ab Januar):");
    EXPECT_EQ(Text(ui.LabelEEG), "Vergütung für eingespeisten Strom: 0,3303 Euro/kWh") << "the working defaults' row";
    EXPECT_EQ(Text(ui.LabelAktualisierungsstand), "Stand: 16.06.2011 ") << "an empty date text";
    EXPECT_EQ(Text(ui.LabelErtragProJahr), "8.500,00");
}

// Each changed input updates the title, labels and calculation text straight away, without a
// button.
TEST_F(YieldFrame, InputsRecalculateAtOnce)
{
    TErtragFrame& frame = Open();
    const TErtragForm& ui = frame.Form();

    ui.ComboBoxInbetriebnahmejahr->setCurrentIndex(3);
    ui.ComboBoxEigenverbrauchsanteil->setCurrentIndex(5);
    // Year index 3 is 2012, and index 0 further down is 2010 from October.
    EXPECT_EQ(ui.GroupBoxGrundlagenEEG->title(), "Berechnngsgrundlagen nach dem EEG für 2012 (ab Januar):");
    EXPECT_DOUBLE_EQ(frame.CalculationResult().MeanBonus, 0.11522);
    EXPECT_TRUE(ui.MemoBerechnungsweg->toPlainText().contains("Mittelung Einspeiseverütung:"));
    ui.ComboBoxInbetriebnahmejahr->setCurrentIndex(0);
    EXPECT_EQ(ui.GroupBoxGrundlagenEEG->title(), "Berechnngsgrundlagen nach dem EEG für 2010 (ab Oktober):");

    // Share index 0 means no self-consumption: the power price inputs are disabled, and the
    // averaged rate is the plain 2010 feed-in tariff.
    ui.ComboBoxEigenverbrauchsanteil->setCurrentIndex(0);
    EXPECT_FALSE(ui.EditStrompreis->isEnabled());
    EXPECT_FALSE(ui.UpDownStrompreis->isEnabled());
    EXPECT_FALSE(ui.LabelStrompreis->isEnabled());
    EXPECT_DOUBLE_EQ(frame.CalculationResult().AveragedRate, 0.3303) << "the tariff of 2010";
    EXPECT_TRUE(ui.MemoBerechnungsweg->toPlainText().contains("Kein Eigenverbrauch"));
    ui.ComboBoxEigenverbrauchsanteil->setCurrentIndex(1);
    EXPECT_TRUE(ui.EditStrompreis->isEnabled());

    // The price is typed in cents and stored in Euro: "25" gives 0.25, one step up 0.26, "22,5"
    // with the German comma 0.225.
    ui.EditStrompreis->setText("25");
    EXPECT_DOUBLE_EQ(frame.CalculationInput().PowerPrice, 0.25);
    ui.UpDownStrompreis->StepBy(1);
    EXPECT_DOUBLE_EQ(frame.CalculationInput().PowerPrice, 0.26);
    ui.EditStrompreis->setText("22,5");
    EXPECT_DOUBLE_EQ(frame.CalculationInput().PowerPrice, 0.225);
    const QString revenue = Text(ui.LabelEinspeiseErloesinLaufzeit);
    // Each of these is rejected: not a number, empty, 99 outside the 15 to 35 range named in the
    // tooltip, and a trailing comma. The last valid price and the result stay, and the field is
    // marked invalid.
    for (const char* typed : {"abc", "", "99", "2,5,"}) {
        ui.EditStrompreis->setText(QString::fromUtf8(typed));
        EXPECT_DOUBLE_EQ(frame.CalculationInput().PowerPrice, 0.225) << typed;
        EXPECT_EQ(Text(ui.LabelEinspeiseErloesinLaufzeit), revenue) << typed;
        EXPECT_FALSE(ui.UpDownStrompreis->Field().IsValid()) << typed;
    }
    EXPECT_EQ(ui.EditStrompreis->toolTip(), "Bitte eine Zahl zwischen 15 und 35 eingeben");
    // A rejected price is shown only on the field, never in a message box.
    EXPECT_TRUE(TestDialogs().Messages.empty());
}

// Showing the planner and then the yield frame again makes the frame re-read the planner's power
// and two-sides switch.
TEST_F(YieldFrame, FollowsTheRoofPlannerWhenShownAgain)
{
    TErtragFrame& frame = Open();
    const TErtragForm& ui = frame.Form();
    ui.ComboBoxSpezifischerErtrag->setCurrentIndex(8);
    Planner().TwoSides = true;
    Planner().Power = 4.0;
    const int follows = Planner().Follows;
    ASSERT_TRUE(Factory->ShowFrame(RoofPlannerFrameId));
    ASSERT_TRUE(Factory->ShowFrame(YieldFrameId));
    EXPECT_GT(Planner().Follows, follows) << "the planner is asked to follow the house first";
    // 787,50 is 75 % of 1.050, with the east-west note; 787,50 × 4 kW gives the 3.150,00 a year.
    EXPECT_EQ(Text(ui.LabelErtragproJahrproKW2), "787,50");
    EXPECT_EQ(Text(ui.LabelErtragsminderungOstWest), "Ca. 75 % Ertragsminderung bei Ost-West-Ausrichtung");
    EXPECT_EQ(Text(ui.LabelLeistung), "4,00");
    EXPECT_EQ(Text(ui.LabelErtragProJahr), "3.150,00");

    Planner().Power = 0.0;
    frame.FrameActivated();
    // With no installed power the per-kW labels are empty and the totals read zero.
    EXPECT_EQ(Text(ui.LabelErtragproJahrproKW2), "");
    EXPECT_EQ(Text(ui.LabelErtragproJahrproKW), "");
    EXPECT_EQ(Text(ui.LabelErtragProJahr), "0,00");
    EXPECT_EQ(Text(ui.LabelEinspeiseErloesinLaufzeit), "0,00");
    EXPECT_EQ(Text(ui.LabelEigenverbrauchsmenge), " 0") << "\"%2.0n\" pads to two places";
}

// Info buttons toggle the places list, hovering shows the note, and the power button opens the
// roof planner.
TEST_F(YieldFrame, ButtonsOpenTheirPanelsAndFrames)
{
    TErtragFrame& frame = Open();
    const TErtragForm& ui = frame.Form();
    // 14 places, each with its name and its specific yield in the second column.
    ASSERT_EQ(ui.ListViewOrte->rowCount(), 14);
    EXPECT_EQ(ui.ListViewOrte->item(0, 0)->text(), "Saarbrücken");
    EXPECT_EQ(ui.ListViewOrte->item(13, 0)->text(), "München");
    EXPECT_EQ(ui.ListViewOrte->item(13, 1)->text(), "975");
    EXPECT_FALSE(ui.PanelOrte->isVisible());
    ui.ButtonInfoSpezifischerErtrag->click();
    EXPECT_TRUE(ui.PanelOrte->isVisible());
    // The places panel must lie within the page's rectangle, not be cut off.
    EXPECT_TRUE(ui.TabSheetErtragsrechnung->rect().contains(ui.PanelOrte->geometry())) << "the list lies inside the page";
    ui.ButtonInfoSpezifischerErtrag->click();
    EXPECT_FALSE(ui.PanelOrte->isVisible());
    ui.ButtonInfoSpezifischerErtrag->click();
    ui.ButtonOrteSchliessen->click();
    EXPECT_FALSE(ui.PanelOrte->isVisible());

    // Enter and leave events are sent straight to the button, as a mouse moving over it would do.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(ui.SpeedButtonKremonta, &enter);
    auto* note = ui.TabSheetErtragsrechnung->findChild<QWidget*>("PanelKremontaTestergebnis");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(ui.SpeedButtonKremonta, &leave);
    EXPECT_FALSE(note->isVisible());

    // The power button switches the factory to the roof planner frame.
    ui.ButtonInfoAnlagenleistung->click();
    EXPECT_EQ(Factory->CurrentFrame(), Factory->FindFrame(RoofPlannerFrameId));
}

// Copy puts the calculation text on the clipboard exactly as the memo shows it; this frame cannot
// paste or print.
TEST_F(YieldFrame, CopyPutsTheWholeCalculationOnTheClipboard)
{
    TErtragFrame& frame = Open();
    EXPECT_TRUE(frame.CanCopy());
    EXPECT_FALSE(frame.CanPaste());
    EXPECT_FALSE(frame.CanPrint());
    QApplication::clipboard()->clear();
    frame.Copy();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith("PV-Ertragsrechnung\n"));
    // The clipboard text must equal the memo, heading line included.
    EXPECT_EQ(copied, frame.Form().MemoBerechnungsweg->toPlainText());
}

// Inputs, the tariff table and the update address come back after a restart and are kept in the
// store.
TEST_F(YieldFrame, InputsTariffsAndTheUpdateAddressComeBackAfterARestart)
{
    {
        TErtragFrame& frame = Open();
        const TErtragForm& ui = frame.Form();
        ui.ComboBoxInbetriebnahmejahr->setCurrentIndex(2);
        ui.ComboBoxSpezifischerErtrag->setCurrentIndex(7);
        ui.ComboBoxEigenverbrauchsanteil->setCurrentIndex(4);
        ui.EditStrompreis->setText("27");
        // Setting the address is all this run does with it; the next run must find it stored.
        frame.SetUpdateAddress("http://127.0.0.1:8000/eeg_aktualisierung_2011.txt");
    }
    TErtragFrame& frame = Open();
    const TErtragForm& ui = frame.Form();
    EXPECT_EQ(ui.ComboBoxInbetriebnahmejahr->currentIndex(), 2);
    EXPECT_EQ(ui.ComboBoxSpezifischerErtrag->currentIndex(), 7);
    EXPECT_EQ(ui.ComboBoxEigenverbrauchsanteil->currentIndex(), 4);
    EXPECT_EQ(ui.EditStrompreis->text(), "27");
    EXPECT_DOUBLE_EQ(frame.CalculationInput().PowerPrice, 0.27);
    EXPECT_EQ(frame.UpdateAddress(), "http://127.0.0.1:8000/eeg_aktualisierung_2011.txt");
    MKremontaRegistry store;
    EXPECT_EQ(store.ReadInteger("ErtragFrame", "ColorLasche", 0), 16182176);
    EXPECT_EQ(store.ReadInteger("ErtragFrame", "ColorSeite", 0), 16182176);
    // The price is stored as whole cents under the key name Stompreis.
    EXPECT_EQ(store.ReadInteger("ErtragFrame", "Stompreis", 0), 27);
    // The tariff rows are stored as well, one key per year and value.
    EXPECT_DOUBLE_EQ(store.ReadFloat("ErtragFrame", "2012_EinspeiseverBonusUeber30", 0), 0.1415);
}

// --- Online update.

QByteArray Sample()
{
    // Reads the tariff sample file whose path the build hands in as TARIFF_SAMPLE.
    QFile sample(QStringLiteral(TARIFF_SAMPLE));
    EXPECT_TRUE(sample.open(QIODevice::ReadOnly));
    return sample.readAll();
}

// Each update test points the frame at the local server, limits waiting to 2 s and selects year
// index 3, 2012, the row the sample changes.
class TariffUpdate : public YieldFrame {
protected:
    TErtragFrame& OpenFor(const LocalHttpServer& server)
    {
        TErtragFrame& frame = Open();
        frame.SetUpdateAddress(server.Address("/Tavrino/eeg_aktualisierung_2011.php"));
        frame.SetUpdateTimeout(2s);
        frame.Form().ComboBoxInbetriebnahmejahr->setCurrentIndex(3);
        return frame;
    }
};

TEST_F(TariffUpdate, TheShippedSampleCorrectsThe2012Rates)
{
    // Blank and whitespace-only lines ahead of the sample must be skipped before the data is read.
    LocalHttpServer server(Reply(200, "\r\n\r\n  \r\n" + Sample()));
    TErtragFrame& frame = OpenFor(server);
    const TErtragForm& ui = frame.Form();
    ui.BitBtnOnlineAktualisierung->click();

    ASSERT_EQ(server.Requests.size(), 1u);
    EXPECT_EQ(server.Requests[0].method, "GET");
    EXPECT_EQ(server.Requests[0].path, "/Tavrino/eeg_aktualisierung_2011.php");
    // The request carries a fixed Referer and Accept header, as checked here.
    EXPECT_EQ(server.Requests[0].Header("Referer"), "https://www.orbelk.example/");
    EXPECT_EQ(server.Requests[0].Header("Accept"), "text/html, */*");
    EXPECT_TRUE(TestDialogs().Messages.empty()) << TestDialogs().MessageTexts().join("; ").toStdString();
    EXPECT_EQ(frame.Aktualisierungsstand(), "01.01.2012");
    EXPECT_DOUBLE_EQ(frame.Tariffs()[3].Einspeiseverguetung, 0.2443);
    EXPECT_DOUBLE_EQ(frame.Tariffs()[3].BonusUnter30, 0.0805);
    EXPECT_DOUBLE_EQ(frame.Tariffs()[3].BonusUeber30, 0.1243);
    // Only the 2012 row changes; row 0, 2010, keeps its built-in feed-in rate.
    EXPECT_DOUBLE_EQ(frame.Tariffs()[0].Einspeiseverguetung, 0.3303);
    EXPECT_EQ(Text(ui.LabelEEG), "Vergütung für eingespeisten Strom: 0,2443 Euro/kWh");
    EXPECT_EQ(Text(ui.LabelAktualisierungsstand), "Stand: 01.01.2012 ");
    EXPECT_EQ(Text(ui.LabelAktualisierungInfo), "Aktualisierung durchgeführt, Stand: 01.01.2012");
    EXPECT_DOUBLE_EQ(frame.CalculationInput().Tariff.BonusUnter30, 0.0805) << "recalculated with the new row";
    EXPECT_TRUE(ui.MemoInternetrequest->toPlainText().startsWith("EEG-Vergütungssätze für Tavrino\n"));
    // The memo shows the reply's data, 27 lines.
    EXPECT_EQ(ui.MemoInternetrequest->toPlainText().split('\n').size(), 27);
    EXPECT_EQ(ui.MemoProtokoll->toPlainText().split('\n').first(),
              "+ Onlinezugriff auf wird importiert:" + server.Address("/Tavrino/eeg_aktualisierung_2011.php"));
    // The reply is written to a temporary file while it is read, and that file is deleted
    // afterwards.
    EXPECT_FALSE(QFile::exists(QDir::tempPath() + "/httpstream.str")) << "the temporary file is gone";

    // A restart shows the new table.
    TErtragFrame& again = Open();
    // A restart reads the updated table and address from the store.
    EXPECT_EQ(Text(again.Form().LabelAktualisierungsstand), "Stand: 01.01.2012 ");
    EXPECT_DOUBLE_EQ(again.Tariffs()[3].Einspeiseverguetung, 0.2443);
    EXPECT_EQ(again.UpdateAddress(), server.Address("/Tavrino/eeg_aktualisierung_2011.php"));
}

// A value that does not read as a German number keeps the built-in value of that field only; the
// rest of its row is still taken from the reply.
TEST_F(TariffUpdate, AWordOrADotDecimalTakesTheBuiltInRateOfThatValueOnly)
{
    QStringList lines = QString::fromUtf8(Sample()).split('\n');
    lines[15] = "Bonus";
    lines[14] = "0,2900";
    lines[24] = "0.2443";
    LocalHttpServer server(Reply(200, lines.join("\r\n").toUtf8()));
    TErtragFrame& frame = OpenFor(server);
    frame.Form().BitBtnOnlineAktualisierung->click();
    EXPECT_TRUE(TestDialogs().Messages.empty());
    EXPECT_DOUBLE_EQ(frame.Tariffs()[1].BonusUnter30, 0.1236);
    EXPECT_DOUBLE_EQ(frame.Tariffs()[1].Einspeiseverguetung, 0.29);
    // 0.2443 with a dot is rejected, so the 2012 feed-in rate stays at its built-in 0.2615, while
    // its bonus still comes from the reply.
    EXPECT_DOUBLE_EQ(frame.Tariffs()[3].Einspeiseverguetung, 0.2615) << "a dot is no decimal separator in German";
    EXPECT_DOUBLE_EQ(frame.Tariffs()[3].BonusUnter30, 0.0805);
}

// One failing server: its name for the trace, the reply it gives and a text the protocol must
// contain.
struct FailureCase {
    const char* name;
    LocalHttpServer::Handler handler;
    const char* logged;
};

// A failed request shows exactly one message and leaves date, table and status unchanged.
TEST_F(TariffUpdate, AFailedRequestSaysSoOnceAndChangesNothing)
{
    const FailureCase cases[] = {
        {"a server error", Reply(500, "kaputt"), "500"},
        {"only blank lines", Reply(200, "\r\n   \r\n\r\n"), "keinen Text"},
        {"a server that never answers", Silent(), "Zeitüberschreitung"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh dialogs for each case, so the messages counted belong to that case alone.
        InstallFreshTestDialogs();
        LocalHttpServer server(c.handler);
        TErtragFrame& frame = OpenFor(server);
        QElapsedTimer clock;
        clock.start();
        frame.Form().BitBtnOnlineAktualisierung->click();
        // With a 2 s limit even the silent server must end the update within 5 s.
        EXPECT_LT(clock.elapsed(), 5000) << "bounded by the time limit";
        EXPECT_EQ(TestDialogs().MessageTexts(), QStringList({"Fehler bei HTTP-Zugriff"}));
        EXPECT_EQ(frame.Aktualisierungsstand(), "16.06.2011");
        EXPECT_DOUBLE_EQ(frame.Tariffs()[3].Einspeiseverguetung, 0.2615);
        EXPECT_EQ(Text(frame.Form().LabelAktualisierungInfo), "");
        EXPECT_TRUE(frame.Form().MemoProtokoll->toPlainText().contains(QString::fromUtf8(c.logged)))
            << frame.Form().MemoProtokoll->toPlainText().toStdString();
    }
}

// A failure after a success leaves the values and the status of the success in place.
TEST_F(TariffUpdate, AfterASuccessAFailedRequestTakesTheSameValuesAgain)
{
    bool up = true;
    const QByteArray sample = Sample();
    // The same server answers 200 with the sample while up is true and 503 with an empty body
    // afterwards.
    LocalHttpServer server([&](QTcpSocket& socket, const ReceivedRequest& request) {
        Reply(up ? 200 : 503, up ? sample : QByteArray())(socket, request);
    });
    TErtragFrame& frame = OpenFor(server);
    frame.Form().BitBtnOnlineAktualisierung->click();
    up = false;
    // The label is cleared so the test can see that the failed request writes the earlier success
    // status again.
    frame.Form().LabelAktualisierungInfo->clear();
    frame.Form().BitBtnOnlineAktualisierung->click();
    EXPECT_EQ(TestDialogs().MessageTexts(), QStringList({"Fehler bei HTTP-Zugriff"}));
    EXPECT_EQ(Text(frame.Form().LabelAktualisierungInfo), "Aktualisierung durchgeführt, Stand: 01.01.2012");
    EXPECT_DOUBLE_EQ(frame.Tariffs()[3].Einspeiseverguetung, 0.2443);
}

// A reply of only 25 lines keeps the values read up to the missing line and reports the incomplete
// data.
TEST_F(TariffUpdate, AShortReplyIsReportedAndKeepsWhatCameBefore)
{
    const QStringList lines = QString::fromUtf8(Sample()).split('\n').mid(0, 25);
    LocalHttpServer server(Reply(200, lines.join("\n").toUtf8()));
    TErtragFrame& frame = OpenFor(server);
    frame.Form().BitBtnOnlineAktualisierung->click();
    EXPECT_EQ(TestDialogs().MessageTexts(), QStringList({"Die Tarifdaten sind unvollständig."}));
    EXPECT_EQ(frame.Aktualisierungsstand(), "01.01.2012");
    EXPECT_DOUBLE_EQ(frame.Tariffs()[3].Einspeiseverguetung, 0.2443) << "taken before the missing line";
    // The 2012 bonus under 30 % lies beyond the 25 lines and keeps its built-in 0.0977.
    EXPECT_DOUBLE_EQ(frame.Tariffs()[3].BonusUnter30, 0.0977) << "its line is missing";
    EXPECT_EQ(Text(frame.Form().LabelAktualisierungInfo), "") << "no status and no recalculation";
    // No recalculation happens, so the calculation still uses the built-in 0.2615 although the
    // table now holds 0.2443.
    EXPECT_DOUBLE_EQ(frame.CalculationInput().Tariff.Einspeiseverguetung, 0.2615);
}
} // namespace
