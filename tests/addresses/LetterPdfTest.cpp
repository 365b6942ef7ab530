// The letter PDF read back from real files with pdftotext: where the sender block, the sender
// line, the recipient, subject, date and body land, what the four switches leave out, and the
// fonts and colours as the engine records them. Also the letter settings: defaults, the
// empty-value rules and the comma-text body in the store.

#include "addresses/LetterPdf.h"
#include "addresses/LetterSettings.h"

#include "common/CommaText.h"
#include "common/MKremontaRegistry.h"
#include "platform/MQtPdfEngine.h"
#include "platform/MRecordingPdfEngine.h"
#include "support/PopplerTools.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fills only the five fields the letter's address blocks use; all other fields stay empty.
MAdresse Address(const char* name1, const char* name2, const char* street, const char* plz, const char* town)
{
    MAdresse address;
    address.Name1 = QString::fromUtf8(name1);
    address.Name2 = QString::fromUtf8(name2);
    address.Strasse = QString::fromUtf8(street);
    address.Plz = QString::fromUtf8(plz);
    address.Ort = QString::fromUtf8(town);
    return address;
}

// A fixed date keeps the date's text and position independent of today; the body is the default
// five-line body.
Letter::Content SampleLetter()
{
    Letter::Content content;
    content.Sender = Address("Solarhaus", "Vertrieb", "Lindenweg", "99084", "Erfurt");
    content.Recipient = Address("Sonnenwerk", "", "Hafenstraße", "20095", "Hamburg");
    content.Subject = QStringLiteral("Betreff: Anfrage");
    content.DateText = QStringLiteral("12.12.2026");
    content.Body = Letter::DefaultBody();
    return content;
}

// Writes each letter to its own file in a temporary folder and reads back words with their boxes
// in millimetres.
class LetterPdf : public ::testing::Test {
protected:
    // The letter written to a real file, as the dialog writes it.
    QString Write(const Letter::Content& content)
    {
        // The counter gives brief1.pdf, brief2.pdf and so on, so a test writing several letters
        // keeps every file; the folder goes with the fixture.
        const QString path = Folder.filePath(QStringLiteral("brief%1.pdf").arg(++Count));
        MQtPdfEngine engine;
        engine.SetFileName(path);
        EXPECT_TRUE(engine.BeginDoc());
        engine.SetPageSize(Letter::PageWidth, Letter::PageHeight);
        Letter::Draw(engine, content);
        EXPECT_TRUE(engine.EndDoc());
        return path;
    }

    // The one word with this text on page 1.
    static Word Only(const std::vector<Word>& words, const QString& text)
    {
        std::vector<Word> found;
        for (const Word& word : words)
            if (word.text == text)
                found.push_back(word);
        EXPECT_EQ(found.size(), 1u) << text.toStdString();
        return found.empty() ? Word{} : found.front();
    }

    QTemporaryDir Folder;
    int Count = 0;
};

// Left-aligned words are checked at their left edge and right-aligned ones at their right edge,
// all within 0.3 mm.
TEST_F(LetterPdf, LinesLandWhereTheLetterPutsThem)
{
    enum class Edge { Left, Right };
    struct Case {
        const char* what;
        MAdresse sender;
        MAdresse recipient;
        const char* word;
        Edge edge;
        double x;
        double top;
    };
    const MAdresse withName2 = Address("Solarhaus", "Vertrieb", "Lindenweg", "99084", "Erfurt");
    const MAdresse withoutName2 = Address("Solarhaus", "", "Lindenweg", "99084", "Erfurt");
    const MAdresse recipient = Address("Sonnenwerk", "", "Hafenstraße", "20095", "Hamburg");
    const MAdresse recipientWithName2 = Address("Sonnenwerk", "Einkauf", "Hafenstraße", "20095", "Hamburg");
    // Recipient lines are 4.8 mm apart and end with the town at 69.4; without Name2 the block
    // starts one step lower, at 59.8, and with it at 55. Sender lines are 5.6 mm apart from 16, so
    // without Name2 the town moves up to 27.2. Body lines are 4.5 mm apart, so the fifth default
    // line tops at 142 + 4 × 4.5 = 160.
    const Case cases[] = {
        {"recipient without Name2 starts one line lower", withName2, recipient, "Sonnenwerk", Edge::Left, 20, 59.8},
        {"recipient street keeps its place", withName2, recipient, "Hafenstraße", Edge::Left, 20, 64.6},
        {"recipient town keeps its place", withName2, recipient, "20095", Edge::Left, 20, 69.4},
        {"recipient with Name2 starts at 55", withName2, recipientWithName2, "Sonnenwerk", Edge::Left, 20, 55},
        {"its Name2 below", withName2, recipientWithName2, "Einkauf", Edge::Left, 20, 59.8},
        {"its town", withName2, recipientWithName2, "20095", Edge::Left, 20, 69.4},
        {"sender Name1", withName2, recipient, "Solarhaus", Edge::Right, 192, 16},
        {"sender Name2", withName2, recipient, "Vertrieb", Edge::Right, 192, 21.6},
        {"sender street", withName2, recipient, "Lindenweg", Edge::Right, 192, 27.2},
        {"sender town", withName2, recipient, "Erfurt", Edge::Right, 192, 32.8},
        {"sender town without Name2", withoutName2, recipient, "Erfurt", Edge::Right, 192, 27.2},
        {"subject", withName2, recipient, "Betreff:", Edge::Left, 20, 110},
        {"date", withName2, recipient, "12.12.2026", Edge::Right, 192, 110},
        {"first body line", withName2, recipient, "Sehr", Edge::Left, 20, 142},
        {"last body line", withName2, recipient, "Mit", Edge::Left, 20, 142 + 4 * 4.5},
    };
    for (const Case& c : cases) {
        Letter::Content content = SampleLetter();
        content.Sender = c.sender;
        content.Recipient = c.recipient;
        content.ShowSenderLine = false; // its words would repeat the sender's
        const auto words = WordsOnPage(Write(content), 1);
        const Word word = Only(words, QString::fromUtf8(c.word));
        const double x = c.edge == Edge::Left ? word.boxMm.left() : word.boxMm.right();
        EXPECT_NEAR(x, c.x, 0.3) << c.what;
        EXPECT_NEAR(word.boxMm.top(), c.top, 0.3) << c.what;
    }
}

