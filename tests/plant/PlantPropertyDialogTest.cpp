// The plant representations in the properties dialog: each creates its bound property frame on
// the "Rep" tab, the frames fit the tab without clipping, and OK applies a group's new raster
// (or keeps the dialog open on a bad entry).

#include "graphics/MSelectionList.h"
#include "graphics/TRepEigenschaftenDlg.h"
#include "plant/MGruppeRep.h"
#include "plant/MPVModulRep.h"
#include "plant/MSperrFlaecheRep.h"
#include "plant/MStandardFlaecheRep.h"
#include "plant/PlantTestSupport.h"
#include "plant/TFlaecheRepDialogFrame.h"
#include "plant/TGruppeRepDialogFrame.h"
#include "support/TestDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A case pairs a trace name, a factory that builds the representation into a given structure, and
// a predicate for the frame type it should produce.
struct RepCase {
    const char* name;
    std::function<MBaseRep*(MBaseStructur&)> create;
    bool (*isExpectedFrame)(const TBaseFrame*);
};

// Three cases; the OK test below uses index 2 directly as the group factory.
const RepCase RepCases[] = {
    {"roof", [](MBaseStructur& list) -> MBaseRep* { return MakeArea(&list, 0, 12, 8); },
     [](const TBaseFrame* frame) { return dynamic_cast<const TFlaecheRepDialogFrame*>(frame) != nullptr; }},
    {"blocked",
     [](MBaseStructur& list) -> MBaseRep* {
         auto* area = new MSperrFlaecheRep(&list, 4, 4, 0, 0);
         area->BuildShape(0);
         return area;
     },
     [](const TBaseFrame* frame) { return dynamic_cast<const TFlaecheRepDialogFrame*>(frame) != nullptr; }},
    {"group",
     [](MBaseStructur& list) -> MBaseRep* {
         // Default raster; GenerateModules fills the module list, which the OK test expects to
         // hold 16 modules before any change.
         auto* group = new MGruppeRep(&list, 1, 1, 0, 0);
         group->GenerateModules();
         return group;
     },
     [](const TBaseFrame* frame) { return dynamic_cast<const TGruppeRepDialogFrame*>(frame) != nullptr; }},
};

// gtest builds a fresh fixture per test, so the model and selection start empty each time, though
// reps added within one test accumulate in the same model.
class PlantPropertyDialog : public ::testing::Test {
protected:
    MStructur model;
    MSelectionList selection;
};

TEST_F(PlantPropertyDialog, EachRepresentationCreatesItsBoundFrame)
{
    QWidget parent;
    for (const RepCase& test : RepCases) {
        SCOPED_TRACE(test.name);
        MBaseRep* rep = test.create(model);
        // The new frame must come back bound to the rep in both directions: the frame's GetRep and
        // the rep's DialogFrame.
        TBaseFrame* frame = rep->CreateDialogFrame(&parent, nullptr, nullptr);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(test.isExpectedFrame(frame));
        const auto* bound = dynamic_cast<const TBaseRepDialogFrame*>(frame);
        ASSERT_NE(bound, nullptr);
        EXPECT_EQ(bound->GetRep(), rep);
        EXPECT_EQ(rep->DialogFrame, frame);
        EXPECT_EQ(frame->FrameId(), PropertyFrameId);
        EXPECT_EQ(frame->parentWidget(), &parent);
        EXPECT_EQ(frame->FrameName(), "Elementansicht");
    }
}

