// The properties dialog and the property-frame base: texts for the selection, the hosted frame
// of a single representation, OK applying its changes, and the stored position.

#include "BoxTestRep.h"
#include "common/EConvertError.h"
#include "common/MKremontaRegistry.h"
#include "graphics/MBackPlaneRep.h"
#include "graphics/MSelectionList.h"
#include "graphics/TBaseRepDialogFrame.h"
#include "graphics/TRepEigenschaftenDlg.h"
#include "support/TestDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
// Counts each call to ApplyChanges, can be made to throw a conversion error, and otherwise changes
// the representation so the test can see that an apply took effect.
class RecordingRepFrame : public TBaseRepDialogFrame {
public:
    void ApplyChanges() override
    {
        // The count goes up before the possible throw, so a failed apply is counted too.
        ++Applied;
        if (FailWith)
            throw EConvertError::InvalidInteger(*FailWith);
        // Rep is the representation handed to InitForRep; 4.0 differs from the box's starting
        // XSize of 2, so a value of 4.0 shows that the apply reached the box.
        Rep->XSize = 4.0;
    }
    int Applied = 0;
    std::optional<QString> FailWith;
};

// A representation with a property frame of its own.
class EditableBox : public BoxTestRep {
public:
    using BoxTestRep::BoxTestRep;
    // Builds a new frame on every call and keeps only the latest in Frame, so each dialog the
    // tests open gets its own frame.
    TBaseFrame* CreateDialogFrame(QWidget* parent, TBaseFrame* ownerFrame, TBaseFrameFactory* factory) override
    {
        Frame = new RecordingRepFrame;
        Frame->InitForRep(parent, ownerFrame, this, PropertyFrameId, factory);
        return Frame;
    }
    RecordingRepFrame* Frame = nullptr;
};

// Each test starts with an empty structure and an empty selection; the representations it creates
// with &reps belong to that structure.
class RepEigenschaften : public ::testing::Test {
protected:
    MStructur reps;
    MSelectionList selection;
};
} // namespace

TEST_F(RepEigenschaften, FormCaptionTabsAndButtons)
{
    TRepEigenschaftenDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "Eigenschaften");
    EXPECT_EQ(dialog.size(), QSize(700, 589));
    QStringList tabs;
    for (int i = 0; i < dialog.PageControl1()->count(); ++i)
        tabs << dialog.PageControl1()->tabText(i);
    EXPECT_EQ(tabs, QStringList({"Eigenschaften", "Grafik", "Objekt", "Rep"}));
    EXPECT_EQ(dialog.BitBtnOK()->text(), "OK");
    EXPECT_EQ(dialog.BitBtnESC()->text(), "Abbrechen");
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), "Objektliste");
    // A screenshot is saved only when the variable names a folder; its own local reps and
    // selection shadow the fixture's.
    if (const QByteArray folder = qgetenv("TAVRINO_SCREENSHOTS"); !folder.isEmpty()) {
        MStructur reps;
        MSelectionList selection;
        selection.AddToSelection(new BoxTestRep(&reps, 1.5, 2));
        dialog.Init(nullptr, selection);
        dialog.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/properties.png"));
    }
}

TEST_F(RepEigenschaften, TextsForNoneOneAndSeveralSelected)
{
    auto* first = new BoxTestRep(&reps, 1.5, -2.25);
    first->RepID = 17;
    auto* second = new BoxTestRep(&reps, 3, 3);
    struct Case {
        std::vector<MBaseRep*> selected;
        QString count;
        QString info;
    };
    // The single case shows the German decimal comma with two places: 1.5 becomes "1,50" and -2.25
    // becomes "-2,25".
    const std::vector<Case> cases{
        {{}, "Anzahl der Elemente: 0", "Es wurde kein Objekt selektiert"},
        {{first}, "Anzahl der Elemente: 1", "x: 1,50  y:-2,25  RepID: 17"},
        {{first, second}, "Anzahl der Elemente: 2", "Es wurden mehrere Objekte selektiert"},
    };
    for (const Case& test : cases) {
        selection.Clear();
        for (MBaseRep* rep : test.selected)
            selection.AddToSelection(rep);
        // A fresh dialog per case, because Init fills the labels and the list from the selection
        // it is given.
        TRepEigenschaftenDlg dialog;
        dialog.Init(nullptr, selection);
        EXPECT_EQ(dialog.LabelAnzahlReps()->text(), test.count);
        EXPECT_EQ(dialog.LabelRepInfos()->text(), test.info);
        EXPECT_EQ(dialog.ListViewReps()->topLevelItemCount(), int(test.selected.size()));
        // BoxTestRep supplies no property frame, so the frame tab stays empty.
        EXPECT_EQ(dialog.GetRepFrame(), nullptr) << "the test box has no property frame";
        EXPECT_TRUE(dialog.TabSheetRepDialogFrame()->findChildren<TBaseFrame*>().isEmpty());
    }
}

