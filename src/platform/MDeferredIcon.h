#pragma once
// An SVG icon whose file is parsed once, on the background worker (MBackgroundQueue) as soon as
// the icon is made, and drawn when first needed. Qt's own SVG icon parses its file when the icon
// is made, only to check it, and again for every size it draws, all on the UI thread; the tool
// bar and the start page make some twenty icons at start. Drawn, the icon is the very one
// QIcon(fileName) gives.

#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

// The icon of `fileName` (a compiled-in ":/..." resource or a file); a file that does not exist
// gives QIcon(fileName) at once, a null icon. The normal pictures of the `drawnFirst` sizes (in
// device pixels) are drawn on the worker right after the parse, for an icon that is needed at
// known sizes early, such as the main window's icon when the window is created.
QIcon DeferredIcon(const QString& fileName, const QList<QSize>& drawnFirst = {});
