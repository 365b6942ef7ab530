#pragma once
// An SVG icon whose file is parsed once, on the background worker (MBackgroundQueue) as soon as
// the icon is made, and drawn when first needed. Qt's own SVG icon parses its file when the icon
// is made, only to check it, and again for every size it draws, all on the UI thread; the tool
// bar and the start page make some twenty icons at start. Drawn, the icon is the very one
// QIcon(fileName) gives.

#include <QIcon>
#include <QString>

// The icon of `fileName` (a compiled-in ":/..." resource or a file); a file that does not exist
// gives QIcon(fileName) at once, a null icon.
QIcon DeferredIcon(const QString& fileName);
