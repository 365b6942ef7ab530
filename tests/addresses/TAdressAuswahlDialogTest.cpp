// The address selection dialog lends the address book frame for one choice: the frame shows in
// the dialog with the remembered entry selected, and returns to its place in the main window
// however the dialog ends — OK, Abbrechen, or closed from outside as the session's end does.

#include "addresses/TAdressAuswahlDialog.h"
#include "addresses/TAdressForm.h"
#include "addresses/TAdressFrame.h"
#include "addresses/AddressFrameFactories.h"

#include "common/MKremontaRegistry.h"
#include "platform/MAlignLayout.h"
#include "shell/TBaseFrameFactory.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
// Expected geometries are fitted into the primary screen's free area, so the checks hold for
// whatever screen size the run has.
QRect ScreenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// What the test saw while the dialog was open.
struct Seen {
    bool Modal = false;
    QString Caption;
    QString Prompt;
    bool FrameInside = false;
    bool FrameVisible = false;
    // -1 means no list item was selected when the dialog was looked at.
    int SelectedSlot = -1;
    QSize Size;
};

// Window is the parent the lent frame must return to; it is shown at 1024×768 so that visibility
// checks on the frame mean something.
class AddressChoice : public ::testing::Test {
protected:
    void SetUp() override
    {
        Window.resize(1024, 768);
        Window.show();
        Factory.Init(&Window, nullptr);
        // ASSERT_NE stops the test here if the factory returns no TAdressFrame for
        // AddressBookFrameId.
        Frame = dynamic_cast<TAdressFrame*>(Factory.CreateFrame(AddressBookFrameId));
        ASSERT_NE(Frame, nullptr);
    }

    // Runs ChooseInAddressBook; `end` ends the open dialog after it was looked at.
    bool Choose(const std::function<void(TAdressAuswahlDialog&)>& end)
    {
        // ChooseInAddressBook runs the dialog's own modal loop, so the inspection is queued with a
        // zero timer before the call. The timer fires inside that loop, finds the dialog as the
        // active modal widget, records what it sees and must end the dialog through `end` for the
        // call to return.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TAdressAuswahlDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no modal address dialog";
                return;
            }
            Look.Modal = dialog->isModal();
            Look.Caption = dialog->windowTitle();
            Look.Prompt = dialog->LabelPrompt->text();
            Look.FrameInside = dialog->isAncestorOf(Frame);
            Look.FrameVisible = Frame->isVisible();
            const QList<QTreeWidgetItem*> selected = Frame->Form().ListViewAdressen->selectedItems();
            // The slot is read from the UserRole data of the first selected item, not from its
            // row.
            Look.SelectedSlot = selected.isEmpty() ? -1 : selected.first()->data(0, Qt::UserRole).toInt();
            Look.Size = dialog->size();
            end(*dialog);
        });
        return ChooseInAddressBook(*Frame, QStringLiteral("Bitte wählen Sie Ihren Standort aus:"), &Window);
    }

    static void Click(TAdressAuswahlDialog& dialog, const char* button)
    {
        // Buttons are found by object name, so these names must match the ones the dialog gives
        // its buttons.
        auto* found = dialog.findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(found, nullptr) << button;
        found->click();
    }

    // This holds after every ending: Window is the parent again, the frame is aligned to Client,
    // visibility is back to the state before the choice, no modal widget remains and no dialog
    // child is left under Window.
    void ExpectFrameBackInPlace(bool visible) const
    {
        EXPECT_EQ(Frame->parentWidget(), &Window);
        EXPECT_EQ(MAlignLayout::AlignOf(Frame), MAlign::Client) << "fills the window again";
        EXPECT_EQ(Frame->isVisible(), visible);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(Window.findChildren<TAdressAuswahlDialog*>().isEmpty()) << "the dialog is freed";
    }

    QWidget Window;
    AddressBookFactory Factory;
    TAdressFrame* Frame = nullptr;
    Seen Look;
};

