/*
 * Shows the letter as a scaled sheet. Every position is in millimetres from the Letter constants
 * and is turned into widget pixels through Scale and PageRect, so the sheet follows each resize.
 * SetAddresses builds the same lines the PDF prints and stores them for paintEvent, which draws
 * the fixed texts. PlaceFields moves the three edit fields over the sheet and runs on each resize
 * and each change of the date text.
 */
#include "addresses/LetterPage.h"

#include "addresses/LetterPdf.h"
#include "common/Colors.h"
#include "platform/MCanvas.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>

namespace {
// Converts a type size in points to millimetres, so FontOf can scale it like every other page
// measure.
constexpr double MmPerPoint = 25.4 / 72;
constexpr double ShadowMm = 2.5;
constexpr double Margin = 10; // pixels around the sheet
// The edit fields' texts stay readable on a small screen.
constexpr int ReadablePixels = 11;

void StyleEdit(QWidget* edit)
{
    // A faint frame shows what can be typed into without taking the look of a form.
    edit->setStyleSheet(QStringLiteral("background: transparent; border: 1px dotted #b8c8c8; color: black;"));
}
} // namespace

LetterPage::LetterPage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelVorschau"));
    EditBetreff = new QLineEdit(this);
    EditBetreff->setObjectName(QStringLiteral("EditBetreff"));
    EditDatum = new QLineEdit(this);
    EditDatum->setObjectName(QStringLiteral("EditDatum"));
    EditDatum->setAlignment(Qt::AlignRight);
    MemoInhalt = new QPlainTextEdit(this);
    MemoInhalt->setObjectName(QStringLiteral("MemoInhalt"));
    MemoInhalt->setLineWrapMode(QPlainTextEdit::NoWrap);
    for (QWidget* edit : {static_cast<QWidget*>(EditBetreff), static_cast<QWidget*>(EditDatum), static_cast<QWidget*>(MemoInhalt)})
        StyleEdit(edit);
    // The date field is as wide as its text, so "Datum:" stays next to it.
    connect(EditDatum, &QLineEdit::textChanged, this, [this] {
        // Refits the date field to its new text width, and the repaint moves the painted label
        // "Datum:" along with it.
        PlaceFields();
        update();
    });
}

void LetterPage::SetAddresses(const MAdresse& sender, const MAdresse& recipient)
{
    // The same Letter functions as the PDF build these lines, so the preview and the printed
    // letter hold the same texts.
    Sender = Letter::AddressLines(sender);
    Contacts = Letter::ContactLines(sender);
    SenderLineText = Letter::SenderLineText(sender);
    Recipient = Letter::AddressLines(recipient);
    RecipientTop = Letter::RecipientFirstLineY(recipient);
    update();
}

void LetterPage::SetLogo(const QImage& logo)
{
    Logo = logo;
    update();
}

void LetterPage::SetShowSenderLine(bool show)
{
    ShowSenderLine = show;
    update();
}

void LetterPage::SetShowSender(bool show)
{
    ShowSender = show;
    update();
}

void LetterPage::SetShowSubject(bool show)
{
    // No repaint is needed: the subject is only the edit field, whereas hiding the date also
    // removes the painted label.
    EditBetreff->setVisible(show);
}

void LetterPage::SetShowDate(bool show)
{
    EditDatum->setVisible(show);
    update();
}

QSize LetterPage::sizeHint() const
{
    return QSize(int(Letter::PageWidth * 2.6 + 2 * Margin), int(Letter::PageHeight * 2.6 + 2 * Margin));
}

QSize LetterPage::minimumSizeHint() const
{
    return QSize(int(Letter::PageWidth * 1.6 + 2 * Margin), int(Letter::PageHeight * 1.6 + 2 * Margin));
}

double LetterPage::Scale() const
{
    // Pixels per millimetre that fit the sheet and its shadow inside the margins. The smaller of
    // the two ratios keeps the whole sheet visible, and the floor of 0.1 keeps the scale positive
    // in a tiny widget.
    const double w = (width() - 2 * Margin) / (Letter::PageWidth + ShadowMm);
    const double h = (height() - 2 * Margin) / (Letter::PageHeight + ShadowMm);
    return std::max(0.1, std::min(w, h));
}

QRectF LetterPage::PageRect() const
{
    const double s = Scale();
    const QSizeF sheet(Letter::PageWidth * s, Letter::PageHeight * s);
    // The sheet is centred across the width, shadow included, but pinned to the top margin rather
    // than centred vertically.
    const double left = (width() - sheet.width() - ShadowMm * s) / 2;
    return QRectF(QPointF(left, Margin), sheet);
}

QPointF LetterPage::At(double xMm, double yMm) const
{
    return PageRect().topLeft() + QPointF(xMm, yMm) * Scale();
}

QFont LetterPage::FontOf(int points, bool bold, bool italic, int minimumPixels) const
{
    QFont font(QStringLiteral("Liberation Sans"));
    // Example: 10 pt at 3 px/mm gives 10 × 0.3528 × 3 ≈ 10.58, which rounds to 11 px; at 2 px/mm
    // it gives 7 px, which an edit field raises to ReadablePixels.
    font.setPixelSize(std::max(minimumPixels, int(std::lround(points * MmPerPoint * Scale()))));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void LetterPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceFields();
}

