/*
 * Builds the controls of the yield calculation as a tab control with three pages, each page made
 * by its own Build method. Every builder stores the controls it creates in the form's public
 * pointer fields, which is how the owning frame reaches them later. Small helpers in the anonymous
 * namespace give labels, combo boxes, group boxes and read-only memos their shared settings. The
 * location list panel is a child of the calculation page but sits in none of its layouts, so it
 * starts hidden and gets its place only from PlaceLocationPanel. That method reads fields set by
 * the calculation page's builders, so it can only be called once the constructor has finished.
 */
#include "yield/TErtragForm.h"

#include "platform/MUpDown.h"
#include "shell/FramePages.h"
#include "shell/TBaseFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The object name is set only when one is given, so plain captions stay unnamed and only the
// labels meant to be found by name carry one.
QLabel* NewLabel(QWidget* parent, const QString& text, const char* name = nullptr)
{
    auto* label = new QLabel(text, parent);
    if (name)
        label->setObjectName(QLatin1String(name));
    return label;
}

// A result figure: right-aligned, so the digits of the column line up.
QLabel* NewFigure(QWidget* parent, const char* name)
{
    // A figure starts with empty text and is named so it can be found by name.
    QLabel* label = NewLabel(parent, QString(), name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // 110 pixels keeps the results column from shrinking as figures change; groups with narrower
    // columns lower this to 60 after the call.
    label->setMinimumWidth(110);
    return label;
}

// The drop-down shows at most nine entries before it scrolls, and the box widens to fit its
// longest entry.
QComboBox* NewCombo(QWidget* parent, const char* name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setMaxVisibleItems(9);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

// An empty title gives a frame with no caption; the name is optional as in NewLabel.
QGroupBox* NewGroup(QWidget* parent, const QString& title, const char* name = nullptr)
{
    auto* group = new QGroupBox(title, parent);
    if (name)
        group->setObjectName(QLatin1String(name));
    return group;
}

// No wrapping keeps each line of a calculation or a log on one row, so long lines need horizontal
// scrolling; the vertical bar is always shown, so the width does not change as text is added.
QPlainTextEdit* NewMemo(QWidget* parent, const char* name)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}
} // namespace

TErtragForm::TErtragForm(TBaseFrame& frame)
{
    // The pages are built and added in the order below, which is also their tab order.
    PageControlErtrag = NewFramePageControl(frame, "PageControlErtrag");
    // Tabs drawn as buttons.
    PageControlErtrag->setDocumentMode(true);
    // Without this the tabs would stretch across the bar; here they keep the width of their text.
    PageControlErtrag->tabBar()->setExpanding(false);
    // The tabs are drawn as padded, bordered, rounded boxes, and the selected one is white and
    // bold.
    PageControlErtrag->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 5px 14px; margin-right: 4px; border: 1px solid #9a9a9a; border-radius: 3px;"
        " background: #ececec; } QTabBar::tab:selected { background: #ffffff; font-weight: bold; }"));
    TabSheetErtragsrechnung = AddFramePage(PageControlErtrag, BuildCalculationPage(), "TabSheetErtragsrechnung",
                                           QStringLiteral("Ertragsrechnung"));
    TabSheetBerechnungsweg = AddFramePage(PageControlErtrag, BuildExplanationPage(), "TabSheetBerechnungsweg",
                                          QStringLiteral("Berechnungsweg"));
    TabSheetOnlineAktualisierung = AddFramePage(PageControlErtrag, BuildUpdatePage(), "TabSheetOnlineAktualisierung",
                                                QStringLiteral("Online Aktualisierung"));
}