TEST_F(AddressChoice, OkReturnsTrueWithTheChosenEntryAndPutsTheFrameBack)
{
    // Hiding the frame first shows that it appears inside the dialog and is hidden again
    // afterwards (ExpectFrameBackInPlace(false)).
    Frame->hide(); // as created for the map: not the page on show
    const bool chosen = Choose([&](TAdressAuswahlDialog& dialog) {
        QTreeWidget& list = *Frame->Form().ListViewAdressen;
        list.setCurrentItem(list.topLevelItem(2));
        Frame->Form().EditPLZ->setText(QStringLiteral("10435"));
        Click(dialog, "BitBtnOK");
    });
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(Look.Modal);
    EXPECT_EQ(Look.Caption, "Auswahl der Adresse");
    EXPECT_EQ(Look.Prompt, "Bitte wählen Sie Ihren Standort aus:");
    EXPECT_TRUE(Look.FrameInside);
    EXPECT_TRUE(Look.FrameVisible) << "the hosted frame shows even when it was hidden";
    EXPECT_EQ(Look.SelectedSlot, TAdressFrame::DefaultSenderSlot) << "the remembered entry";
    // The expected size is PreferredSize placed at 220,120 and fitted into the screen area, so a
    // small screen shrinks it the same way.
    EXPECT_EQ(Look.Size, TAdressAuswahlDialog::FitIntoArea(QRect(QPoint(220, 120), QSize(900, 560)), ScreenArea()).size());
    ExpectFrameBackInPlace(false);
    EXPECT_EQ(Frame->EnteredPostalCode(), "10435") << "the choice stays readable for the caller";
    // The third top-level item (index 2) was current when OK was clicked, and it becomes the
    // sender slot.
    EXPECT_EQ(Frame->SenderSlot(), 2);
}

TEST_F(AddressChoice, AbbrechenAndAnOutsideCloseReturnFalseAndPutTheFrameBack)
{
    const std::function<void(TAdressAuswahlDialog&)> endings[] = {
        [](TAdressAuswahlDialog& dialog) { Click(dialog, "BitBtnAbbrechen"); },
        // The session's end rejects every open modal dialog.
        [](TAdressAuswahlDialog& dialog) { dialog.reject(); },
    };
    for (const auto& end : endings) {
        // Each round shows the frame and clears Look, so the second ending is judged on its own
        // and the frame must come back visible.
        Frame->show();
        Look = {};
        EXPECT_FALSE(Choose(end));
        EXPECT_TRUE(Look.FrameInside);
        ExpectFrameBackInPlace(true);
    }
}

TEST_F(AddressChoice, ThePositionIsReadOnCreationAndWrittenOnDestruction)
{
    {
        MKremontaRegistry store;
        // The store is checked in its own scope, so it is gone before the dialog below writes the
        // position; -1 means no saved left yet.
        EXPECT_EQ(store.ReadInteger("AdressAuswahlDlg", "left", -1), -1);
    }
    const QSize size = TAdressAuswahlDialog::PreferredSize;
    {
        TAdressAuswahlDialog dialog(&Window);
        EXPECT_EQ(dialog.windowTitle(), "Auswahl der Adresse");
        EXPECT_EQ(dialog.geometry(), TAdressAuswahlDialog::FitIntoArea(QRect(QPoint(220, 120), size), ScreenArea()));
        // The dialog is destroyed when this scope ends, and that is when 14,9 is written.
        dialog.move(14, 9);
    }
    MKremontaRegistry store;
    EXPECT_EQ(store.ReadInteger("AdressAuswahlDlg", "left", -1), 14);
    EXPECT_EQ(store.ReadInteger("AdressAuswahlDlg", "top", -1), 9);
    TAdressAuswahlDialog again(&Window);
    // A new dialog starts at the saved 14,9, which still passes through FitIntoArea.
    EXPECT_EQ(again.geometry(), TAdressAuswahlDialog::FitIntoArea(QRect(QPoint(14, 9), size), ScreenArea()));
}

TEST(AddressChoiceGeometry, TheDialogKeepsItsPlaceWhereItFitsAndMovesInOrShrinksWhereNot)
{
    const QSize size = TAdressAuswahlDialog::PreferredSize;
    const struct {
        QRect Area;
        QPoint Wanted;
        QRect Fitted;
    } cases[] = {
        {{0, 0, 1920, 1080}, {220, 120}, {220, 120, 900, 560}},
        {{0, 0, 1920, 1080}, {1500, 900}, {1004, 480, 900, 560}}, // moved in, frame included
        {{0, 0, 1024, 768}, {220, 120}, {108, 120, 900, 560}},
        {{0, 30, 1024, 738}, {220, 0}, {108, 30, 900, 560}},       // below a panel at the top
        {{0, 0, 800, 600}, {220, 120}, {0, 0, 784, 560}},          // shrunk to the screen
        {{1920, 0, 1280, 1024}, {2000, 100}, {2000, 100, 900, 560}}, // a second screen
    };
    // Row 2 shows the rule: 1500 + 900 passes 1920, so x becomes 1004 and leaves 16 pixels to the
    // right, and y becomes 480 and leaves 40 below. In the same way 1024 − 916 gives 108, an area
    // starting at y 30 pulls y up to 30, and 800 − 16 = 784 shrinks the width. On the second
    // screen 2000 + 916 stays within 3200, so the position is kept.
    for (const auto& row : cases)
        EXPECT_EQ(TAdressAuswahlDialog::FitIntoArea(QRect(row.Wanted, size), row.Area), row.Fitted)
            << row.Area.width() << "x" << row.Area.height() << " at " << row.Wanted.x() << "," << row.Wanted.y();
}

} // namespace
