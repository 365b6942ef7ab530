#pragma once
// The address selection dialog "Auswahl der Adresse": hosts the own address book (frame 6100)
// for a moment so that the user picks or types an address — the own location on the map, the
// sender or the recipient of a letter. Its position is kept in the section "AdressAuswahlDlg".
// ChooseInAddressBook is the one way to use it: it lends the frame to the dialog and returns it.

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QSize>

class QLabel;
class QVBoxLayout;
class TAdressFrame;

class TAdressAuswahlDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int DefaultLeft = 220;
    static constexpr int DefaultTop = 120;
    // Big enough for the address book with both of its pages.
    static constexpr QSize PreferredSize{900, 560};
    // The window frame around the dialog, which the dialog's own geometry does not include.
    static constexpr QSize WindowFrameAllowance{16, 40};

    // `wanted` moved and, where the area is too small, shrunk so that it and its window frame
    // lie inside `area`: on a small screen the whole address book stays usable.
    static QRect FitIntoArea(const QRect& wanted, const QRect& area);

    explicit TAdressAuswahlDialog(QWidget* parent = nullptr);
    ~TAdressAuswahlDialog() override;

    // Places `frame` into the dialog, below the prompt. The caller takes it back out before the
    // dialog ends (ChooseInAddressBook does).
    void HostAddressFrame(TAdressFrame* frame);
    // The text above the hosted frame.
    void SetPrompt(const QString& prompt);

    QLabel* LabelPrompt = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitOntoScreen();

    QVBoxLayout* FrameLayout = nullptr;
    QPointer<TAdressFrame> Hosted;
};

// Moves `frame` into a TAdressAuswahlDialog with `prompt`, shows it modally, puts the frame back
// into its former parent (and layout/position and visibility) in every case, frees the dialog.
// Returns true on OK.
bool ChooseInAddressBook(TAdressFrame& frame, const QString& prompt, QWidget* parent);
