#pragma once
// The few operating-system shell services the program needs: the user's application-data
// folder, opening an address with its default handler, and the running system's version.
// Opening goes through a replaceable hook so that tests never launch a browser.

#include <QString>
#include <functional>

class QUrl;

namespace MShell {

// The user's data folder (QStandardPaths::GenericDataLocation); empty when the system cannot
// report one. It is not created here.
QString ApplicationDataFolder();

// Opens `url` with the system's default handler through the installed hook; true on success.
bool OpenUrl(const QUrl& url);

using UrlOpener = std::function<bool(const QUrl&)>;
// Installs `opener` as the hook and returns the previous one. An empty function reinstalls the
// default, QDesktopServices::openUrl.
UrlOpener ReplaceUrlOpener(UrlOpener opener);

// Platform ids as the Windows version query reports them.
inline constexpr int PlatformOther = 0;      // anything but the two Windows families below
inline constexpr int PlatformWin32Windows = 1; // Windows 95, 98, Me
inline constexpr int PlatformWin32NT = 2;

struct OsVersion {
    int PlatformId = PlatformOther;
    int MajorVersion = -1;
    int MinorVersion = -1;
};

// The running system in the terms of the Windows version query: on Windows the NT family with
// its major and minor version, elsewhere PlatformOther.
OsVersion RunningOsVersion();

// A readable name of the running system for display, e.g. "Debian GNU/Linux 12 (bookworm)".
QString PrettyOsName();

} // namespace MShell
