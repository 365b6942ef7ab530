// Entry point of every test binary: a private HOME and XDG folders (so the real settings store
// is never touched), the offscreen platform, a fixed German locale, and for each test an empty
// settings store and data folder of its own (so no test reads what an earlier one left behind)
// and a fresh scripted dialog service.

#include "support/TestDialogs.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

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

// Points the settings store (config) and the data folders at new empty folders below `home`.
// HOME, cache and runtime folders stay for the whole process: Qt reads them once.
class FreshStorePerTest : public ::testing::EmptyTestEventListener {
public:
    explicit FreshStorePerTest(QString home) : Home(std::move(home)) {}

private:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        const QString root = QStringLiteral("%1/tests/%2").arg(Home).arg(++Count);
        if (!QDir().mkpath(root + "/config") || !QDir().mkpath(root + "/data"))
            ADD_FAILURE() << "no private settings folder for this test";
        qputenv("XDG_CONFIG_HOME", (root + "/config").toUtf8());
        qputenv("XDG_DATA_HOME", (root + "/data").toUtf8());
        InstallFreshTestDialogs();
    }

    QString Home;
    int Count = 0;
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
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStorePerTest(home.path()));
    InstallFreshTestDialogs();
    return RUN_ALL_TESTS();
}
