/*
 * Swaps in a collecting dialog service while the report lives. Run catches exceptions and shows
 * them through MDialogs::Instance(), which is then the Collector, so thrown errors and messages
 * the save routines show themselves land in one list. Finish puts the previous service back before
 * it shows the summary, so the summary reaches the user.
 */
#include "app/MSettingsSaveReport.h"

#include "common/MKremontaRegistry.h"
#include "platform/MDialogs.h"

#include <QDir>
#include <exception>

// Collects messages and forwards every real dialog to the service it stands in for.
class MSettingsSaveReport::Collector : public MDialogs {
public:
    Collector(MDialogs& forward, QStringList& collected)
        : Forward(forward)
        , Collected(collected)
    {
    }

    void ShowMessage(const QString& text, MessageKind) override
    {
        // Repeated texts are dropped, so several frames failing with the same message count as one
        // failure.
        if (!Collected.contains(text))
            Collected << text;
    }
    bool Confirm(const QString& text) override { return Forward.Confirm(text); }
    bool ChooseColor(int& colour) override { return Forward.ChooseColor(colour); }
    QString OpenPictureFile(const QString& title, const QString& folder) override
    {
        return Forward.OpenPictureFile(title, folder);
    }
    QString SaveFile(const QString& title, const QString& suggestedPath, const QString& filter) override
    {
        return Forward.SaveFile(title, suggestedPath, filter);
    }
    int ExecModal(QDialog& dialog) override { return Forward.ExecModal(dialog); }

private:
    MDialogs& Forward;
    QStringList& Collected;
};

MSettingsSaveReport::MSettingsSaveReport()
{
    MDialogs& forward = MDialogs::Instance();
    // The service that Install replaces is kept here and handed back in Finish.
    Previous = MDialogs::Install(std::make_unique<Collector>(forward, Collected));
}

MSettingsSaveReport::~MSettingsSaveReport()
{
    // Without an explicit Finish the service is still restored, but nothing is shown.
    Finish(false);
}

void MSettingsSaveReport::Run(const std::function<void()>& save)
{
    try {
        save();
        return;
    } catch (const std::exception& error) { // a bool or text write the store could not make
        MDialogs::Instance().ShowMessage(QString::fromUtf8(error.what()), MDialogs::MessageKind::Error);
    } catch (...) { // an exception of a type no save routine here raises
        MDialogs::Instance().ShowMessage(QStringLiteral("Unbekannter Fehler."), MDialogs::MessageKind::Error);
    }
}

bool MSettingsSaveReport::Finish(bool announce)
{
    // A second call, such as the destructor's after an explicit Finish, restores nothing again and
    // shows nothing again.
    if (Finished)
        return Collected.isEmpty();
    Finished = true;
    MDialogs::Install(std::move(Previous));
    if (Collected.isEmpty())
        return true;
    if (announce) {
        // A long list of keys says nothing more than the first few.
        const int shown = 3;
        QString details = Collected.mid(0, shown).join(QLatin1Char('\n'));
        // With five collected texts the message lists the first three and adds "… und 2 weitere
        // Fehler".
        if (Collected.size() > shown)
            details += QStringLiteral("\n… und %1 weitere Fehler").arg(Collected.size() - shown);
        MDialogs::Instance().ShowMessage(
            QStringLiteral("Die Einstellungen konnten nicht gespeichert werden.\nEinstellungsdatei: %1\n\n%2")
                .arg(QDir::toNativeSeparators(MKremontaRegistry::DefaultDatabasePath()), details),
            MDialogs::MessageKind::Error);
    }
    return false;
}
