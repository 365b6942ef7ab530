#pragma once
// One report for a run of settings saves (the close path, the first-run preparation): while the
// object lives, each save runs guarded and the messages of all of them (thrown errors, and
// messages the routines show themselves, such as a frame that failed to store) are collected
// instead of shown. Finish shows them as one German message naming the settings file, so an
// unwritable store costs the user one click, never a crash and never one box per frame.

#include <QStringList>
#include <functional>
#include <memory>

class MDialogs;

class MSettingsSaveReport {
public:
    MSettingsSaveReport();
    ~MSettingsSaveReport();
    MSettingsSaveReport(const MSettingsSaveReport&) = delete;
    MSettingsSaveReport& operator=(const MSettingsSaveReport&) = delete;

    // Runs one save routine; an exception leaving it is collected.
    void Run(const std::function<void()>& save);
    // Restores the dialog service and shows what was collected, if anything and if `announce`.
    // Returns true when every save succeeded.
    bool Finish(bool announce = true);

    // The collected texts, in order, without repeats.
    const QStringList& Failures() const { return Collected; }

private:
    class Collector;

    QStringList Collected;
    std::unique_ptr<MDialogs> Previous;
    bool Finished = false;
};
