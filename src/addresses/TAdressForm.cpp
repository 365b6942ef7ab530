/*
 * Builds the address book's widgets inside a TBaseFrame's main panel: the left panel and the top
 * frame panel are hidden, and the main panel fills the frame. A vertical splitter holds the
 * address list above a tab widget with two pages, the edit form and the grid of nearby companies.
 * Column captions and widths come from the ListColumns and GridColumns tables, and EditFields
 * hands out the fourteen line edits in one fixed order. Only widgets are created here; no address
 * data is read or written.
 */
#include "addresses/TAdressForm.h"

#include "platform/MAlignLayout.h"
#include "shell/TBaseFrame.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
QLineEdit* NewEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    // Object names let other code find the widgets by name with findChild.
    edit->setObjectName(QLatin1String(name));
    edit->setMinimumWidth(180);
    // On a wide screen a field longer than any address only spreads the form apart.
    edit->setMaximumWidth(420);
    return edit;
}

QLabel* NewLabel(QWidget* parent, const QString& text, const char* name, QLineEdit* buddy)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // The buddy links each label to its edit, so the label's mnemonic moves focus to the edit.
    label->setBuddy(buddy);
    return label;
}

// A flat button that labels an e-mail or web field and opens its address.
QToolButton* NewLinkButton(QWidget* parent, const QString& text, const char* name, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(hint);
    // Auto-raise together with the style sheet makes the button look like a link: no border,
    // underlined blue text, darker on hover.
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton { color: #1a4fa0; text-decoration: underline;"
                                         " padding: 1px 2px; border: none; }"
                                         " QToolButton:hover { color: #0b3576; }"));
    return button;
}
} // namespace

TAdressForm::TAdressForm(TBaseFrame& frame)
{
    QFrame* main = frame.PanelMain();
    // With the left and top panels hidden, aligning the main panel to Client gives it the whole
    // frame area.
    frame.PanelLeft()->hide();
    frame.PanelFrameTop()->hide();
    MAlignLayout::SetAlign(main, MAlign::Client);

    auto* layout = new QVBoxLayout(main);
    layout->setContentsMargins(6, 6, 6, 6);
    SplitterMain = new QSplitter(Qt::Vertical, main);
    SplitterMain->setObjectName(QStringLiteral("SplitterMain"));
    // Neither the list nor the pages can be dragged down to zero height.
    SplitterMain->setChildrenCollapsible(false);
    layout->addWidget(SplitterMain);

    // The list is created first because the splitter indexes below depend on the order in which
    // the list and the pages are added.
    BuildList(SplitterMain);
    PageControl1 = new QTabWidget(SplitterMain);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheetAdressEdit = BuildEditPage();
    TabSheetAdressEdit->setObjectName(QStringLiteral("TabSheetAdressEdit"));
    PageControl1->addTab(TabSheetAdressEdit, QStringLiteral("Adresse bearbeiten"));
    TabSheetBranchenlist = BuildNearbyPage();
    TabSheetBranchenlist->setObjectName(QStringLiteral("TabSheetBranchenlist"));
    PageControl1->addTab(TabSheetBranchenlist, QStringLiteral("Firmen in Ihrer Umgebung"));

    // Adding both widgets explicitly fixes the indexes 0 (list) and 1 (pages) that the stretch
    // factors refer to.
    SplitterMain->addWidget(ListViewAdressen);
    SplitterMain->addWidget(PageControl1);
    // The eight entries fit the list; the pages take the rest, the nearby grid needs it most.
    SplitterMain->setStretchFactor(0, 0);
    SplitterMain->setStretchFactor(1, 1);
}