// Lays out a left column (period, EEG basis, the two input groups side by side, results) beside
// the Kremonta panel, then adds the floating location panel.
QWidget* TErtragForm::BuildCalculationPage()
{
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(12);

    // On a wide screen the figures stay near their captions instead of spreading over it.
    auto* inputsAndResults = new QWidget(page);
    // At most 1100 pixels wide; once the column reaches this, the extra width goes to the trailing
    // stretch.
    inputsAndResults->setMaximumWidth(1100);
    auto* column = new QVBoxLayout(inputsAndResults);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* period = new QHBoxLayout;
    period->addWidget(NewLabel(page, QStringLiteral("Inbetriebnahmejahr:")));
    ComboBoxInbetriebnahmejahr = NewCombo(page, "ComboBoxInbetriebnahmejahr");
    period->addWidget(ComboBoxInbetriebnahmejahr);
    period->addStretch(1);
    column->addLayout(period);
    column->addWidget(BuildBasisGroup(page));
    auto* inputs = new QHBoxLayout;
    inputs->setSpacing(8);
    // Equal stretch factors make the specific-yield and self-consumption groups share the row
    // evenly.
    inputs->addWidget(BuildSpecificYieldGroup(page), 1);
    inputs->addWidget(BuildSelfConsumptionGroup(page), 1);
    column->addLayout(inputs);
    column->addWidget(BuildResultsGroup(page));
    column->addStretch(1);
    layout->addWidget(inputsAndResults, 1);
    // Aligned to the top, so the panel keeps its own height instead of growing with the column.
    layout->addWidget(BuildKremontaPanel(page), 0, Qt::AlignTop);
    // This spacer takes the width the capped column cannot use, so the Kremonta panel stays next
    // to the column rather than drifting to the right edge.
    layout->addStretch(0);
    // Called last and outside every layout; the panel is a direct child of the page and
    // PlaceLocationPanel positions it by hand.
    BuildLocationPanel(page);
    return page;
}

// The three tariff lines go in the left column; the update status and the update button sit at the
// right.
QWidget* TErtragForm::BuildBasisGroup(QWidget* parent)
{
    // The group has no title; the labels inside carry its text.
    GroupBoxGrundlagenEEG = NewGroup(parent, QString(), "GroupBoxGrundlagenEEG");
    auto* grid = new QGridLayout(GroupBoxGrundlagenEEG);
    grid->setHorizontalSpacing(16);
    LabelEEG = NewLabel(GroupBoxGrundlagenEEG, QString(), "LabelEEG");
    LabelBonusUnter = NewLabel(GroupBoxGrundlagenEEG, QString(), "LabelBonusUnter");
    LabelBonusUeber = NewLabel(GroupBoxGrundlagenEEG, QString(), "LabelBonusUeber");
    LabelAktualisierungsstand = NewLabel(GroupBoxGrundlagenEEG, QString(), "LabelAktualisierungsstand");
    BitBtnOnlineAktualisierung = new QPushButton(QStringLiteral("Online Aktualisierung"), GroupBoxGrundlagenEEG);
    BitBtnOnlineAktualisierung->setObjectName(QStringLiteral("BitBtnOnlineAktualisierung"));
    BitBtnOnlineAktualisierung->setIcon(QIcon(QStringLiteral(":/icons/toolbar/forward.svg")));
    BitBtnOnlineAktualisierung->setStatusTip(QStringLiteral("Die EEG-Vergütungssätze aus dem Internet aktualisieren"));
    grid->addWidget(LabelEEG, 0, 0);
    grid->addWidget(LabelBonusUnter, 1, 0);
    grid->addWidget(LabelBonusUeber, 2, 0);
    grid->addWidget(LabelAktualisierungsstand, 0, 1, Qt::AlignRight);
    // The button spans rows 1 and 2 and is aligned bottom-right, so it lines up with the last
    // bonus line.
    grid->addWidget(BitBtnOnlineAktualisierung, 1, 1, 2, 1, Qt::AlignRight | Qt::AlignBottom);
    // Only column 0 stretches, which pushes the status label and the button to the right edge.
    grid->setColumnStretch(0, 1);
    return GroupBoxGrundlagenEEG;
}

