/*
 * Draws a field as a grid of turned rectangular tables, on screen and on paper, from nothing but
 * the anchor, the table size and the two counts. TableCorners places one table, DrawnTables bounds
 * how many are drawn, and ForEachTable walks them row by row. Both draw paths set Rotation to the
 * fixed field turn before walking, so the corners use it whatever Rotation held before.
 */
#include "plant/MPVFeldRep.h"

#include "common/StoredValues.h"
#include "graphics/MVirtualView.h"
#include "plant/PlantDrawing.h"
#include "platform/MCanvas.h"
#include "platform/MPdfEngine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

MPVFeldRep::MPVFeldRep(MBaseStructur* ownerList, double x, double y, int typeNum, int objId)
    : MBaseRep(ownerList)
{
    RepTyp = PVFeldRepTyp;
    SetObject(typeNum, objId);
    X = x;
    Y = y;
    Z = 0.0;
    XSize = 75.848;
    YSize = std::cos(std::numbers::pi / 6.0) * 143.564;
    ZSize = 10.0;
    PenColor = 255;        // red
    BrushColor = 16711680; // blue
    PenWidth = 1;
    PenStyle = 0;
}

MBaseRep* MPVFeldRep::Clone(MBaseStructur& target) const
{
    auto* copy = new MPVFeldRep(&target, X, Y, ObjectTypeNum, ObjektID);
    CopyColoursTo(*copy);
    return copy;
}

namespace {
// Missing keys give 2 rows and 8 columns, unlike the zero counts of a freshly constructed field.
constexpr std::array<Stored::Value<MPVFeldRep>, 2> StoredKeys = {{
    {"RowCount", &MPVFeldRep::RowCount, 2},
    {"ColCount", &MPVFeldRep::ColCount, 8},
}};
} // namespace

void MPVFeldRep::LoadFromRegistry(MKremontaRegistry& store, const QString& section)
{
    Stored::LoadValues(store, section, *this, StoredKeys);
}

void MPVFeldRep::SaveToRegistry(MKremontaRegistry& store, const QString& section)
{
    Stored::SaveValues(store, section, *this, StoredKeys);
}

void MPVFeldRep::ReadFromStream(QDataStream& stream)
{
    ReadStreamRecord(stream);
}

void MPVFeldRep::WriteToStream(QDataStream& stream) const
{
    WriteStreamRecord(stream);
}

std::array<QPointF, 4> MPVFeldRep::TableCorners(int row, int column) const
{
    // Rows are 2.9 table depths apart from start to start: with YSize 10, row 1 spans y 29 to 39
    // before the turn.
    const double y0 = row * YSize + row * 1.9 * YSize;
    const double y1 = y0 + YSize;
    // Columns are XSize plus one metre apart: with the default width 75.848, column 2 starts at
    // 153.696.
    const double x0 = column * XSize + column;
    const double x1 = x0 + XSize;
    const double c = std::cos(Rotation);
    const double s = std::sin(Rotation);
    // Turns the local point (u, v) by Rotation about the anchor (X, Y) with the usual rotation
    // matrix.
    auto place = [&](double u, double v) { return QPointF(X + c * u - s * v, Y + s * u + c * v); };
    return {place(x0, y0), place(x1, y0), place(x1, y1), place(x0, y1)};
}

long long MPVFeldRep::DrawnTables() const
{
    if (RowCount < 1 || ColCount < 1)
        return 0;
    // The product is formed in long long, so two large int counts cannot overflow before the cap
    // is applied.
    return std::min<long long>(static_cast<long long>(RowCount) * ColCount, MaxDrawnTables);
}

template <typename DrawTable>
void MPVFeldRep::ForEachTable(DrawTable drawTable) const
{
    // The countdown stops the walk at the cap even in the middle of a row, so the cap counts
    // tables, not rows.
    long long left = DrawnTables();
    for (int row = 0; row < RowCount && left > 0; ++row)
        for (int column = 0; column < ColCount && left > 0; ++column, --left)
            drawTable(TableCorners(row, column));
}

void MPVFeldRep::Draw(MVirtualView& view)
{
    // Set before the canvas check, so the field keeps its fixed turn even when nothing is drawn.
    Rotation = FieldRotation;
    if (!view.Canvas)
        return;
    MCanvas& canvas = *view.Canvas;
    ForEachTable([&](const std::array<QPointF, 4>& corners) {
        ApplyPenAndBrush(canvas);
        QVector<QPoint> polygon;
        for (const QPointF& corner : corners)
            polygon.append(ScreenPoint(view, corner.x(), corner.y()));
        canvas.Polygon(polygon);
        DrawCaption(canvas, view, X, Y, GetCaption());
    });
}

void MPVFeldRep::DrawPdf(const MVirtualView& view, MPdfEngine& pdf)
{
    Rotation = FieldRotation;
    ForEachTable([&](const std::array<QPointF, 4>& corners) {
        ApplyPenAndBrush(pdf);
        QList<QPointF> polygon;
        for (const QPointF& corner : corners)
            polygon.append(QPointF(ScreenPoint(view, corner.x(), corner.y())));
        pdf.Polygon(polygon);
        DrawPdfCaption(pdf, view, X, Y, GetCaption());
    });
}
