// Comma text in both directions; the quoting rule is the one of the header.
#include "common/CommaText.h"

namespace {
constexpr QChar Quote = u'"';
constexpr QChar Separator = u',';

bool IsBlank(QChar c) { return c.unicode() <= 32; }

bool NeedsQuotes(const QString& item)
{
    for (QChar c : item)
        if (IsBlank(c) || c == Separator || c == Quote)
            return true;
    return false;
}

qsizetype SkipBlanks(const QString& text, qsizetype pos)
{
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    return pos;
}

// Reads a quoted item starting at the opening quote; returns the position after the closing one
// (or the end of the text when the quote is never closed).
qsizetype ReadQuoted(const QString& text, qsizetype pos, QString& item)
{
    for (++pos; pos < text.size(); ++pos) {
        if (text[pos] != Quote) {
            item += text[pos];
        } else if (pos + 1 < text.size() && text[pos + 1] == Quote) {
            item += Quote;
            ++pos;
        } else {
            return pos + 1;
        }
    }
    return pos;
}
} // namespace

QStringList SplitCommaText(const QString& text)
{
    QStringList items;
    qsizetype pos = SkipBlanks(text, 0);
    if (pos == text.size())
        return items;
    for (;;) {
        QString item;
        if (pos < text.size() && text[pos] == Quote) {
            pos = ReadQuoted(text, pos, item);
            // Anything between the closing quote and the next comma belongs to no item.
            while (pos < text.size() && text[pos] != Separator)
                ++pos;
        } else {
            const qsizetype start = pos;
            while (pos < text.size() && text[pos] != Separator)
                ++pos;
            item = text.mid(start, pos - start).trimmed();
        }
        items << item;
        if (pos >= text.size())
            return items;
        pos = SkipBlanks(text, pos + 1); // past the comma
    }
}

QString JoinCommaText(const QStringList& items)
{
    QString text;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += Separator;
        const QString& item = items[i];
        if (NeedsQuotes(item))
            text += Quote + QString(item).replace(Quote, QStringLiteral("\"\"")) + Quote;
        else
            text += item;
    }
    return text;
}
