// Entry point of every test binary: a private HOME and XDG folders (so the real settings store
// is never touched), the offscreen platform, a fixed German locale, and for each test an empty
// settings store (so no test reads values an earlier one left behind), a fresh scripted
// dialog service, and a shell that opens nothing (a written PDF would start a viewer).

#include "common/MKremontaRegistry.h"
#include "platform/MBackgroundQueue.h"
#include "platform/MShell.h"
#include "support/TestDialogs.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
void UsePrivateHome(const QString& root)
{
    for (const char* folder : {"home", "config", "data", "cache", "runtime"})
        QDir(root).mkpath(QString::fromLatin1(folder));
    qputenv("HOME", (root + "/home").toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (root + "/data").toUtf8());
    qputenv("XDG_CACHE_HOME", (root + "/cache").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (root + "/runtime").toUtf8());
    QFile::setPermissions(root + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Before each test: removes the settings store's database and empties the data folder (the
// program's data and temporary files), so every test starts as on a fresh account. The folders
// themselves and the environment stay as the application found them at its start.
class FreshStorePerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        const QString database = MKremontaRegistry::DefaultDatabasePath();
        for (const QString& file : {database, database + "-wal", database + "-shm", database + "-journal"})
            if (QFile::exists(file) && !QFile::remove(file))
                ADD_FAILURE() << "cannot empty the settings store: " << file.toStdString();
        QDir data(qEnvironmentVariable("XDG_DATA_HOME"));
        for (const QFileInfo& entry : data.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            const bool removed = entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                                     : QFile::remove(entry.filePath());
            if (!removed)
                ADD_FAILURE() << "cannot empty the data folder: " << entry.filePath().toStdString();
        }
        InstallFreshTestDialogs();
        MShell::ReplaceUrlOpener([](const QUrl&) { return true; });
    }
};
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    UsePrivateHome(home.path());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStorePerTest);
    InstallFreshTestDialogs();
    const int result = RUN_ALL_TESTS();
    // Icons and pictures a test's window started may still be on the worker.
    MBackgroundQueue::Stop();
    return result;
}
