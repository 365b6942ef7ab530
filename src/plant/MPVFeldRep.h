#pragma once
// A field of module tables given only by its row and column counts: tables of XSize x YSize,
// one metre apart in a row and 1.9 table depths apart between rows, turned slightly. Only the
// model loader creates fields, from stored models.

#include "graphics/MBaseRep.h"

#include <QPointF>
#include <array>

class MPVFeldRep : public MBaseRep {
public:
    static constexpr int PVFeldRepTyp = 505;
    // The turn every field is drawn with (-4.41 degrees).
    static constexpr double FieldRotation = -0.07696902001294993;
    // More tables than this are not drawn: a stored count can be anything.
    static constexpr long long MaxDrawnTables = 100000;

    MPVFeldRep(MBaseStructur* ownerList, double x, double y, int typeNum, int objId);

    // Position, catalogue numbers and the four colours; the counts are not copied.
    MBaseRep* Clone(MBaseStructur& target) const override;
    void ComputeDepth(const MVirtualView*) override {}
    void LoadFromRegistry(MKremontaRegistry& store, const QString& section) override;
    void SaveToRegistry(MKremontaRegistry& store, const QString& section) override;
    void ReadFromStream(QDataStream& stream) override;
    void WriteToStream(QDataStream& stream) const override;
    // Every table as a filled polygon, each followed by the caption at the anchor.
    void Draw(MVirtualView& view) override;
    // The same figures on paper.
    void DrawPdf(const MVirtualView& view, MPdfEngine& pdf) override;

    // The four world corners of the table in row `row` and column `column`, turned by Rotation
    // about the anchor.
    std::array<QPointF, 4> TableCorners(int row, int column) const;
    // How many tables Draw draws: RowCount x ColCount, none for counts below 1, capped.
    long long DrawnTables() const;

    int RowCount = 0;
    int ColCount = 0;

private:
    template <typename DrawTable>
    void ForEachTable(DrawTable drawTable) const;
};