void TAdressForm::BuildList(QWidget* parent)
{
    ListViewAdressen = new QTreeWidget(parent);
    ListViewAdressen->setObjectName(QStringLiteral("ListViewAdressen"));
    ListViewAdressen->setRootIsDecorated(false);
    ListViewAdressen->setUniformRowHeights(true);
    ListViewAdressen->setAlternatingRowColors(true);
    ListViewAdressen->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewAdressen->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewAdressen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewAdressen->setIconSize(QSize(16, 16));
    // The column count, captions and widths all come from ListColumns, so a new column needs only
    // a new table entry.
    ListViewAdressen->setColumnCount(int(ListColumns.size()));
    QStringList captions;
    for (const Column& column : ListColumns)
        captions << QString::fromUtf8(column.Caption);
    ListViewAdressen->setHeaderLabels(captions);
    QHeaderView* header = ListViewAdressen->header();
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    // The last column takes whatever width the others leave.
    header->setStretchLastSection(true);
    for (int i = 0; i < int(ListColumns.size()); ++i)
        ListViewAdressen->setColumnWidth(i, ListColumns[i].Width);
    // Room for the header, the eight entries and the horizontal scroll bar.
    const int rowHeight = std::max(ListViewAdressen->fontMetrics().height(), 16) + 4;
    ListViewAdressen->setMinimumHeight(header->sizeHint().height() + 8 * rowHeight + 24);
}

