/*
 * Checks a thin platform layer. The data folder comes from the user's data location. URLs are
 * opened through a hook that ReplaceUrlOpener swaps in and hands back. The running system is
 * reported with a platform id and a readable name.
 */
#include "platform/MShell.h"

#include <QOperatingSystemVersion>
#include <QUrl>
#include <gtest/gtest.h>

TEST(MShell, ApplicationDataFolderIsTheUsersDataLocation)
{
    // The test main points XDG_DATA_HOME at a private folder.
    EXPECT_EQ(MShell::ApplicationDataFolder(), qEnvironmentVariable("XDG_DATA_HOME"));
}

TEST(MShell, OpenUrlGoesThroughTheReplaceableHook)
{
    QList<QUrl> opened;
    bool succeeds = true;
    // The hook captures opened and succeeds by reference, so changing succeeds later changes what
    // OpenUrl returns. The hook that was replaced is kept so it can be put back at the end.
    const MShell::UrlOpener previous = MShell::ReplaceUrlOpener([&](const QUrl& url) {
        opened.append(url);
        return succeeds;
    });

    EXPECT_TRUE(MShell::OpenUrl(QUrl(QStringLiteral("https://www.orbelk.example/"))));
    succeeds = false;
    EXPECT_FALSE(MShell::OpenUrl(QUrl(QStringLiteral("mailto:info@orbelk.example"))));
    EXPECT_EQ(opened, (QList<QUrl>{QUrl(QStringLiteral("https://www.orbelk.example/")),
                                   QUrl(QStringLiteral("mailto:info@orbelk.example"))}));

    const MShell::UrlOpener mine = MShell::ReplaceUrlOpener(previous);
    ASSERT_TRUE(mine) << "replacing hands back the hook that was installed";
    mine(QUrl(QStringLiteral("https://x.example/")));
    EXPECT_EQ(opened.size(), 3);
    opened.clear();
    // The default (QDesktopServices) refuses an invalid address without launching anything.
    MShell::ReplaceUrlOpener({});
    EXPECT_FALSE(MShell::OpenUrl(QUrl()));
    EXPECT_TRUE(opened.isEmpty()) << "the test hook is no longer installed";
}

TEST(MShell, RunningSystemVersion)
{
    const MShell::OsVersion running = MShell::RunningOsVersion();
    // On Windows the major version must be at least 6; on other systems only the platform id is
    // checked.
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows) {
        EXPECT_EQ(running.PlatformId, MShell::PlatformWin32NT);
        EXPECT_GE(running.MajorVersion, 6);
    } else {
        EXPECT_EQ(running.PlatformId, MShell::PlatformOther);
    }
    EXPECT_FALSE(MShell::PrettyOsName().isEmpty());
}
