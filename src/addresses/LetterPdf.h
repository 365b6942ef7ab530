#pragma once
// The letter to a company as one PDF page, free of widgets: sender block at the top right, the
// one-line sender address above the recipient in the window position of a German business
// letter, subject, date and body. All positions are millimetres from the top-left corner of the
// page; "right-aligned" lines end RightMargin before the right page edge, measured with the
// engine's text width for the font in use. The letter dialog's preview places its fields at the
// same positions.

#include "addresses/MAdresse.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

class MPdfEngine;

namespace Letter {

inline constexpr char FileName[] = "Kremonta_Bestellformular.pdf";
inline constexpr double PageWidth = 212;
inline constexpr double PageHeight = 299.8;
inline constexpr double Left = 20;
inline constexpr double RightMargin = 20;

// Muted teal of the "Absender:" label and the sender line: red 84, green 164, blue 164.
inline constexpr int AccentColour = 10789972;

// Sender block.
inline constexpr double SenderLabelX = 179.4;
inline constexpr double SenderLabelY = 12;
inline constexpr int SenderLabelSize = 8;
inline constexpr double SenderTop = 16;
inline constexpr double SenderLineStep = 5.6;
inline constexpr int SenderSize = 11;
inline constexpr double ContactLineStep = 3.5;
inline constexpr int ContactSize = 8;

// Sender line above the recipient, underlined UnderlineDrop lower.
inline constexpr double SenderLineY = 48;
inline constexpr double UnderlineDrop = 4.5;
inline constexpr int SenderLineSize = 10;

// Recipient: Name1 moves one line down when there is no Name2, so street and town keep their place.
inline constexpr double RecipientTop = 55;
inline constexpr double RecipientLineStep = 4.8;
inline constexpr int RecipientSize = 12;

// The library picture with this tag, stretched over LogoArea.
inline constexpr int LogoTag = 10;
inline const QRectF LogoArea{QPointF(20, 22), QPointF(50, 34)};

inline constexpr double SubjectY = 110;
inline constexpr int SubjectSize = 11;
inline constexpr int DateSize = 12;

inline constexpr double BodyTop = 142;
inline constexpr double BodyLineStep = 4.5;
inline constexpr int BodySize = 12;

inline constexpr char DefaultSubject[] = "Betreff: Anfrage";
// "Sehr geehrte Damen und Herren,", "", "...", "", "Mit freundlichen Grüßen".
QStringList DefaultBody();

struct Content {
    MAdresse Sender;
    MAdresse Recipient;
    bool ShowSenderLine = true; // "Absenderzeile anzeigen"
    bool ShowSender = true;     // "Absender anzeigen"
    bool ShowSubject = true;    // "Betreff anzeigen"
    bool ShowDate = true;       // "Datum anzeigen"
    QString Subject;
    QString DateText;           // printed after "Datum: "
    QStringList Body;           // one entry a line; lines below the page are not carried over
    QImage Logo;                // skipped when null
};

// The lines of the preview and the PDF.
// Sender block and recipient: Name1, Name2 where given, street, "Plz Ort".
QStringList AddressLines(const MAdresse& address);
QStringList ContactLines(const MAdresse& sender);       // "Tel: …", "Fax: …", "E-Mail: …", "Internet: …" where given
QString SenderLineText(const MAdresse& sender);         // "Name1 * Strasse * Plz * Ort"
// Where the recipient's first line goes.
double RecipientFirstLineY(const MAdresse& recipient);

// Draws the letter into a started document whose page is PageWidth x PageHeight.
void Draw(MPdfEngine& engine, const Content& content);

} // namespace Letter