TEST_F(RepEigenschaften, OkAppliesTheHostedFrameAndCancelDoesNot)
{
    auto* box = new EditableBox(&reps, 1, 1, 2, 2);
    selection.SelectOnly(box);
    // Cancel runs first, so XSize is still 2.0 when the OK round starts, and its 4.0 can only come
    // from that round's apply.
    for (const bool ok : {false, true}) {
        TRepEigenschaftenDlg dialog;
        dialog.Init(nullptr, selection);
        ASSERT_NE(box->Frame, nullptr);
        EXPECT_EQ(dialog.GetRepFrame(), box->Frame);
        EXPECT_EQ(box->DialogFrame, box->Frame);
        EXPECT_EQ(box->Frame->parentWidget(), dialog.TabSheetRepDialogFrame());
        EXPECT_EQ(box->Frame->FrameId(), PropertyFrameId);
        EXPECT_EQ(box->Frame->FrameName(), "Elementansicht");
        EXPECT_EQ(box->Frame->FrameDescription(), "Basisfunktionalität für Elementansicht");
        EXPECT_TRUE(box->Frame->PanelLeft()->isHidden());
        (ok ? dialog.BitBtnOK() : dialog.BitBtnESC())->click();
        EXPECT_EQ(dialog.result(), ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(box->Frame->Applied, ok ? 1 : 0);
        EXPECT_DOUBLE_EQ(box->XSize, ok ? 4.0 : 2.0);
    }
    // Checked after both dialogs have been destroyed at the end of their loop iterations.
    EXPECT_EQ(box->DialogFrame, nullptr) << "no pointer to the freed frame is left";
}

TEST_F(RepEigenschaften, AnEntryThatCannotBeConvertedKeepsTheDialogOpen)
{
    auto* box = new EditableBox(&reps, 1, 1, 2, 2);
    selection.SelectOnly(box);
    TRepEigenschaftenDlg dialog;
    dialog.Init(nullptr, selection);
    // Set after Init, so the next OK click throws from ApplyChanges before XSize changes.
    box->Frame->FailWith = QStringLiteral("x");
    dialog.show();
    dialog.BitBtnOK()->click();
    // The conversion error becomes a message box and the dialog is not closed.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(TestDialogs().MessageTexts(), QStringList{"'x' ist kein gültiger Integerwert"});
}

TEST_F(RepEigenschaften, ChoosingABackgroundPlaneInTheListShowsItsFile)
{
    auto* plane = new MBackPlaneRep(&reps, 0, 0, 0, 0, QStringLiteral("/bilder/dach.jpg"));
    auto* box = new BoxTestRep(&reps, 3, 3);
    selection.AddToSelection(plane);
    selection.AddToSelection(box);
    TRepEigenschaftenDlg dialog;
    dialog.Init(nullptr, selection);
    // The plane was added first, so it is item 0 in the list.
    dialog.ListViewReps()->topLevelItem(0)->setSelected(true);
    EXPECT_EQ(dialog.EditFilename()->text(), "/bilder/dach.jpg");
    // Item 0 stays selected, so two entries are now chosen and no single file is shown.
    dialog.ListViewReps()->topLevelItem(1)->setSelected(true);
    EXPECT_TRUE(dialog.EditFilename()->text().isEmpty()) << "two chosen";
}

TEST_F(RepEigenschaften, RemembersItsPosition)
{
    {
        // The position is read back only after this scope ends and the dialog is destroyed, under
        // the keys left and top.
        TRepEigenschaftenDlg dialog;
        dialog.move(240, 150);
    }
    MKremontaRegistry store;
    EXPECT_EQ(store.ReadInteger("DlgRepEigenschaftenReg", "left", 0), 240);
    EXPECT_EQ(store.ReadInteger("DlgRepEigenschaftenReg", "top", 0), 150);
}
