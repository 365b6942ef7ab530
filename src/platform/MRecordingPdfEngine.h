#pragma once
// A PDF engine for tests: it writes no file but records every document and drawing call with
// its millimetre coordinates and the font, pen and brush in effect, so a test can check what a
// module drew. Texts are measured like in the real engine; BeginDoc succeeds unless told to fail.

#include "platform/MPdfEngine.h"

#include <QSize>
#include <vector>

class MRecordingPdfEngine : public MPdfEngine {
public:
    enum class Op {
        BeginDoc, NewPage, EndDoc, AbortDoc,
        Rectangle, Ellipse, Polygon, Polyline, Line, TextOut, StretchDraw, DrawSvg
    };

    struct Call {
        Op op;
        int page = 0;            // 1 for the first page, 0 outside a document
        QSizeF pageSize;         // page size in effect
        QList<QPointF> points;   // corners, vertices, line ends or the text's top-left
        QRectF rect;             // StretchDraw or DrawSvg target as given (corners not reordered)
        QString text;            // for DrawSvg the picture's texts, one per line
        QSize imageSize;         // StretchDraw picture in pixels
        MFont font;
        MPen pen;
        MBrush brush;
    };

    bool BeginDoc() override;
    bool IsDocumentStarted() const override { return m_started; }
    void NewPage() override;
    bool EndDoc() override;
    void AbortDoc() override;

    void Rectangle(double x1, double y1, double x2, double y2) override;
    void Ellipse(double x1, double y1, double x2, double y2) override;
    void Polygon(const QList<QPointF>& points) override;
    void Polyline(const QList<QPointF>& points) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void TextOut(double x, double y, const QString& text) override;
    void StretchDraw(const QRectF& rectMm, const QImage& image) override;
    void DrawSvg(const QRectF& rectMm, const MSvgPicture& picture) override;

    // Makes the following BeginDoc calls fail, as when the file cannot be opened.
    void SetBeginDocFails(bool fails) { m_beginDocFails = fails; }
    // Makes the following EndDoc calls fail, as when the disk is full.
    void SetEndDocFails(bool fails) { m_endDocFails = fails; }

    const std::vector<Call>& Calls() const { return m_calls; }
    std::vector<Call> CallsOf(Op op) const;
    // The texts of all TextOut calls in order.
    QStringList Texts() const;
    // Number of documents ended successfully.
    int DocumentsEnded() const { return m_documentsEnded; }

private:
    Call& Record(Op op, QList<QPointF> points = {}, const QString& text = {});

    std::vector<Call> m_calls;
    bool m_started = false;
    bool m_beginDocFails = false;
    bool m_endDocFails = false;
    int m_page = 0;
    int m_documentsEnded = 0;
};
