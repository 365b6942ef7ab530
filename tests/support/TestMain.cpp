// Entry point of every test binary: the offscreen platform, a fixed German locale, and for each
// test its own empty HOME and XDG folders (so the real settings store is never touched and no
// test reads values an earlier test left behind) and a fresh scripted dialog service.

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
// Each test starts with an empty settings store and data folder of its own, so the binary passes
// as one process in any order, and with a fresh scripted dialog service.
class FreshWorldPerTest : public ::testing::EmptyTestEventListener {
public:
    bool UseFreshHome()
    {
        Home = std::make_unique<QTemporaryDir>();
        if (!Home->isValid())
            return false;
        UsePrivateHome(Home->path());
        return true;
    }

private:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        if (!UseFreshHome())
            ADD_FAILURE() << "no private HOME for this test";
        InstallFreshTestDialogs();
    }

    std::unique_ptr<QTemporaryDir> Home;
};
} // namespace

int main(int argc, char** argv)
{
    auto freshWorld = std::make_unique<FreshWorldPerTest>();
    if (!freshWorld->UseFreshHome())
        return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(freshWorld.release());
    InstallFreshTestDialogs();
    return RUN_ALL_TESTS();
}
