/*
 * Lends the address book frame to a modal dialog and gives it back afterwards. ChooseInAddressBook
 * records where the frame sits, builds the dialog, moves the frame into the dialog's layout and
 * runs exec. A guard object then deletes the dialog and restores the frame's place however exec
 * ends. The dialog takes its remembered position, fits its preferred size onto the screen, stores
 * its position in its destructor, and there detaches a still-hosted frame so that deleting the
 * dialog does not delete the frame too.
 */
#include "addresses/TAdressAuswahlDialog.h"

#include "addresses/TAdressFrame.h"
#include "common/DialogPosition.h"
#include "platform/MAlignLayout.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString PositionSection = QStringLiteral("AdressAuswahlDlg");

// Where a widget sits in its parent, so that it can be put back exactly there.
class WidgetPlace {
public:
    // Must be built before the widget is reparented. Visibility is taken relative to the parent,
    // so a frame inside a hidden window still counts as shown.
    explicit WidgetPlace(QWidget& widget)
        : Widget(&widget)
        , Parent(widget.parentWidget())
        , Align(MAlignLayout::AlignOf(&widget))
        , Geometry(widget.geometry())
        , WasVisible(widget.isVisibleTo(widget.parentWidget()))
    {
        // A box index is recorded only when the parent's layout is a QBoxLayout; any other layout
        // falls back to the stored geometry.
        if (Parent)
            if (auto* box = qobject_cast<QBoxLayout*>(Parent->layout())) {
                Box = box;
                BoxIndex = box->indexOf(&widget);
            }
    }

    void Restore() const
    {
        // A QPointer reads null once its widget is destroyed, so a frame deleted in the meantime
        // is left alone.
        if (!Widget)
            return;
        Widget->setParent(Parent);
        // An MAlign placement takes precedence over the box layout, which takes precedence over
        // plain geometry. Reinserting at the old index keeps the frame's order among its siblings,
        // with stretch 1.
        if (Align != MAlign::None)
            MAlignLayout::SetAlign(Widget, Align);
        else if (Box && BoxIndex >= 0)
            Box->insertWidget(BoxIndex, Widget, 1);
        else
            Widget->setGeometry(Geometry);
        Widget->setVisible(WasVisible);
    }

private:
    QPointer<QWidget> Widget;
    QPointer<QWidget> Parent;
    MAlign Align;
    QRect Geometry;
    bool WasVisible;
    QPointer<QBoxLayout> Box;
    int BoxIndex = -1;
};
} // namespace

TAdressAuswahlDialog::TAdressAuswahlDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AdressAuswahlDialog"));
    setWindowTitle(QStringLiteral("Auswahl der Adresse"));
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);
    LabelPrompt = new QLabel(this);
    LabelPrompt->setObjectName(QStringLiteral("LabelPrompt"));
    LabelPrompt->setWordWrap(true);
    QFont bold = LabelPrompt->font();
    bold.setBold(true);
    LabelPrompt->setFont(bold);
    layout->addWidget(LabelPrompt);

    FrameLayout = new QVBoxLayout;
    FrameLayout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(FrameLayout, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BitBtnOK"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("BitBtnAbbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    RestoreDialogPosition(*this, PositionSection, DefaultLeft, DefaultTop);
    FitOntoScreen();
}

void TAdressAuswahlDialog::FitOntoScreen()
{
    // If no screen contains the probe point, the primary screen is used; with no screen at all,
    // the preferred size is set without fitting.
    const QScreen* screen = QGuiApplication::screenAt(pos() + QPoint(40, 20));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect wanted(pos(), PreferredSize);
    setGeometry(screen ? FitIntoArea(wanted, screen->availableGeometry()) : wanted);
}

QRect TAdressAuswahlDialog::FitIntoArea(const QRect& wanted, const QRect& area)
{
    // For a 1024 × 768 area at (0, 0) and 900 × 560 wanted at (220, 120): the size stays 900 ×
    // 560, left = min(220, 1024 − 16 − 900 = 108) = 108, top = min(120, 768 − 40 − 560 = 168) =
    // 120.
    const QSize size = wanted.size().boundedTo(area.size() - WindowFrameAllowance);
    const int left = std::max(area.left(), std::min(wanted.left(), area.right() + 1 - WindowFrameAllowance.width() - size.width()));
    const int top = std::max(area.top(), std::min(wanted.top(), area.bottom() + 1 - WindowFrameAllowance.height() - size.height()));
    return {QPoint(left, top), size};
}

TAdressAuswahlDialog::~TAdressAuswahlDialog()
{
    StoreDialogPosition(*this, PositionSection);
    // Hosted is a QPointer, so a frame destroyed before the dialog reads null here.
    if (Hosted) {
        Hosted->hide();
        // The frame belongs to the frame factory; a frame still inside must not die with the dialog.
        if (isAncestorOf(Hosted))
            Hosted->setParent(nullptr);
    }
}

void TAdressAuswahlDialog::HostAddressFrame(TAdressFrame* frame)
{
    // A null frame clears Hosted and adds nothing to the layout.
    Hosted = frame;
    if (frame)
        FrameLayout->addWidget(frame, 1);
}

void TAdressAuswahlDialog::SetPrompt(const QString& prompt)
{
    LabelPrompt->setText(prompt);
}

void TAdressAuswahlDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (Hosted) {
        // The remembered entry is selected again each time the dialog is shown, after the frame
        // itself has been made visible.
        Hosted->show();
        Hosted->SelectRememberedEntry();
    }
}

bool ChooseInAddressBook(TAdressFrame& frame, const QString& prompt, QWidget* parent)
{
    // The place is taken before HostAddressFrame moves the frame; after that move, the frame's
    // parent is the dialog.
    const WidgetPlace place(frame);
    QPointer<TAdressAuswahlDialog> dialog = new TAdressAuswahlDialog(parent);
    dialog->SetPrompt(prompt);
    dialog->HostAddressFrame(&frame);
    // Freed and the frame put back however the dialog ends: OK, Abbrechen, the window closed, the
    // session ended (open dialogs then close as cancelled) or an exception on the way.
    struct PutBack {
        const WidgetPlace& Place;
        QPointer<TAdressAuswahlDialog>& Dialog;
        ~PutBack()
        {
            // Deleting the dialog runs its destructor, which hides and unparents the frame;
            // Restore then puts the frame back. If the dialog is already gone, the QPointer is
            // null and the delete does nothing.
            delete Dialog.data();
            Place.Restore();
        }
    } putBack{place, dialog};
    // The dialog is tested after exec because it can be destroyed while exec runs. This result is
    // computed before putBack's destructor deletes the dialog.
    return dialog->exec() == QDialog::Accepted && dialog;
}
