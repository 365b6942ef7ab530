#pragma once
// The locale the program formats and parses numbers with: the system's when it is a German one,
// otherwise German (Germany), so that a German user always sees "5,0" and "55.178,10". Qt's own
// texts (standard buttons, the colour and file dialogs, edit menus, shortcut names) follow it
// through Qt's German translation (Debian package qt6-translations-l10n).

#include <QLocale>

QLocale ProgramLocale(const QLocale& systemLocale);

// Loads and installs Qt's translation for the locale; false when it is not installed.
bool InstallQtTranslation(const QLocale& locale);
