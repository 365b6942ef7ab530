/*
 * Prints the letter onto an MPdfEngine, in the units of the Letter constants that the preview also
 * uses. Draw sets a clear brush and a black pen. It then draws the optional sender block and
 * sender line, the recipient, the logo, the optional subject and date, and the body lines, and
 * each part chooses its font through UseFont. AddressLines, ContactLines, SenderLineText and
 * RecipientFirstLineY are shared, so the preview shows the same lines in the same places.
 */
#include "addresses/LetterPdf.h"

#include "platform/MCanvas.h"
#include "platform/MPdfEngine.h"

namespace Letter {
namespace {
constexpr int Black = 0;

void UseFont(MPdfEngine& engine, int size, int colour, bool bold = false, bool italic = false)
{
    MFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = size;
    font.Color = colour;
    font.Bold = bold;
    font.Italic = italic;
    engine.SetFont(font);
}

// The line ends RightMargin before the page's right edge.
void RightAligned(MPdfEngine& engine, double y, const QString& text)
{
    // x is the page width less RightMargin less the text's width in the current font, so the font
    // must be set before this call.
    engine.TextOut(engine.PageSize().width() - RightMargin - engine.TextWidth(text), y, text);
}

void DrawSenderBlock(MPdfEngine& engine, const MAdresse& sender)
{
    UseFont(engine, SenderLabelSize, AccentColour, false, true);
    engine.TextOut(SenderLabelX, SenderLabelY, QStringLiteral("Absender:"));
    UseFont(engine, SenderSize, Black);
    double y = SenderTop;
    for (const QString& line : AddressLines(sender)) {
        RightAligned(engine, y, line);
        y += SenderLineStep;
    }
    UseFont(engine, ContactSize, Black);
    for (const QString& line : ContactLines(sender)) {
        RightAligned(engine, y, line);
        y += ContactLineStep;
    }
}

void DrawSenderLine(MPdfEngine& engine, const MAdresse& sender)
{
    const QString text = SenderLineText(sender);
    UseFont(engine, SenderLineSize, AccentColour, false, true);
    engine.TextOut(Left, SenderLineY, text);
    engine.SetPenColor(AccentColour);
    const double y = SenderLineY + UnderlineDrop;
    engine.Line(Left, y, Left + engine.TextWidth(text), y);
    // Only the underline uses the accent pen, and the pen goes back to black afterwards.
    engine.SetPenColor(Black);
}

void DrawRecipient(MPdfEngine& engine, const MAdresse& recipient)
{
    UseFont(engine, RecipientSize, Black);
    double y = RecipientFirstLineY(recipient);
    for (const QString& line : AddressLines(recipient)) {
        engine.TextOut(Left, y, line);
        y += RecipientLineStep;
    }
}
} // namespace

QStringList DefaultBody()
{
    return {QStringLiteral("Sehr geehrte Damen und Herren,"), QString(), QStringLiteral("..."), QString(),
            QStringLiteral("Mit freundlichen Grüßen")};
}

QStringList AddressLines(const MAdresse& address)
{
    QStringList lines{address.Name1};
    if (!address.Name2.isEmpty())
        lines << address.Name2;
    // Example: Name1 A, an empty Name2, Strasse S, Plz 12345 and Ort X give three lines: A, S and
    // 12345 X.
    lines << address.Strasse << address.Plz + QLatin1Char(' ') + address.Ort;
    return lines;
}

QStringList ContactLines(const MAdresse& sender)
{
    QStringList lines;
    const std::pair<const char*, const QString*> contacts[] = {
        {"Tel: ", &sender.Tel}, {"Fax: ", &sender.Fax}, {"E-Mail: ", &sender.EMail}, {"Internet: ", &sender.Internet}};
    // Only non-empty values give a line, in the order Tel, Fax, E-Mail, Internet.
    for (const auto& [label, value] : contacts)
        if (!value->isEmpty())
            lines << QLatin1String(label) + *value;
    return lines;
}

QString SenderLineText(const MAdresse& sender)
{
    const QString separator = QStringLiteral(" * ");
    // Empty fields still leave their separators in place.
    return sender.Name1 + separator + sender.Strasse + separator + sender.Plz + separator + sender.Ort;
}

double RecipientFirstLineY(const MAdresse& recipient)
{
    // A three-line address starts one step lower, so its last line lands where the last line of a
    // four-line address does, at RecipientTop + 3 steps.
    return recipient.Name2.isEmpty() ? RecipientTop + RecipientLineStep : RecipientTop;
}

void Draw(MPdfEngine& engine, const Content& content)
{
    // Texts are drawn without a box behind them, so none covers the logo or another text.
    engine.SetBrushStyle(MBrushStyle::Clear);
    engine.SetPenColor(Black);
    if (content.ShowSender)
        DrawSenderBlock(engine, content.Sender);
    if (content.ShowSenderLine)
        DrawSenderLine(engine, content.Sender);
    DrawRecipient(engine, content.Recipient);
    if (!content.Logo.isNull())
        engine.StretchDraw(LogoArea, content.Logo);
    if (content.ShowSubject) {
        UseFont(engine, SubjectSize, Black, true);
        engine.TextOut(Left, SubjectY, content.Subject);
    }
    if (content.ShowDate) {
        UseFont(engine, DateSize, Black);
        RightAligned(engine, SubjectY, QStringLiteral("Datum: ") + content.DateText);
    }
    engine.SetBrushColor(0xFFFFFF);
    UseFont(engine, BodySize, Black);
    double y = BodyTop;
    // Body lines are printed one per step from BodyTop, with no wrapping and no page break.
    for (const QString& line : content.Body) {
        engine.TextOut(Left, y, line);
        y += BodyLineStep;
    }
}

} // namespace Letter