// Every visible widget of the hosted frame lies inside its parent all the way up to the "Rep"
// tab (so nothing is clipped), and nothing is squeezed below the size it asks for.
TEST_F(PlantPropertyDialog, TheFramesFitTheRepTab)
{
    // Empty when the variable is unset, which skips all screenshot saving below.
    const QString folder = QString::fromLocal8Bit(qgetenv("TAVRINO_SCREENSHOTS"));
    for (const RepCase& test : RepCases) {
        SCOPED_TRACE(test.name);
        // Each case's rep joins the same model and becomes the only selection, so the dialog shows
        // just that rep.
        selection.SelectOnly(test.create(model));
        TRepEigenschaftenDlg dialog;
        dialog.Init(nullptr, selection);
        // The Rep tab is made current before show, otherwise its widgets would not be visible and
        // the loop would skip them.
        dialog.PageControl1()->setCurrentWidget(dialog.TabSheetRepDialogFrame());
        dialog.show();
        QApplication::processEvents();
        QWidget* tab = dialog.TabSheetRepDialogFrame();
        int checked = 0;
        for (const QWidget* control : dialog.GetRepFrame()->findChildren<QWidget*>()) {
            // Hidden controls, such as those on other pages, are left out of both the clipping and
            // the size checks.
            if (!control->isVisible())
                continue;
            ++checked;
            const std::string name = control->objectName().toStdString() + " (" + control->metaObject()->className() + ")";
            // Walks from the control up through its parents to the tab, requiring each widget's
            // geometry to lie within its parent's rect.
            for (const QWidget* w = control; w != tab; w = w->parentWidget())
                EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << name << " is clipped";
            // Fixed sizes are chosen on purpose.
            if (control->minimumWidth() != control->maximumWidth()) {
                EXPECT_GE(control->width(), control->minimumSizeHint().width()) << name;
            }
            if (control->minimumHeight() != control->maximumHeight()) {
                EXPECT_GE(control->height(), control->minimumSizeHint().height()) << name;
            }
        }
        // More than ten visible controls proves the checks actually ran on a populated frame.
        EXPECT_GT(checked, 10);
        if (folder.isEmpty())
            continue;
        dialog.grab().save(folder + QStringLiteral("/properties_%1.png").arg(QLatin1String(test.name)));
        // Area frames also get one shot per further shape page; page 0 is the shot already saved.
        if (auto* area = dynamic_cast<TFlaecheRepDialogFrame*>(dialog.GetRepFrame())) {
            for (int page = 1; page < area->PageControlFormen()->count(); ++page) {
                area->PageControlFormen()->setCurrentIndex(page);
                dialog.grab().save(folder + QStringLiteral("/properties_%1_%2.png").arg(QLatin1String(test.name)).arg(page));
            }
        }
    }
}

// The user opens the dialog for one selected group, types a new raster and confirms.
TEST_F(PlantPropertyDialog, OkAppliesTheGroupsNewRaster)
{
    // A 20 by 10 area is added first, so the group has a roof to be re-evaluated against.
    MakeArea(&model, 0, 20, 10, 0.5);
    auto* group = static_cast<MGruppeRep*>(RepCases[2].create(model));
    selection.SelectOnly(group);
    // Builds a modal answer that types the name, the given row count and 5 columns, clicks OK, and
    // clicks cancel when OK did not accept, so ExecModal always returns.
    const auto typeAndConfirm = [](const QString& rowCount) {
        return [rowCount](QDialog& dialog) {
            auto* frame = dialog.findChild<TGruppeRepDialogFrame*>();
            frame->EditName1()->setText(QStringLiteral("Dachreihe"));
            frame->EditRowCount()->setText(rowCount);
            frame->EditColCount()->setText(QStringLiteral("5"));
            static_cast<TRepEigenschaftenDlg&>(dialog).BitBtnOK()->click();
            if (dialog.result() != QDialog::Accepted)
                static_cast<TRepEigenschaftenDlg&>(dialog).BitBtnESC()->click();
            return dialog.result();
        };
    };
    // The two answers are consumed in order by the two ExecModal calls: first "x", then "3".
    TestDialogs().ModalAnswers = {typeAndConfirm(QStringLiteral("x")), typeAndConfirm(QStringLiteral("3"))};

    {
        TRepEigenschaftenDlg dialog;
        dialog.Init(nullptr, selection);
        // "x" is rejected by OK, so the answer cancels; the message is recorded, the raster stays
        // at 16, yet the name was already assigned.
        EXPECT_EQ(MDialogs::Instance().ExecModal(dialog), QDialog::Rejected) << "a bad entry keeps it open";
    }
    EXPECT_EQ(TestDialogs().MessageTexts(), QStringList{"'x' ist kein gültiger Integerwert"});
    EXPECT_EQ(group->Modules().size(), 16u) << "the old raster";
    EXPECT_EQ(group->Name1, "Dachreihe") << "assigned before the bad entry";

    {
        TRepEigenschaftenDlg dialog;
        dialog.Init(nullptr, selection);
        // With 3 rows and 5 columns the group regenerates 3 × 5 = 15 modules.
        EXPECT_EQ(MDialogs::Instance().ExecModal(dialog), QDialog::Accepted);
    }
    EXPECT_EQ(group->RowCount, 3);
    EXPECT_EQ(group->ColCount, 5);
    ASSERT_EQ(group->Modules().size(), 15u);
    EXPECT_EQ(group->Modules().front()->ModulInnerhalb, 1) << "re-evaluated against the roof area";
    // After the dialog is destroyed, the rep no longer points at the freed frame.
    EXPECT_EQ(group->DialogFrame, nullptr) << "the freed frame is forgotten";
}

} // namespace
