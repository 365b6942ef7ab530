/*
 * Plays the user's part in tests: each dialog takes its answer from the front of a queue filled
 * beforehand and logs what it was asked. Running out of answers behaves like Cancel or No, and an
 * unscripted modal dialog is rejected without ever being shown.
 */
#include "platform/MScriptedDialogs.h"

#include <QDialog>

namespace {
template <typename T>
std::optional<T> TakeFront(std::deque<T>& queue)
{
    // An empty queue gives no value, which each caller turns into its Cancel result.
    if (queue.empty())
        return std::nullopt;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}
} // namespace

void MScriptedDialogs::ShowMessage(const QString& text, MessageKind kind)
{
    Messages.push_back({text, kind});
}

bool MScriptedDialogs::Confirm(const QString& text)
{
    Questions << text;
    return TakeFront(ConfirmAnswers).value_or(false);
}

bool MScriptedDialogs::ChooseColor(int& colour)
{
    // The counter rises even when the dialog is cancelled.
    ++ColorDialogsShown;
    const auto answer = TakeFront(ColorAnswers);
    // Both an empty queue and a scripted nullopt cancel, and colour is left unchanged.
    if (!answer || !*answer)
        return false;
    colour = **answer;
    return true;
}

QString MScriptedDialogs::OpenPictureFile(const QString&, const QString&)
{
    return TakeFront(OpenFileAnswers).value_or(QString());
}

QString MScriptedDialogs::SaveFile(const QString&, const QString& suggestedPath, const QString&)
{
    SaveSuggestions << suggestedPath;
    return TakeFront(SaveFileAnswers).value_or(QString());
}

int MScriptedDialogs::ExecModal(QDialog& dialog)
{
    ++ModalDialogsShown;
    const auto answer = TakeFront(ModalAnswers);
    // The answer may fill the dialog's fields before returning its result.
    return answer ? (*answer)(dialog) : int(QDialog::Rejected);
}

QStringList MScriptedDialogs::MessageTexts() const
{
    QStringList texts;
    for (const auto& message : Messages)
        texts << message.text;
    return texts;
}
