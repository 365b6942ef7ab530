/*
 * Builds the properties dialog in code: an empty top panel, a main panel holding four tabs, and a
 * bottom panel with OK and Cancel. Init fills the count, the details of a single representation
 * and a row for each selected one, and puts that single representation's own property frame on the
 * "Rep" tab. OK has that frame apply its edits and closes only when they convert; Cancel closes
 * without applying. Each list row carries a pointer to its representation, which the filename
 * field reads back when exactly one row is chosen.
 */
#include "graphics/TRepEigenschaftenDlg.h"

#include "common/DialogPosition.h"
#include "common/EConvertError.h"
#include "common/Format.h"
#include "graphics/MBackPlaneRep.h"
#include "graphics/MBaseRep.h"
#include "graphics/MBaseStructur.h"
#include "graphics/TBaseRepDialogFrame.h"
#include "platform/MAlignLayout.h"
#include "platform/MDialogs.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Read when the dialog is built and written when it is destroyed, so both calls must use the same
// section.
const QString Section = QStringLiteral("DlgRepEigenschaftenReg");
// NewPanel keeps a panel's width and sets only this height.
constexpr int PanelHeight = 41;
// Margin in pixels around the tabs' layouts and on the left and right of the button row.
constexpr int Gap = 12;

QFrame* NewPanel(QWidget* parent, const char* name, MAlign align)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->resize(panel->width(), PanelHeight);
    MAlignLayout::SetAlign(panel, align);
    return panel;
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// A list of whole rows that can be selected but not edited; with `multiSelect` several rows can be
// chosen at once.
QTreeWidget* NewReportList(QWidget* parent, const char* name, bool multiSelect)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setRootIsDecorated(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

QWidget* NewTab(QTabWidget* pages, const char* name, const QString& caption)
{
    auto* tab = new QWidget(pages);
    tab->setObjectName(QLatin1String(name));
    pages->addTab(tab, caption);
    return tab;
}
} // namespace

TRepEigenschaftenDlg::TRepEigenschaftenDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RepEigenschaftenDlg"));
    setWindowTitle(QStringLiteral("Eigenschaften"));
    setFixedSize(700, 589);

    // The top panel stays empty, the bottom one receives the buttons below, and the main one holds
    // the tabs.
    NewPanel(this, "PanelTop", MAlign::Top);
    QFrame* bottom = NewPanel(this, "PanelBottom", MAlign::Bottom);
    auto* main = new QFrame(this);
    main->setObjectName(QStringLiteral("PanelMain"));
    MAlignLayout::SetAlign(main, MAlign::Client);

    Pages = new QTabWidget(main);
    Pages->setObjectName(QStringLiteral("PageControl1"));
    MAlignLayout::SetAlign(Pages, MAlign::Client);
    TabEigenschaften = NewTab(Pages, "TabSheetEigenschaften", QStringLiteral("Eigenschaften"));
    TabGrafik = NewTab(Pages, "TabSheetGrafik", QStringLiteral("Grafik"));
    TabObjekt = NewTab(Pages, "TabSheetObjekt", QStringLiteral("Objekt"));
    // The "Rep" tab stays empty here; Init puts the single representation's property frame on it.
    TabRep = NewTab(Pages, "TabSheetRepDialogFrame", QStringLiteral("Rep"));
    BuildEigenschaftenTab();
    BuildGrafikTab();
    BuildObjektTab();
    // Coming back to "Eigenschaften" by clicking its tab focuses the list again, as when Init
    // opens the dialog on it.
    connect(Pages, &QTabWidget::currentChanged, this, [this](int index) {
        if (Pages->widget(index) == TabEigenschaften)
            TabSheetEigenschaftenShow();
    });

    OkButton = new QPushButton(QStringLiteral("OK"), bottom);
    OkButton->setObjectName(QStringLiteral("BitBtnOK"));
    // As the default button, OK is the one that Enter triggers.
    OkButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Abbrechen"), bottom);
    CancelButton->setObjectName(QStringLiteral("BitBtnESC"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(Gap, 0, Gap, 0);
    buttons->addStretch(1);
    for (QPushButton* button : {OkButton, CancelButton}) {
        button->setMinimumWidth(96);
        buttons->addWidget(button);
    }
    connect(OkButton, &QPushButton::clicked, this, &TRepEigenschaftenDlg::BitBtnOKClick);
    // Cancel rejects at once, so the hosted frame's ApplyChanges is never called and the
    // representation keeps its values.
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    RestoreDialogPosition(*this, Section, 220, 120);
}

void TRepEigenschaftenDlg::BuildEigenschaftenTab()
{
    AnzahlReps = NewLabel(TabEigenschaften, "LabelAnzahlReps");
    RepInfos = NewLabel(TabEigenschaften, "LabelRepInfos");
    RepList = NewReportList(TabEigenschaften, "ListViewReps", true);
    RepList->setHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Typ"), QStringLiteral("RepID"),
                              QStringLiteral("Name")});
    // Choosing rows updates the filename field below.
    connect(RepList, &QTreeWidget::itemSelectionChanged, this, &TRepEigenschaftenDlg::ListViewRepsSelectItem);
    Filename = new QLineEdit(TabEigenschaften);
    Filename->setObjectName(QStringLiteral("EditFilename"));
    Filename->setReadOnly(true);

    auto* layout = new QVBoxLayout(TabEigenschaften);
    layout->setContentsMargins(Gap, Gap, Gap, Gap);
    layout->addWidget(AnzahlReps);
    layout->addWidget(RepInfos);
    // The list takes the spare height (stretch 1); the labels and the filename field keep their
    // natural height.
    layout->addWidget(RepList, 1);
    layout->addWidget(Filename);
}

