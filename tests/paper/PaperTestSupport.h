#pragma once
// Shared fixtures of the paper house tests: the house a fresh installation shows (the stored
// defaults rounded by the spins) and helpers that pick recorded figures by fill colour.

#include "paper/PaperHouseParameters.h"
#include "platform/MRecordingCanvas.h"
#include "platform/MRecordingPdfEngine.h"

#include <vector>

// L 10, W 7, H 6, overhangs 1 m, pitch 30, scale 125.
inline PaperHouseParameters FreshHouse()
{
    PaperHouseParameters house;
    house.Hausbreite = 7;
    house.Haushoehe = 6;
    house.DachUeberstandX = 1;
    house.DachUeberstandY = 1;
    return house;
}

// The rectangles drawn with the given brush colour, as their two corners.
inline std::vector<QList<QPointF>> PdfRectanglesIn(const MRecordingPdfEngine& pdf, int colour)
{
    std::vector<QList<QPointF>> found;
    for (const auto& call : pdf.CallsOf(MRecordingPdfEngine::Op::Rectangle))
        if (call.brush.Color == colour)
            found.push_back(call.points);
    return found;
}

inline QVector<MRecordingCanvas::Call> CanvasCallsIn(const MRecordingCanvas& canvas, const QString& op, int colour)
{
    QVector<MRecordingCanvas::Call> found;
    for (const auto& call : canvas.CallsOf(op))
        if (call.Brush.Color == colour)
            found.append(call);
    return found;
}
