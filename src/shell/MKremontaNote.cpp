/*
 * Shows a note panel over a host widget while the mouse is on a watched button. An event filter on
 * the button sizes, places and shows the panel when the mouse enters or moves, and hides it when
 * the mouse leaves.
 */
#include "shell/MKremontaNote.h"

#include "shell/TBaseFrame.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

MKremontaNote::MKremontaNote(QWidget* button, QWidget* host)
    : QObject(button)
    , Button(button)
    , Host(host)
    , Note(new QFrame(host))
{
    Note->setObjectName(QStringLiteral("PanelKremontaTestergebnis"));
    Note->setFrameShape(QFrame::StyledPanel);
    SetPanelColor(Note, 0xE1F5FF);
    auto* layout = new QVBoxLayout(Note);
    auto* text = new QLabel(QStringLiteral("<b>Kremonta pro 2010</b><br>Finanzierung, Steuern und Rendite Ihrer "
                                           "PV-Angebote auf einen Blick.<br>Jetzt die kostenlose Testversion anfordern!"),
                            Note);
    text->setWordWrap(true);
    layout->addWidget(text);
    Note->setFixedWidth(260);
    // Sized when first shown: laying out the wrapped text costs the start a millisecond.
    Note->hide();
    Button->installEventFilter(this);
}

bool MKremontaNote::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Button) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove: {
            if (!Sized) {
                Note->adjustSize();
                Sized = true;
            }
            // Below the button, kept inside the host so that a button near its edge still shows
            // the whole note.
            QPoint below = Button->mapTo(Host, QPoint(0, Button->height()));
            // The position is clamped between zero and the host size minus the note size: with a
            // 500-wide host and a 260-wide note, an x of 400 becomes 240.
            below.setX(std::clamp(below.x(), 0, std::max(0, Host->width() - Note->width())));
            below.setY(std::clamp(below.y(), 0, std::max(0, Host->height() - Note->height())));
            Note->move(below);
            Note->show();
            // The note is raised only on entry, so mouse moves do not restack it each time.
            if (event->type() == QEvent::Enter)
                Note->raise();
            break;
        }
        case QEvent::Leave:
            Note->hide();
            break;
        default:
            break;
        }
    }
    // The base filter returns false, so the button still gets its own enter, move and leave
    // events.
    return QObject::eventFilter(watched, event);
}
