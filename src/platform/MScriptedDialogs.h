#pragma once
// A scripted MDialogs for tests: records every message and answers each dialog from a queue
// that the test fills beforehand. An empty queue answers like a user pressing Cancel / No.

#include "platform/MDialogs.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class MScriptedDialogs : public MDialogs {
public:
    struct Message {
        QString text;
        MessageKind kind;
    };
    // A modal answer may touch the dialog (fill fields) before it "closes" with a result.
    using ModalAnswer = std::function<int(QDialog&)>;

    void ShowMessage(const QString& text, MessageKind kind) override;
    bool Confirm(const QString& text) override;
    bool ChooseColor(int& colour) override;
    QString OpenPictureFile(const QString& title, const QString& folder) override;
    QString SaveFile(const QString& title, const QString& suggestedPath,
                     const QString& filter) override;
    int ExecModal(QDialog& dialog) override;

    // Script: answers are taken in order. std::nullopt / empty string mean Cancel.
    std::deque<bool> ConfirmAnswers;
    std::deque<std::optional<int>> ColorAnswers;
    std::deque<QString> OpenFileAnswers;
    std::deque<QString> SaveFileAnswers;
    std::deque<ModalAnswer> ModalAnswers;

    // Record.
    std::vector<Message> Messages;
    QStringList Questions;
    QStringList SaveSuggestions;
    int ColorDialogsShown = 0;
    int ModalDialogsShown = 0;

    QStringList MessageTexts() const;
};
