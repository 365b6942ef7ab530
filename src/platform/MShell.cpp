/*
 * Wraps the few shell services the program uses over Qt: the data folder, URL opening and the
 * system's version and name. OpenUrl goes through one process-wide hook, so tests can swap it with
 * ReplaceUrlOpener and restore the previous one afterwards.
 */
#include "platform/MShell.h"

#include <QDesktopServices>
#include <QOperatingSystemVersion>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

namespace {
MShell::UrlOpener& InstalledOpener()
{
    // A function-local static, empty until ReplaceUrlOpener installs a hook.
    static MShell::UrlOpener opener;
    return opener;
}
} // namespace

QString MShell::ApplicationDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

bool MShell::OpenUrl(const QUrl& url)
{
    const UrlOpener& opener = InstalledOpener();
    // An empty hook falls back to QDesktopServices.
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

MShell::UrlOpener MShell::ReplaceUrlOpener(UrlOpener opener)
{
    // The moved-from hook is overwritten on the next line, so only the new opener remains
    // installed.
    UrlOpener previous = std::move(InstalledOpener());
    InstalledOpener() = std::move(opener);
    return previous;
}

MShell::OsVersion MShell::RunningOsVersion()
{
    const QOperatingSystemVersion current = QOperatingSystemVersion::current();
    OsVersion version;
    // Only Windows is reported, always as the NT family; every other system is PlatformOther, and
    // PlatformWin32Windows is never returned here.
    version.PlatformId =
        current.type() == QOperatingSystemVersion::Windows ? PlatformWin32NT : PlatformOther;
    version.MajorVersion = current.majorVersion();
    version.MinorVersion = current.minorVersion();
    return version;
}

QString MShell::PrettyOsName()
{
    return QSysInfo::prettyProductName();
}