QWidget* TErtragForm::BuildSpecificYieldGroup(QWidget* parent)
{
    GroupBoxSpezifischerErtrag = NewGroup(parent, QStringLiteral("Eingabe spezifischer Ertrag:"), "GroupBoxSpezifischerErtrag");
    auto* grid = new QGridLayout(GroupBoxSpezifischerErtrag);
    grid->setHorizontalSpacing(10);
    ComboBoxSpezifischerErtrag = NewCombo(GroupBoxSpezifischerErtrag, "ComboBoxSpezifischerErtrag");
    ButtonInfoSpezifischerErtrag = new QPushButton(QStringLiteral("Info spezifischer Ertrag"), GroupBoxSpezifischerErtrag);
    ButtonInfoSpezifischerErtrag->setObjectName(QStringLiteral("ButtonInfoSpezifischerErtrag"));
    ButtonInfoSpezifischerErtrag->setStatusTip(QStringLiteral("Ungefähre Ertragsdaten einiger Orte zeigen"));
    LabelErtragsminderungOstWest = NewLabel(GroupBoxSpezifischerErtrag, QString(), "LabelErtragsminderungOstWest");
    // The east-west notice is shown in dark red.
    LabelErtragsminderungOstWest->setStyleSheet(QStringLiteral("color: #b00000;"));
    LabelErtragproJahrproKW2 = NewFigure(GroupBoxSpezifischerErtrag, "LabelErtragproJahrproKW2");
    LabelErtragproJahrproKW2->setMinimumWidth(60);
    grid->addWidget(ComboBoxSpezifischerErtrag, 0, 0, 1, 2);
    grid->addWidget(ButtonInfoSpezifischerErtrag, 0, 2, Qt::AlignRight);
    grid->addWidget(LabelErtragsminderungOstWest, 1, 0, 1, 3);
    grid->addWidget(NewLabel(GroupBoxSpezifischerErtrag, QStringLiteral("Ertrag pro Jahr pro kWp:")), 2, 0);
    grid->addWidget(LabelErtragproJahrproKW2, 2, 1);
    grid->addWidget(NewLabel(GroupBoxSpezifischerErtrag, QStringLiteral("kWh / kWp und Jahr")), 2, 2);
    // Row 1 keeps at least the height the notice label asked for when it was built, so the rows
    // below it keep their place whatever text the label later holds.
    grid->setRowMinimumHeight(1, LabelErtragsminderungOstWest->sizeHint().height());
    grid->setColumnStretch(2, 1);
    // The empty row 3 takes any extra height, so the contents stay at the top when the group is as
    // tall as its neighbour in the same row.
    grid->setRowStretch(3, 1);
    return GroupBoxSpezifischerErtrag;
}

QWidget* TErtragForm::BuildSelfConsumptionGroup(QWidget* parent)
{
    QGroupBox* group = NewGroup(parent, QStringLiteral("Eigenverbrauch:"), "GroupBoxEigenverbrauch");
    auto* grid = new QGridLayout(group);
    ComboBoxEigenverbrauchsanteil = NewCombo(group, "ComboBoxEigenverbrauchsanteil");
    LabelStrompreis = NewLabel(group, QStringLiteral("Eingesparter Strompreis:"), "LabelStrompreis");
    // The starting text of 15 equals PriceMinimum, the lowest value of the up-down.
    EditStrompreis = new QLineEdit(QStringLiteral("15"), group);
    EditStrompreis->setObjectName(QStringLiteral("EditStrompreis"));
    EditStrompreis->setAlignment(Qt::AlignRight);
    EditStrompreis->setFixedWidth(48);
    // The up-down is tied to the edit and limited to PriceMinimum..PriceMaximum, which is 15 to
    // 35.
    UpDownStrompreis = new MUpDown(EditStrompreis, PriceMinimum, PriceMaximum, group);
    UpDownStrompreis->setObjectName(QStringLiteral("UpDownStrompreis"));
    auto* price = new QHBoxLayout;
    price->setSpacing(2);
    price->addWidget(EditStrompreis);
    price->addWidget(UpDownStrompreis);
    price->addSpacing(6);
    price->addWidget(NewLabel(group, QStringLiteral("ct / kWh")));
    price->addSpacing(6);
    price->addWidget(NewLabel(group, QStringLiteral("(netto)")));
    price->addStretch(1);
    LabelEigenverbrauchsanteil = NewFigure(group, "LabelEigenverbrauchsanteil");
    LabelEigenverbrauchsanteil->setMinimumWidth(60);
    LabelEigenverbrauchsmenge = NewFigure(group, "LabelEigenverbrauchsmenge");
    LabelEigenverbrauchsmenge->setMinimumWidth(60);
    grid->addWidget(ComboBoxEigenverbrauchsanteil, 0, 0, Qt::AlignLeft);
    grid->addWidget(LabelStrompreis, 1, 0);
    // The price row spans columns 1 and 2, so the edit lines up under the figures of the rows
    // below.
    grid->addLayout(price, 1, 1, 1, 2);
    grid->addWidget(NewLabel(group, QStringLiteral("Eigenverbrauchsanteil:")), 2, 0);
    grid->addWidget(LabelEigenverbrauchsanteil, 2, 1);
    grid->addWidget(NewLabel(group, QStringLiteral("%")), 2, 2);
    grid->addWidget(NewLabel(group, QStringLiteral("Eigenverbrauchsmenge:")), 3, 0);
    grid->addWidget(LabelEigenverbrauchsmenge, 3, 1);
    grid->addWidget(NewLabel(group, QStringLiteral("kWh / Jahr")), 3, 2);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);
    return group;
}

