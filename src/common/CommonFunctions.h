#pragma once
// The shared routines of every module. Including this header also brings the number, format,
// colour and picture routines, so one include serves a frame.

#include "common/Bitmaps.h"
#include "common/Colors.h"
#include "common/EConvertError.h"
#include "common/Format.h"
#include "common/Numbers.h"
#include "common/WebAddresses.h"

#include <QString>

class QDate;
class QLineEdit;
class QTabWidget;
class QWidget;

// The field's text as a decimal number in the current locale; 0 when it is not one (or there is
// no field).
double EditToFloat(const QLineEdit* edit);

// Opens a web address, a "mailto:" address or a local file with its default handler; an empty
// address opens the maker's home page (WebAddresses::MakerHomePage). On failure the user reads
// "Fehler beim Ausführen der Internet-Verknüpfung!"; nothing is thrown. Message boxes find their parent window themselves,
// so `owner` only documents who asked. True when the address was opened.
bool OpenUrl(const QString& address, QWidget* owner = nullptr);

// The current locale's short date with a four-digit year ("24.03.2011" in German), as the
// documentation PDFs print it.
QString ShortDate(const QDate& date);

// "Januar" ... "Dezember" for 1 ... 12, "Month" for any other number.
QString MonthName(int month);

// Activates the page with `index` and returns 0; returns 1 and changes nothing when there is no
// control or no such page.
int SelectPage(QTabWidget* pages, int index);

// The Windows name for a platform id (MShell::PlatformWin32Windows, MShell::PlatformWin32NT) and
// version, e.g. (2, 6, 1) -> "Windows 7"; "Unbekannte Version" for anything the table lacks.
QString WindowsVersionName(int platformId, int majorVersion, int minorVersion);
// The same for the running system ("Unbekannte Version" on anything but old Windows).
QString WindowsVersionName();
