#pragma once
// The promotional note of the companion product "Kremonta pro 2010": a small panel that appears
// just below a button while the mouse is over it and goes when the mouse leaves. The main
// window's tool bar and the yield calculation's side panel show the same note.

#include <QObject>

class QEvent;
class QFrame;
class QWidget;

class MKremontaNote : public QObject {
    Q_OBJECT
public:
    // Watches `button`; the note panel ("PanelKremontaTestergebnis") is a child of `host`, an
    // area large enough to show it over the button's neighbours. Both outlive the note, which
    // is a child of the button.
    MKremontaNote(QWidget* button, QWidget* host);

    QFrame* Panel() const { return Note; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* Button;
    QWidget* Host;
    QFrame* Note;
    bool Sized = false;
};
