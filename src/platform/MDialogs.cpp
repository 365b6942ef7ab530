/*
 * Holds the process-wide dialog service and its settings in function-local statics, and implements
 * the Qt flavour of it. Instance makes an MQtDialogs on first use when nothing was installed;
 * Install swaps in another and hands back the previous owner, so a test can put it back
 * afterwards. Every MQtDialogs method checks the unattended flag first and then gives its Cancel
 * answer without opening a window; ShowMessage prints to the error output instead. Dialogs are
 * parented to the application's active window, which may be null.
 */
#include "platform/MDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace {
// Function-local statics are built on first use, so Instance and Install work whatever order other
// files' static objects are initialised in.
std::unique_ptr<MDialogs>& InstalledDialogs()
{
    static std::unique_ptr<MDialogs> dialogs;
    return dialogs;
}

QString& Title()
{
    static QString title = QStringLiteral("Tavrino");
    return title;
}

bool& Unattended()
{
    static bool unattended = false;
    return unattended;
}
} // namespace

QString MDialogs::ApplicationTitle()
{
    return Title();
}

void MDialogs::SetApplicationTitle(const QString& title)
{
    Title() = title;
}

void MDialogs::EnterUnattendedMode()
{
    Unattended() = true;
}

bool MDialogs::IsUnattended()
{
    return Unattended();
}

MDialogs& MDialogs::Instance()
{
    auto& dialogs = InstalledDialogs();
    if (!dialogs)
        dialogs = std::make_unique<MQtDialogs>();
    return *dialogs;
}

std::unique_ptr<MDialogs> MDialogs::Install(std::unique_ptr<MDialogs> dialogs)
{
    // Moving out leaves the slot empty; if `dialogs` is null, the next Instance call makes a fresh
    // MQtDialogs.
    auto previous = std::move(InstalledDialogs());
    InstalledDialogs() = std::move(dialogs);
    return previous;
}

QWidget* MQtDialogs::ActiveWindow()
{
    return QApplication::activeWindow();
}

void MQtDialogs::ShowMessage(const QString& text, MessageKind kind)
{
    const QString title = ApplicationTitle();
    if (IsUnattended()) {
        // Unattended, the message goes out as "title: text" in the local 8-bit encoding qPrintable
        // gives, and the kind is dropped.
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        return;
    }
    switch (kind) {
    case MessageKind::Information:
        QMessageBox::information(ActiveWindow(), title, text);
        break;
    case MessageKind::Warning:
        QMessageBox::warning(ActiveWindow(), title, text);
        break;
    case MessageKind::Error:
        QMessageBox::critical(ActiveWindow(), title, text);
        break;
    }
}

bool MQtDialogs::Confirm(const QString& text)
{
    if (IsUnattended())
        return false;
    // Own buttons with German labels instead of the standard Yes and No; any outcome other than a
    // click on `yes`, closing the box included, counts as No.
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), text,
                    QMessageBox::NoButton, ActiveWindow());
    QAbstractButton* yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.exec();
    return box.clickedButton() == yes;
}

bool MQtDialogs::ChooseColor(int& colour)
{
    if (IsUnattended())
        return false;
    // Unpacks red + 256*green + 65536*blue; for example 0x0080FF gives red 255, green 128, blue 0,
    // and bits above the lowest 24 are ignored.
    const QColor initial(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    const QColor chosen = QColorDialog::getColor(initial, ActiveWindow(), QStringLiteral("Farbe"));
    // getColor returns an invalid colour on Cancel, and `colour` is then left unchanged.
    if (!chosen.isValid())
        return false;
    colour = chosen.red() + 256 * chosen.green() + 65536 * chosen.blue();
    return true;
}

QString MQtDialogs::OpenPictureFile(const QString& title, const QString& folder)
{
    if (IsUnattended())
        return QString();
    return QFileDialog::getOpenFileName(
        ActiveWindow(), title, folder,
        QStringLiteral("Bilder (*.bmp *.jpg *.jpeg *.png *.svg);;Alle Dateien (*)"));
}

QString MQtDialogs::SaveFile(const QString& title, const QString& suggestedPath,
                             const QString& filter)
{
    if (IsUnattended())
        return QString();
    return QFileDialog::getSaveFileName(ActiveWindow(), title, suggestedPath, filter);
}

int MQtDialogs::ExecModal(QDialog& dialog)
{
    // Unattended, the dialog is never shown and the result is Rejected.
    return IsUnattended() ? int(QDialog::Rejected) : dialog.exec();
}
