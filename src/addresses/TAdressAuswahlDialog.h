#pragma once
// The address selection dialog "Auswahl der Adresse": hosts the own address book (frame 6100)
// for a moment so that the user picks or types an address — the own location on the map, the
// sender or the recipient of a letter. Its position is kept in the section "AdressAuswahlDlg".
// ChooseInAddressBook is the one way to use it: it lends the frame to the dialog and returns it.

#include <QDialog>
#include <QPointer>

class QLabel;
class QVBoxLayout;
class TAdressFrame;

class TAdressAuswahlDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int DefaultLeft = 220;
    static constexpr int DefaultTop = 120;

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
    QVBoxLayout* FrameLayout = nullptr;
    QPointer<TAdressFrame> Hosted;
};

// Moves `frame` into a TAdressAuswahlDialog with `prompt`, shows it modally, puts the frame back
// into its former parent (and layout/position and visibility) in every case, frees the dialog.
// Returns true on OK.
bool ChooseInAddressBook(TAdressFrame& frame, const QString& prompt, QWidget* parent);
