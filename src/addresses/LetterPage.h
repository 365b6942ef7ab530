#pragma once
// The letter dialog's preview: a white sheet with a shadow in the proportions of the letter page,
// scaled to the space it gets. Sender block, sender line, recipient and logo are drawn at the
// positions the PDF uses (Letter:: in LetterPdf.h); subject, date and body are edit fields placed
// at their positions, so the user writes on the letter itself. Editable texts never get smaller
// than a readable size, whatever the scale.

#include "addresses/MAdresse.h"

#include <QImage>
#include <QRectF>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

class LetterPage : public QWidget {
    Q_OBJECT
public:
    explicit LetterPage(QWidget* parent = nullptr);

    QLineEdit* EditBetreff = nullptr;
    QLineEdit* EditDatum = nullptr;
    QPlainTextEdit* MemoInhalt = nullptr;

    void SetAddresses(const MAdresse& sender, const MAdresse& recipient);
    void SetLogo(const QImage& logo);
    void SetShowSenderLine(bool show);
    void SetShowSender(bool show);
    void SetShowSubject(bool show);
    void SetShowDate(bool show);

    // What the sheet shows, line by line.
    const QStringList& SenderLines() const { return Sender; }
    const QStringList& SenderContactLines() const { return Contacts; }
    const QString& SenderLine() const { return SenderLineText; }
    const QStringList& RecipientLines() const { return Recipient; }
    bool ShowsSenderLine() const { return ShowSenderLine; }
    bool ShowsSender() const { return ShowSender; }

    // The sheet inside the widget, in pixels, and pixels per millimetre.
    QRectF PageRect() const;
    double Scale() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointF At(double xMm, double yMm) const;
    QFont FontOf(int points, bool bold = false, bool italic = false, int minimumPixels = 7) const;
    void PlaceFields();

    QStringList Sender;
    QStringList Contacts;
    QString SenderLineText;
    QStringList Recipient;
    double RecipientTop = 0;
    QImage Logo;
    bool ShowSenderLine = true;
    bool ShowSender = true;
};