// Builds a four-column grid of caption, figure, unit and note per row, with an info button in a
// fifth column.
QWidget* TErtragForm::BuildResultsGroup(QWidget* parent)
{
    QGroupBox* group = NewGroup(parent, QStringLiteral("Anlagenertrag:"), "GroupBoxAnlagenertrag");
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(10);
    LabelErtragproJahrproKW = NewFigure(group, "LabelErtragproJahrproKW");
    LabelLeistung = NewFigure(group, "LabelLeistung");
    LabelErtragProJahr = NewFigure(group, "LabelErtragProJahr");
    LabelLaufzeit = NewFigure(group, "LabelLaufzeit");
    LabelErtraginLaufzeit = NewFigure(group, "LabelErtraginLaufzeit");
    LabelEinspeisever = NewFigure(group, "LabelEinspeisever");
    LabelEinspeiseErloesinLaufzeit = NewFigure(group, "LabelEinspeiseErloesinLaufzeit");
    QFont bold = LabelEinspeiseErloesinLaufzeit->font();
    bold.setBold(true);
    // The row order here sets the grid order: the system power comes first even though the
    // specific-yield figure was created before it.
    const struct {
        const char* Caption;
        QLabel* Figure;
        const char* Unit;
        const char* Note;
    } rows[] = {
        {"Anlagenleistung:", LabelLeistung, "kWp", ""},
        {"Spezifischer Ertrag:", LabelErtragproJahrproKW, "kWh / kWp und Jahr", ""},
        {"Anlagenertrag pro Jahr:", LabelErtragProJahr, "kWh", ""},
        {"Anlagenlaufzeit:", LabelLaufzeit, "Jahre", ""},
        {"Anlagenertrag:", LabelErtraginLaufzeit, "kWh", "während 20 Jahren"},
        {"Gemittelte Vergütung:", LabelEinspeisever, "Euro / kWh", ""},
        {"Erlös:", LabelEinspeiseErloesinLaufzeit, "Euro", "während 20 Jahren"},
    };
    int row = 0;
    for (const auto& r : rows) {
        QLabel* caption = NewLabel(group, QString::fromUtf8(r.Caption));
        grid->addWidget(caption, row, 0);
        grid->addWidget(r.Figure, row, 1);
        grid->addWidget(NewLabel(group, QString::fromUtf8(r.Unit)), row, 2);
        grid->addWidget(NewLabel(group, QString::fromUtf8(r.Note)), row, 3);
        // Only the revenue row is bold, both its caption and its figure.
        if (r.Figure == LabelEinspeiseErloesinLaufzeit) {
            caption->setFont(bold);
            r.Figure->setFont(bold);
        }
        ++row;
    }
    ButtonInfoAnlagenleistung = new QPushButton(QStringLiteral("Info Anlagenleistung"), group);
    ButtonInfoAnlagenleistung->setObjectName(QStringLiteral("ButtonInfoAnlagenleistung"));
    ButtonInfoAnlagenleistung->setStatusTip(QStringLiteral("Zur PV-Anlagenplanung"));
    // The button sits at the top right of row 0; column 4 is the only one that stretches, so it
    // holds the button at the group's right edge.
    grid->addWidget(ButtonInfoAnlagenleistung, 0, 4, Qt::AlignRight | Qt::AlignTop);
    grid->setColumnStretch(4, 1);
    return group;
}