void LetterPage::PlaceFields()
{
    const double s = Scale();
    const double right = Letter::PageWidth - Letter::RightMargin;
    auto placeLine = [&](QLineEdit* edit, int points, bool bold, double leftMm, double widthPx) {
        edit->setFont(FontOf(points, bold, false, ReadablePixels));
        const int height = QFontMetrics(edit->font()).height() + 4;
        const QPointF top = At(leftMm, Letter::SubjectY);
        edit->setGeometry(int(top.x()) - 3, int(top.y()) - 2, int(widthPx), height);
    };
    // The subject field spans 60 % of the width between the left and right text margins.
    placeLine(EditBetreff, Letter::SubjectSize, true, Letter::Left, (right - Letter::Left) * s * 0.6);
    EditDatum->setFont(FontOf(Letter::DateSize, false, false, ReadablePixels));
    // The field is as wide as its text plus a space and 12 pixels. Its left edge in millimetres is
    // the right margin less that width divided by the scale, so the field ends at the right
    // margin.
    const double dateWidth = QFontMetricsF(EditDatum->font()).horizontalAdvance(EditDatum->text() + QLatin1Char(' ')) + 12;
    placeLine(EditDatum, Letter::DateSize, false, right - dateWidth / s, dateWidth + 3);

    MemoInhalt->setFont(FontOf(Letter::BodySize, false, false, ReadablePixels));
    const QPointF bodyTop = At(Letter::Left, Letter::BodyTop);
    // The body ends at the right margin, 12 mm above the bottom of the page; the box reaches 4
    // pixels further up and to the left.
    const QPointF bodyEnd = At(right, Letter::PageHeight - 12);
    MemoInhalt->setGeometry(QRectF(bodyTop - QPointF(4, 4), bodyEnd).toRect());
}

void LetterPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double s = Scale();
    const QRectF sheet = PageRect();
    // The shadow is the sheet shifted right and down by ShadowMm and is drawn first, so the white
    // sheet covers all of it except a right and a bottom strip.
    painter.fillRect(sheet.translated(ShadowMm * s, ShadowMm * s), QColor(0, 0, 0, 70));
    painter.fillRect(sheet, Qt::white);
    painter.setPen(QColor(170, 170, 170));
    painter.drawRect(sheet);

    const QColor accent = MCanvas::ToQColor(Letter::AccentColour);
    const double right = Letter::PageWidth - Letter::RightMargin;
    // Texts are placed by the top of their line, as on paper.
    auto text = [&](double xMm, double yMm, const QString& line) {
        // drawText places text by its baseline, so adding the ascent makes yMm the top of the
        // line.
        painter.drawText(At(xMm, yMm) + QPointF(0, QFontMetricsF(painter.font()).ascent()), line);
    };
    auto rightAligned = [&](double yMm, const QString& line) {
        // Dividing the pixel width by the scale gives the width in millimetres, so the line ends
        // at the right margin.
        text(right - QFontMetricsF(painter.font()).horizontalAdvance(line) / s, yMm, line);
    };

    if (!Logo.isNull())
        painter.drawImage(QRectF(At(Letter::LogoArea.left(), Letter::LogoArea.top()), Letter::LogoArea.size() * s), Logo);
    if (ShowSender) {
        painter.setPen(accent);
        painter.setFont(FontOf(Letter::SenderLabelSize, false, true));
        text(Letter::SenderLabelX, Letter::SenderLabelY, QStringLiteral("Absender:"));
        painter.setPen(Qt::black);
        painter.setFont(FontOf(Letter::SenderSize));
        double y = Letter::SenderTop;
        for (const QString& line : Sender) {
            rightAligned(y, line);
            y += Letter::SenderLineStep;
        }
        painter.setFont(FontOf(Letter::ContactSize));
        for (const QString& line : Contacts) {
            rightAligned(y, line);
            y += Letter::ContactLineStep;
        }
    }
    if (ShowSenderLine) {
        painter.setPen(accent);
        painter.setFont(FontOf(Letter::SenderLineSize, false, true));
        text(Letter::Left, Letter::SenderLineY, SenderLineText);
        const double y = Letter::SenderLineY + Letter::UnderlineDrop;
        const double width = QFontMetricsF(painter.font()).horizontalAdvance(SenderLineText);
        painter.drawLine(At(Letter::Left, y), At(Letter::Left, y) + QPointF(width, 0));
    }
    painter.setPen(Qt::black);
    painter.setFont(FontOf(Letter::RecipientSize));
    double y = RecipientTop;
    for (const QString& line : Recipient) {
        text(Letter::Left, y, line);
        y += Letter::RecipientLineStep;
    }
    // isVisibleTo asks whether the field is shown within this page, even while the page itself is
    // not yet visible.
    if (EditDatum->isVisibleTo(this)) {
        painter.setFont(EditDatum->font());
        const QString label = QStringLiteral("Datum:");
        const QFontMetricsF metrics(painter.font());
        const QRect date = EditDatum->geometry();
        // The label ends where the date field begins and takes the field's font and top, so it
        // moves with the field.
        painter.drawText(QPointF(date.left() - metrics.horizontalAdvance(label), date.top() + 2 + metrics.ascent() + 1), label);
    }
}
