// The network module is found in its installed place or beside the program, and a missing or
// broken module is a German error of the request, not a crash or a silent failure.

#include "platform/MHttpError.h"
#include "platform/MNetworkModule.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {
// Returns the MHttpError the call throws. If nothing is thrown, it records a failure and returns a
// ModuleMissing error with an empty list, so the caller's checks still have an object to read.
MHttpError ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const MHttpError& error) {
        return error;
    }
    ADD_FAILURE() << "no MHttpError";
    return MHttpError::ModuleMissing({});
}
} // namespace

TEST(MNetworkModule, IsLookedForInTheInstalledPlaceFirstThenBesideTheProgram)
{
    // <libdir> may carry the multiarch folder (lib/x86_64-linux-gnu).
    const QStringList candidates = MNetworkModule::Candidates(QStringLiteral("/usr/bin"));
    // Exactly two candidates: the installed place first, then the program's own folder.
    ASSERT_EQ(candidates.size(), 2);
    const std::string installed = candidates[0].toStdString();
    EXPECT_TRUE(candidates[0].startsWith(QStringLiteral("/usr/lib/"))) << installed;
    EXPECT_TRUE(candidates[0].endsWith(QStringLiteral("/tavrino/tavrino-network.so"))) << installed;
    EXPECT_EQ(candidates[1], QStringLiteral("/usr/bin/tavrino-network.so"));
}

TEST(MNetworkModule, TheBuiltModuleGivesTransports)
{
    const QStringList candidates =
        MNetworkModule::Candidates(QCoreApplication::applicationDirPath());
    // Each call must load the module and hand out a transport, and a second load must succeed as
    // well.
    EXPECT_NE(MNetworkModule::CreateTransport(candidates), nullptr);
    EXPECT_NE(MNetworkModule::CreateTransport(candidates), nullptr) << "a second load of it";
}

TEST(MNetworkModule, AMissingOrBrokenModuleIsAGermanErrorNamingTheFile)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missing = folder.filePath(QStringLiteral("nowhere/tavrino-network.so"));
    const QString notALibrary = folder.filePath(QStringLiteral("tavrino-network.so"));
    QFile file(notALibrary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists but holds plain text, so it is found yet cannot be loaded as a library.
    file.write("kein Programmcode");
    file.close();

    // An empty list or a missing file yields a message naming just the module file name. A file
    // that exists but does not load is named by its full path.
    const struct {
        QStringList candidates;
        QString named;
    } cases[] = {
        {{}, QStringLiteral("tavrino-network.so")},
        {{missing}, QStringLiteral("tavrino-network.so")},
        {{missing, notALibrary}, notALibrary},
    };
    for (const auto& c : cases) {
        const MHttpError error = ErrorOf([&] { MNetworkModule::CreateTransport(c.candidates); });
        EXPECT_EQ(error.GetKind(), MHttpError::Kind::Unavailable) << c.candidates.join(u',').toStdString();
        EXPECT_TRUE(error.Message().startsWith(QStringLiteral("Der Internetzugriff ist nicht möglich")))
            << error.what();
        EXPECT_TRUE(error.Message().contains(c.named)) << error.what();
        EXPECT_TRUE(error.Message().endsWith(QStringLiteral("Bitte installieren Sie Tavrino neu.")))
            << error.what();
    }
}
