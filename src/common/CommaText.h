#pragma once
// Comma text: a list of strings in one line, as the built-in address and postal records and the
// stored letter body use it. Items are separated by commas; an item that contains a blank or
// another character up to code 32, a comma or a double quote is written in double quotes with
// inner double quotes doubled; an empty item is written as nothing between two commas.

#include <QString>
#include <QStringList>

// The items of a comma text. Unquoted items end at a comma; blanks around unquoted items are
// dropped; a quoted item runs to its closing quote ("" inside stands for one quote). A text that
// ends with a comma has an empty last item; an empty or blank text has no items.
QStringList SplitCommaText(const QString& text);

// The comma text of `items`; SplitCommaText(JoinCommaText(items)) gives `items` back whenever
// the list is not a single empty item.
QString JoinCommaText(const QStringList& items);