QFrame* TErtragForm::BuildKremontaPanel(QWidget* parent)
{
    PanelKremonta = new QFrame(parent);
    PanelKremonta->setObjectName(QStringLiteral("PanelKremonta"));
    PanelKremonta->setFrameShape(QFrame::StyledPanel);
    // The panel gets a light beige background, set through SetPanelColor.
    SetPanelColor(PanelKremonta, 0xF4ECE1);
    auto* layout = new QVBoxLayout(PanelKremonta);
    // The three lines are separate labels, stacked above the button.
    for (const char* text : {"Die Software Kremonta pro 2010", "dient der professionellen", "Wirtschaftlichkeitsrechnung:"})
        layout->addWidget(NewLabel(PanelKremonta, QString::fromUtf8(text)));
    SpeedButtonKremonta = new QToolButton(PanelKremonta);
    SpeedButtonKremonta->setObjectName(QStringLiteral("SpeedButtonKremonta"));
    SpeedButtonKremonta->setText(QStringLiteral("Kremonta"));
    SpeedButtonKremonta->setToolTip(QStringLiteral("Kremonta pro 2010"));
    SpeedButtonKremonta->setStatusTip(QStringLiteral("Kremonta pro 2010"));
    SpeedButtonKremonta->setIcon(QIcon(QStringLiteral(":/icons/toolbar/kremonta.svg")));
    SpeedButtonKremonta->setIconSize(QSize(32, 32));
    // The icon is shown above the text; with auto-raise, the button's border appears only while
    // the pointer is over it.
    SpeedButtonKremonta->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    SpeedButtonKremonta->setAutoRaise(true);
    SpeedButtonKremonta->setCursor(Qt::PointingHandCursor);
    SpeedButtonKremonta->setMinimumSize(72, 60);
    layout->addWidget(SpeedButtonKremonta, 0, Qt::AlignHCenter);
    return PanelKremonta;
}

// Builds the floating panel: a heading with a close button, then a two-column table of places and
// yields that starts with no rows.
void TErtragForm::BuildLocationPanel(QWidget* page)
{
    PanelOrte = new QFrame(page);
    PanelOrte->setObjectName(QStringLiteral("PanelOrte"));
    PanelOrte->setFrameShape(QFrame::Panel);
    PanelOrte->setFrameShadow(QFrame::Raised);
    PanelOrte->setLineWidth(2);
    SetPanelColor(PanelOrte, 0xFFFFFF);
    auto* layout = new QVBoxLayout(PanelOrte);
    auto* head = new QHBoxLayout;
    head->addWidget(NewLabel(PanelOrte, QStringLiteral("Ungefähre Ertragsdaten für eine nach Süden ausgerichtete\n"
                                                       "und 30 ° geneigte Solarstromanlage an folgenden Orten:")),
                    1);
    ButtonOrteSchliessen = new QToolButton(PanelOrte);
    ButtonOrteSchliessen->setObjectName(QStringLiteral("ButtonOrteSchliessen"));
    ButtonOrteSchliessen->setText(QStringLiteral("✕"));
    ButtonOrteSchliessen->setToolTip(QStringLiteral("Schließen"));
    ButtonOrteSchliessen->setAutoRaise(true);
    head->addWidget(ButtonOrteSchliessen, 0, Qt::AlignTop);
    layout->addLayout(head);
    ListViewOrte = new QTableWidget(0, 2, PanelOrte);
    ListViewOrte->setObjectName(QStringLiteral("ListViewOrte"));
    ListViewOrte->setHorizontalHeaderLabels({QStringLiteral("Ort"), QStringLiteral("Ertrag [kWh/kWp]")});
    ListViewOrte->setColumnWidth(0, 220);
    // The yield column is as wide as its heading needs, at least 102 pixels.
    ListViewOrte->setColumnWidth(1, std::max(102, ListViewOrte->fontMetrics().horizontalAdvance(QStringLiteral("Ertrag [kWh/kWp]")) + 16));
    // Fixed rows of font height plus 8 let PlaceLocationPanel work out the list's height as row
    // count times this size.
    ListViewOrte->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListViewOrte->verticalHeader()->setDefaultSectionSize(ListViewOrte->fontMetrics().height() + 8);
    ListViewOrte->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // With the row header hidden, only the two columns and the frame count toward the width
    // PlaceLocationPanel sets.
    ListViewOrte->verticalHeader()->hide();
    ListViewOrte->setShowGrid(true);
    ListViewOrte->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewOrte->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewOrte->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The width is fitted to the columns, so a horizontal bar is never needed.
    ListViewOrte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(ListViewOrte, 1);
    // The panel starts hidden; PlaceLocationPanel sets its place and stacking order but does not
    // show it.
    PanelOrte->hide();
}