void TRepEigenschaftenDlg::BuildGrafikTab()
{
    NewPanel(TabGrafik, "PanelGrafikTop", MAlign::Top);
    auto* main = new QFrame(TabGrafik);
    main->setObjectName(QStringLiteral("PanelGrafikMain"));
    // The Grafik tab holds only an empty top panel and an empty main panel.
    MAlignLayout::SetAlign(main, MAlign::Client);
}

void TRepEigenschaftenDlg::BuildObjektTab()
{
    auto* layout = new QVBoxLayout(TabObjekt);
    layout->setContentsMargins(Gap, Gap, Gap, Gap);
    layout->addWidget(NewLabel(TabObjekt, "Label1", QStringLiteral("Objektliste")));
    layout->addWidget(NewLabel(TabObjekt, "LabelObjektID"));
    layout->addWidget(NewLabel(TabObjekt, "LabelObjektName"));
    layout->addWidget(NewReportList(TabObjekt, "ListViewPVModules", false), 1);
}

TRepEigenschaftenDlg::~TRepEigenschaftenDlg()
{
    StoreDialogPosition(*this, Section);
    // The property frame is a child of the "Rep" tab, and it is deleted here before Qt deletes the
    // tabs; its own destructor clears the representation's DialogFrame link. It is null when no
    // single representation was selected.
    delete RepFrame;
}

void TRepEigenschaftenDlg::Init(TBaseFrameFactory* factory, const MBaseStructur& selection)
{
    Factory = factory;
    const int count = selection.Count();
    // For example, three selected elements give "Anzahl der Elemente: 3".
    AnzahlReps->setText(Format(QStringLiteral("Anzahl der Elemente: %d"), {count}));
    // SingleRep is set only when exactly one representation is selected. With none or several it
    // stays null, so no property frame is created and OK applies nothing.
    if (count == 1) {
        SingleRep = selection.GetRep(0);
        RepInfos->setText(Format(QStringLiteral("x: %f  y:%f  RepID: %d"),
                                 {SingleRep->X, SingleRep->Y, SingleRep->RepID}));
    } else if (count > 1) {
        RepInfos->setText(QStringLiteral("Es wurden mehrere Objekte selektiert"));
    } else {
        RepInfos->setText(QStringLiteral("Es wurde kein Objekt selektiert"));
    }
    // The selected elements, so that several selected ones can be told apart and a background
    // plane's picture file can be looked up.
    for (int i = 0; i < count; ++i) {
        const MBaseRep* rep = selection.GetRep(i);
        // Rows are numbered from 1, with columns number, RepTyp, RepID and Name1 to match the
        // header labels.
        auto* item = new QTreeWidgetItem(RepList, {QString::number(i + 1), QString::number(rep->RepTyp),
                                                   QString::number(rep->RepID), rep->Name1});
        // The representation's address is stored in the first column so ListViewRepsSelectItem can
        // reach it without indexing into the selection.
        item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<const void*>(rep)));
    }
    if (SingleRep)
        RepFrame = SingleRep->CreateDialogFrame(TabRep, nullptr, Factory);
    // The dialog opens on "Eigenschaften", whose showing focuses the list.
    TabSheetEigenschaftenShow();
}

void TRepEigenschaftenDlg::BitBtnOKClick()
{
    if (SingleRep) {
        // The frame is found through the representation's DialogFrame link that InitForRep set. If
        // that link is empty or is not a property frame, OK closes without applying anything.
        if (auto* frame = dynamic_cast<TBaseRepDialogFrame*>(SingleRep->DialogFrame)) {
            // An entry that cannot be converted keeps the dialog open with everything the user
            // typed, so it can be corrected instead of being lost.
            try {
                frame->ApplyChanges();
            } catch (const EConvertError& error) {
                MDialogs::Instance().ShowMessage(error.Message(), MDialogs::MessageKind::Error);
                return;
            }
        }
    }
    accept();
}

void TRepEigenschaftenDlg::ListViewRepsSelectItem()
{
    // The field is cleared first, so no row, several rows or a representation without a file all
    // leave it empty.
    Filename->clear();
    const QList<QTreeWidgetItem*> chosen = RepList->selectedItems();
    if (chosen.size() != 1)
        return;
    const auto* rep = static_cast<const MBaseRep*>(chosen.first()->data(0, Qt::UserRole).value<const void*>());
    // Only background planes carry a picture file name.
    if (const auto* plane = dynamic_cast<const MBackPlaneRep*>(rep))
        Filename->setText(plane->FileName);
}

void TRepEigenschaftenDlg::TabSheetEigenschaftenShow()
{
    RepList->setFocus();
}