// 192 mm is the 212 mm page width less 20 mm.
TEST_F(LetterPdf, RightAlignedLinesEndTwentyMillimetresBeforeTheEdge)
{
    Letter::Content content = SampleLetter();
    content.ShowSenderLine = false;
    content.Sender.Tel = QStringLiteral("0361 5550101");
    content.Sender.Fax = QStringLiteral("0361 5550102");
    content.Sender.EMail = QStringLiteral("post@solarhaus.example");
    content.Sender.Internet = QStringLiteral("www.solarhaus.example");
    const auto words = WordsOnPage(Write(content), 1);
    // The last word of every right-aligned line, big and small font, and the contact lines
    // below the town 3.5 mm apart.
    const struct {
        const char* word;
        double top;
    } lines[] = {{"Solarhaus", 16}, {"Vertrieb", 21.6}, {"Lindenweg", 27.2}, {"Erfurt", 32.8},
                 {"5550101", 38.4}, {"5550102", 41.9}, {"post@solarhaus.example", 45.4},
                 {"www.solarhaus.example", 48.9}, {"12.12.2026", 110}};
    // The first contact line follows the town at the sender step of 5.6 mm: 32.8 + 5.6 = 38.4.
    for (const auto& line : lines) {
        const Word word = Only(words, QString::fromUtf8(line.word));
        EXPECT_NEAR(word.boxMm.right(), 192, 0.3) << line.word;
        EXPECT_NEAR(word.boxMm.top(), line.top, 0.3) << line.word;
    }
    // 'Absender:' is checked by its left edge, at 179.4 mm.
    EXPECT_NEAR(Only(words, QStringLiteral("Absender:")).boxMm.left(), 179.4, 0.3);
}

TEST_F(LetterPdf, AFortyLineBodyRunsPastTheBottomOfItsOnePage)
{
    Letter::Content content = SampleLetter();
    content.Body.clear();
    for (int line = 1; line <= 40; ++line)
        content.Body << QStringLiteral("Zeile%1").arg(line, 2, 10, QLatin1Char('0'));
    const QString pdf = Write(content);
    ASSERT_EQ(PageCount(pdf), 1);
    const QSizeF page = PageSizeMm(pdf, 1);
    EXPECT_NEAR(page.width(), 212, 0.3);
    EXPECT_NEAR(page.height(), 299.8, 0.3);
    const auto words = WordsOnPage(pdf, 1);
    EXPECT_NEAR(Only(words, QStringLiteral("Zeile34")).boxMm.top(), 142 + 33 * 4.5, 0.3);

    // The lines below the page are drawn where they fall, not carried to a new page.
    MRecordingPdfEngine recording;
    // The recording engine logs each drawing call with its page, so the lines below the page can
    // be checked.
    recording.BeginDoc();
    recording.SetPageSize(Letter::PageWidth, Letter::PageHeight);
    Letter::Draw(recording, content);
    const auto texts = recording.CallsOf(MRecordingPdfEngine::Op::TextOut);
    ASSERT_EQ(texts.back().text, QStringLiteral("Zeile40"));
    // Zeile40 is drawn at 317.5, past the page height, and still on page 1.
    EXPECT_DOUBLE_EQ(texts.back().points[0].y(), 317.5);
    EXPECT_EQ(texts.back().page, 1);
    EXPECT_TRUE(recording.CallsOf(MRecordingPdfEngine::Op::NewPage).empty());
}