// Reads page sizes and positions, so it only gives a useful result after the page has been laid
// out at its current size.
void TErtragForm::PlaceLocationPanel()
{
    QWidget* page = TabSheetErtragsrechnung;
    QTableWidget* list = ListViewOrte;
    const int frame = 2 * list->frameWidth();
    // The height the whole list needs: header, plus one fixed row height per place, plus the frame
    // on both sides.
    const int listHeight = list->horizontalHeader()->sizeHint().height()
                         + list->rowCount() * list->verticalHeader()->defaultSectionSize() + frame;
    // Heading and margins around the list.
    const int chrome = PanelOrte->sizeHint().height() - list->sizeHint().height();
    const int top = GroupBoxSpezifischerErtrag->mapTo(page, QPoint(0, 0)).y();
    // The height left for the list below the specific-yield group, after an 8-pixel bottom margin
    // and the panel's heading and margins.
    const int room = page->height() - top - 8 - chrome;
    // All places at once where the page has room; otherwise the list scrolls.
    const bool scrolls = listHeight > room;
    const int listWidth = list->columnWidth(0) + list->columnWidth(1) + frame
                        + (scrolls ? list->verticalScrollBar()->sizeHint().width() : 0);
    list->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A scrolling list fills the room but is never less than 120 pixels high, so with only 100
    // pixels of room it is still 120 high; otherwise it is exactly as tall as its rows.
    list->setFixedSize(listWidth, scrolls ? std::max(room, 120) : listHeight);
    const QSize size = PanelOrte->sizeHint();
    // The panel sits 8 pixels in from the right edge and level with the group's top, moved up when
    // needed so its bottom stays 8 pixels above the page bottom, and never past the page's left or
    // top edge.
    PanelOrte->setGeometry(std::max(0, page->width() - size.width() - 8),
                           std::max(0, std::min(top, page->height() - size.height() - 8)), size.width(), size.height());
    // Raising the panel puts it in front of the page's other children, which it overlaps.
    PanelOrte->raise();
}

// Five wrapped paragraphs of explanation, then a bold heading, then the memo, which takes all the
// remaining height.
QWidget* TErtragForm::BuildExplanationPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    for (const char* text :
         {"Die Berechnung erfolgt vollständig aufgrund von Nettobeträgen. Die Umsatzsteuer stellt einen durchlaufenden Posten dar.",
          "Bei Privathaushalten kann jedoch die Umsatzsteuer des gesparten Strompreises zusätzlich angerechnet werden.  ",
          "Allerdings fordert das Finanzamt die Umsatzsteuer auf den fiktiven Kaufpreis des eigen verbrauchten Stroms ein. ",
          "Der fiktive Kaufpreis ergibt sich aus der Differenz des EEG-Einspeisetarifs zum Bonusbetrag.",
          "Dadurch erhöht sich die Vergütung für den selbstverbrauchten Strom um ca. 0,5  ct/kW (Menge kleiner 30%) bzw. ca. 1,5 "
          "ct/kWh (Menge größer 30%)."}) {
        QLabel* line = NewLabel(page, QString::fromUtf8(text));
        line->setWordWrap(true);
        // Word wrap makes each paragraph fit the page width instead of widening the page.
        layout->addWidget(line);
    }
    layout->addSpacing(8);
    QLabel* heading = NewLabel(page, QStringLiteral("Darstellung des Berechnungsweges:"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    MemoBerechnungsweg = NewMemo(page, "MemoBerechnungsweg");
    layout->addWidget(MemoBerechnungsweg, 1);
    return page;
}

// The request memo gets twice the height of the log memo, and the info line sits below both.
QWidget* TErtragForm::BuildUpdatePage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    MemoInternetrequest = NewMemo(page, "MemoInternetrequest");
    MemoInternetrequest->setPlainText(QStringLiteral("MemoInternetrequest"));
    MemoProtokoll = NewMemo(page, "MemoProtokoll");
    LabelAktualisierungInfo = NewLabel(page, QString(), "LabelAktualisierungInfo");
    layout->addWidget(MemoInternetrequest, 2);
    layout->addWidget(MemoProtokoll, 1);
    layout->addWidget(LabelAktualisierungInfo);
    return page;
}
