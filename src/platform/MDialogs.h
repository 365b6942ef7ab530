#pragma once
// The one process-wide service for every modal interaction: message boxes, colour, picture-file
// and save dialogs, and modal dialogs. The program installs the Qt implementation; tests install
// MScriptedDialogs so that no test ever blocks on a modal window. Once the session ends (logout)
// the program is unattended: nothing may wait for a click any more.

#include <QString>
#include <memory>

class QDialog;
class QWidget;

class MDialogs {
public:
    enum class MessageKind { Information, Warning, Error };

    virtual ~MDialogs() = default;

    // A modal message box with one OK button.
    virtual void ShowMessage(const QString& text, MessageKind kind = MessageKind::Information) = 0;
    // A Yes/No question; true for Yes.
    virtual bool Confirm(const QString& text) = 0;
    // Colour dialog preset with `colour` (red + 256*green + 65536*blue). On OK the choice is
    // written back and true returned; Cancel leaves `colour` alone and returns false.
    virtual bool ChooseColor(int& colour) = 0;
    // Open-file dialog for pictures; the chosen path or an empty string on Cancel.
    virtual QString OpenPictureFile(const QString& title, const QString& folder) = 0;
    // Save dialog preset with `suggestedPath`; the chosen path or an empty string on Cancel.
    virtual QString SaveFile(const QString& title, const QString& suggestedPath,
                             const QString& filter) = 0;
    // Runs a dialog modally; QDialog::Accepted or QDialog::Rejected.
    virtual int ExecModal(QDialog& dialog) = 0;

    // The installed service. Until something is installed this is the Qt implementation.
    static MDialogs& Instance();
    // Replaces the installed service and returns the previous one.
    static std::unique_ptr<MDialogs> Install(std::unique_ptr<MDialogs> dialogs);

    // The caption of message boxes (the program's title).
    static QString ApplicationTitle();
    static void SetApplicationTitle(const QString& title);

    // From now on messages go to the error output and every dialog answers like Cancel.
    static void EnterUnattendedMode();
    static bool IsUnattended();
};

// The interactive implementation on Qt's standard dialogs.
class MQtDialogs : public MDialogs {
public:
    void ShowMessage(const QString& text, MessageKind kind) override;
    bool Confirm(const QString& text) override;
    bool ChooseColor(int& colour) override;
    QString OpenPictureFile(const QString& title, const QString& folder) override;
    QString SaveFile(const QString& title, const QString& suggestedPath,
                     const QString& filter) override;
    int ExecModal(QDialog& dialog) override;

private:
    static QWidget* ActiveWindow();
};