// Each switch turned off alone must remove exactly its own texts, while the other parts, the
// recipient and the body stay.
TEST_F(LetterPdf, EachSwitchLeavesOutItsTextsAndOnlyThose)
{
    Letter::Content base = SampleLetter();
    // The texts are chosen to occur only in their own part: 'Vertrieb' and the phone only in the
    // sender block, 'Angebotsanfrage' only in the subject. Name1 is left out because the sender
    // line repeats it.
    base.Sender.Tel = QStringLiteral("0361-5550101");
    base.Subject = QStringLiteral("Betreff: Angebotsanfrage");
    const QStringList senderBlock{"Absender:", "Vertrieb", "Tel: 0361-5550101"};
    const QStringList senderLine{"Solarhaus * Lindenweg * 99084 * Erfurt"};
    const QStringList subject{"Angebotsanfrage"};
    const QStringList date{"Datum: 12.12.2026"};
    const struct {
        const char* what;
        bool Letter::Content::*flag;
        QStringList gone;
    } cases[] = {{"Absender anzeigen", &Letter::Content::ShowSender, senderBlock},
                 {"Absenderzeile anzeigen", &Letter::Content::ShowSenderLine, senderLine},
                 {"Betreff anzeigen", &Letter::Content::ShowSubject, subject},
                 {"Datum anzeigen", &Letter::Content::ShowDate, date}};
    // With every switch on, every listed text is present, so a text missing later is caused by the
    // switch.
    const QString all = DocumentText(Write(base));
    for (const auto& c : cases)
        for (const QString& text : c.gone)
            EXPECT_TRUE(all.contains(text)) << "with every switch on: " << text.toStdString();
    for (const auto& c : cases) {
        Letter::Content content = base;
        // The member pointer turns off just this case's flag in the copy.
        content.*c.flag = false;
        const QString text = DocumentText(Write(content));
        for (const auto& other : cases)
            for (const QString& expected : other.gone)
                EXPECT_EQ(text.contains(expected), &other != &c) << c.what << ": " << expected.toStdString();
        EXPECT_TRUE(text.contains("Sonnenwerk")) << c.what << ": the recipient stays";
        EXPECT_TRUE(text.contains("Sehr geehrte Damen und Herren,")) << c.what << ": the body stays";
    }
}

// The recording engine keeps the font, brush and pen of each call, so styles are checked without
// reading a PDF.
TEST_F(LetterPdf, FontsColoursUnderlineAndLogoAreTheLetters)
{
    Letter::Content content = SampleLetter();
    // A 60 by 24 pixel logo is drawn into 30 by 12 mm at (20, 22), the same 5:2 proportion.
    content.Logo = QImage(60, 24, QImage::Format_RGB32);
    content.Logo.fill(Qt::darkGreen);
    MRecordingPdfEngine engine;
    engine.BeginDoc();
    engine.SetPageSize(Letter::PageWidth, Letter::PageHeight);
    Letter::Draw(engine, content);

    auto textCall = [&](const QString& text) {
        for (const auto& call : engine.CallsOf(MRecordingPdfEngine::Op::TextOut))
            if (call.text == text)
                return call;
        ADD_FAILURE() << "no text " << text.toStdString();
        return MRecordingPdfEngine::Call{};
    };
    const struct {
        const char* text;
        int size;
        bool bold;
        bool italic;
        int colour;
    } fonts[] = {{"Absender:", 8, false, true, Letter::AccentColour},
                 {"Solarhaus", 11, false, false, 0},
                 {"Solarhaus * Lindenweg * 99084 * Erfurt", 10, false, true, Letter::AccentColour},
                 {"Sonnenwerk", 12, false, false, 0},
                 {"Betreff: Anfrage", 11, true, false, 0},
                 {"Datum: 12.12.2026", 12, false, false, 0},
                 {"Mit freundlichen Grüßen", 12, false, false, 0}};
    for (const auto& f : fonts) {
        const auto call = textCall(QString::fromUtf8(f.text));
        EXPECT_EQ(call.font.Size, f.size) << f.text;
        EXPECT_EQ(call.font.Bold, f.bold) << f.text;
        EXPECT_EQ(call.font.Italic, f.italic) << f.text;
        EXPECT_EQ(call.font.Color, f.colour) << f.text;
        EXPECT_EQ(call.brush.Style, MBrushStyle::Clear) << f.text << ": no box hides the logo";
    }
    // These are the points passed to TextOut, not the word boxes read from a PDF.
    EXPECT_EQ(textCall("Absender:").points[0], QPointF(179.4, 12));
    EXPECT_EQ(textCall("Solarhaus * Lindenweg * 99084 * Erfurt").points[0], QPointF(20, 48));

    const auto lines = engine.CallsOf(MRecordingPdfEngine::Op::Line);
    ASSERT_EQ(lines.size(), 1u);
    // The underline is as long as the sender line in its own font, so the engine measures the
    // width with that font set.
    engine.SetFont(textCall("Solarhaus * Lindenweg * 99084 * Erfurt").font);
    const double width = engine.TextWidth("Solarhaus * Lindenweg * 99084 * Erfurt");
    // The underline lies at y 52.5, from x 20, under the sender line drawn at y 48.
    EXPECT_EQ(lines[0].points, (QList<QPointF>{{20, 52.5}, {20 + width, 52.5}}));
    EXPECT_EQ(lines[0].pen.Color, Letter::AccentColour);
    // The accent pen is used only for the one line.
    EXPECT_EQ(textCall("Sonnenwerk").pen.Color, 0) << "the pen is black again after the line";

    const auto pictures = engine.CallsOf(MRecordingPdfEngine::Op::StretchDraw);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].rect, QRectF(QPointF(20, 22), QPointF(50, 34)));
}