QWidget* TAdressForm::BuildEditPage()
{
    // Created without a parent; addTab makes the tab widget its parent.
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(5);

    EditName1 = NewEdit(page, "EditName1");
    EditName2 = NewEdit(page, "EditName2");
    EditStrasse = NewEdit(page, "EditStrasse");
    EditPLZ = NewEdit(page, "EditPLZ");
    EditOrt = NewEdit(page, "EditOrt");
    EditTel = NewEdit(page, "EditTel");
    EditFax = NewEdit(page, "EditFax");
    EditMobil = NewEdit(page, "EditMobil");
    EditEMail = NewEdit(page, "EditEMail");
    EditInternet = NewEdit(page, "EditInternet");
    EditEMail2 = NewEdit(page, "EditEMail2");
    EditInternet2 = NewEdit(page, "EditInternet2");
    EditBemerkung1 = NewEdit(page, "EditBemerkung1");
    EditBemerkung2 = NewEdit(page, "EditBemerkung2");
    EditPLZ->setMaxLength(10);

    LabelName1 = NewLabel(page, QStringLiteral("Name1 (Vorname, Name, Firma):"), "LabelName1", EditName1);
    LabelName2 = NewLabel(page, QStringLiteral("Name2 (Zusatz):"), "LabelName2", EditName2);
    LabelStrasse = NewLabel(page, QStringLiteral("Strasse:"), "LabelStrasse", EditStrasse);
    LabelPLZ = NewLabel(page, QStringLiteral("PLZ:"), "LabelPLZ", EditPLZ);
    LabelOrt = NewLabel(page, QStringLiteral("Ort:"), "LabelOrt", EditOrt);
    LabelTel = NewLabel(page, QStringLiteral("Tel:"), "LabelTel", EditTel);
    LabelFax = NewLabel(page, QStringLiteral("Fax:"), "LabelFax", EditFax);
    LabelMobil = NewLabel(page, QStringLiteral("Mobil:"), "LabelMobil", EditMobil);
    LabelBemerkung1 = NewLabel(page, QStringLiteral("Bemerkung1:"), "LabelBemerkung1", EditBemerkung1);
    LabelBemerkung2 = NewLabel(page, QStringLiteral("Bemerkung2:"), "LabelBemerkung2", EditBemerkung2);

    // In the right column, these link buttons take the place of labels for the e-mail and web
    // fields.
    SpeedButtonEmail1 = NewLinkButton(page, QStringLiteral("E-Mail:"), "SpeedButtonEmail1",
                                      QStringLiteral("E-Mail schreiben"));
    SpeedButtonEmail2 = NewLinkButton(page, QStringLiteral("E-Mail2:"), "SpeedButtonEmail2",
                                      QStringLiteral("E-Mail schreiben"));
    SpeedButtonInternet1 = NewLinkButton(page, QStringLiteral("Internet:"), "SpeedButtonInternet1",
                                         QStringLiteral("Internetseite öffnen"));
    SpeedButton1 = NewLinkButton(page, QStringLiteral("Internet2:"), "SpeedButton1",
                                 QStringLiteral("Internetseite öffnen"));

    // Names and postal address on the left, contact data and remarks on the right.
    const std::array<std::pair<QWidget*, QLineEdit*>, 7> left{{
        {LabelName1, EditName1}, {LabelName2, EditName2}, {LabelStrasse, EditStrasse}, {LabelPLZ, EditPLZ},
        {LabelOrt, EditOrt}, {LabelTel, EditTel}, {LabelFax, EditFax},
    }};
    const std::array<std::pair<QWidget*, QLineEdit*>, 7> right{{
        {LabelMobil, EditMobil}, {SpeedButtonEmail1, EditEMail}, {SpeedButtonEmail2, EditEMail2},
        {SpeedButtonInternet1, EditInternet}, {SpeedButton1, EditInternet2}, {LabelBemerkung1, EditBemerkung1},
        {LabelBemerkung2, EditBemerkung2},
    }};
    // Both arrays have seven rows, so one index places a pair on each side; column 2 stays empty
    // as the gap between the halves.
    for (int row = 0; row < int(left.size()); ++row) {
        grid->addWidget(left[row].first, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(left[row].second, row, 1);
        grid->addWidget(right[row].first, row, 3, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(right[row].second, row, 4);
    }
    // The empty column 2 keeps at least 24 pixels between the two halves.
    grid->setColumnMinimumWidth(2, 24);
    // Only the two edit columns share spare width; labels and buttons keep their natural size.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    // What the fields cannot take on a wide screen stays right of the form.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 5);
    // The stretch on the row below the last field takes spare height, so the fields stay packed at
    // the top.
    grid->setRowStretch(int(left.size()), 1);

    // Tab order: down the left column, then down the right one.
    QWidget* previous = nullptr;
    // The initializer list copies both arrays, and previous carries over between them, so the last
    // left edit (EditFax) leads to EditMobil. Only the edits are chained; labels and link buttons
    // are left out of this order.
    for (const auto& rows : {left, right})
        for (const auto& row : rows) {
            if (previous)
                QWidget::setTabOrder(previous, row.second);
            previous = row.second;
        }
    return page;
}

QWidget* TAdressForm::BuildNearbyPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 8, 10, 10);
    LabelUmgebung = new QLabel(QStringLiteral("Firmen aus dem Branchenbuch in der Nähe der Postleitzahl der "
                                              "gewählten Adresse (etwa 120 km):"),
                               page);
    LabelUmgebung->setObjectName(QStringLiteral("LabelUmgebung"));
    LabelUmgebung->setWordWrap(true);
    layout->addWidget(LabelUmgebung);

    // The grid starts with no rows; it has only the columns from GridColumns.
    StringGridAdressen = new QTableWidget(0, int(GridColumns.size()), page);
    StringGridAdressen->setObjectName(QStringLiteral("StringGridAdressen"));
    StringGridAdressen->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGridAdressen->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGridAdressen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridAdressen->setAlternatingRowColors(true);
    StringGridAdressen->verticalHeader()->hide();
    StringGridAdressen->verticalHeader()->setDefaultSectionSize(22);
    StringGridAdressen->horizontalHeader()->setStretchLastSection(true);
    StringGridAdressen->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < int(GridColumns.size()); ++i) {
        StringGridAdressen->setHorizontalHeaderItem(i, new QTableWidgetItem(QString::fromUtf8(GridColumns[i].Caption)));
        // A column with a width of 0 or less stays in the table but is hidden.
        if (GridColumns[i].Width > 0)
            StringGridAdressen->setColumnWidth(i, GridColumns[i].Width);
        else
            StringGridAdressen->setColumnHidden(i, true);
    }
    layout->addWidget(StringGridAdressen, 1);
    return page;
}

// Widens each visible column to fit its contents but never below its table width: contents of 60
// pixels in a 120-pixel column keep 120, contents of 200 pixels give 200. Only the rows present at
// the call are measured, and hidden columns are skipped.
void TAdressForm::FitGridColumns()
{
    for (int i = 0; i < int(GridColumns.size()); ++i)
        if (GridColumns[i].Width > 0) {
            StringGridAdressen->resizeColumnToContents(i);
            if (StringGridAdressen->columnWidth(i) < GridColumns[i].Width)
                StringGridAdressen->setColumnWidth(i, GridColumns[i].Width);
        }
}

std::array<QLineEdit*, 14> TAdressForm::EditFields() const
{
    // The order is that of the MAdresse text fields Name1 … Bemerkung2, without Name3, Bemerkung3
    // and Bemerkung4. It differs from the tab order, which puts EMail2 before Internet.
    return {EditName1, EditName2, EditStrasse, EditPLZ, EditOrt, EditTel, EditFax,
            EditMobil, EditEMail, EditInternet, EditEMail2, EditInternet2, EditBemerkung1, EditBemerkung2};
}