// A fresh store loads all four switches on, the default subject and the five-line default body.
TEST(LetterSettingsStore, AFreshAccountAndEmptyStoredTextsGiveTheDefaults)
{
    const QStringList defaultBody{"Sehr geehrte Damen und Herren,", "", "...", "", "Mit freundlichen Grüßen"};
    LetterSettings fresh;
    fresh.Load();
    EXPECT_TRUE(fresh.ShowAbsenderZeile && fresh.ShowAbsender && fresh.ShowBetreff && fresh.ShowDatum);
    EXPECT_EQ(fresh.Betreff, "Betreff: Anfrage");
    EXPECT_EQ(fresh.Body, defaultBody);
    // Saving stores the body as comma text: lines with spaces are quoted, empty lines become empty
    // fields, and '...' stays bare.
    ASSERT_TRUE(fresh.Save());
    EXPECT_EQ(MKremontaRegistry().ReadString("AnschreibenDlg", "MemoInhalt", ""),
              QString::fromUtf8("\"Sehr geehrte Damen und Herren,\",,...,,\"Mit freundlichen Grüßen\""))
        << "the body is stored as comma text";

    {
        // The block ends the store's lifetime before the settings load.
        MKremontaRegistry store;
        store.WriteString("AnschreibenDlg", "Betreff", "");
        store.WriteString("AnschreibenDlg", "MemoInhalt", "");
        store.WriteBool("AnschreibenDlg", "ShowDatum", false);
    }
    LetterSettings emptied;
    emptied.Load();
    // An empty stored subject and body fall back to the defaults, while a stored false switch is
    // kept.
    EXPECT_EQ(emptied.Betreff, "Betreff: Anfrage");
    EXPECT_EQ(emptied.Body, defaultBody);
    EXPECT_FALSE(emptied.ShowDatum);
}

// Body and subject survive a save and a load unchanged, including quotes, commas, leading spaces
// and blank lines at either end.
TEST(LetterSettingsStore, ABodyWithCommasQuotesAndBlankLinesComesBackUnchanged)
{
    const QStringList bodies[] = {
        {"Sehr geehrter Herr \"Meier\",", "", "wir planen 9,6 kWp, \"schlüsselfertig\".", "  eingerückt", "", "",
         "Gruß"},
        {"", "erste Zeile leer"},
        {"letzte Zeile leer", ""},
        {",", "\"", "\"\"", " "},
    };
    // The last body is made of separators and quotes alone. A blank line that vanished, or a field
    // split at a comma, would change the list's length.
    for (const QStringList& body : bodies) {
        LetterSettings written;
        written.Body = body;
        written.Betreff = QStringLiteral("Betreff: \"Angebot\", dringend");
        ASSERT_TRUE(written.Save());
        LetterSettings read;
        read.Load();
        // On failure the message shows the body as comma text.
        EXPECT_EQ(read.Body, body) << JoinCommaText(body).toStdString();
        EXPECT_EQ(read.Betreff, written.Betreff);
    }
}

} // namespace
