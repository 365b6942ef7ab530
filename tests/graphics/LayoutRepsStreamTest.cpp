// The model, background plane and scale bar stream the common 48-byte record and nothing else.

#include "graphics/MBackPlaneRep.h"
#include "graphics/MMasstabRep.h"
#include "graphics/MModelRep.h"

#include <QBuffer>
#include <QDataStream>
#include <QtEndian>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Label names the instantiation, and Create gives a fresh rep with no list.
struct StreamCase {
    const char* Label;
    std::function<std::unique_ptr<MBaseRep>()> Create;
};

class StreamRecord : public ::testing::TestWithParam<StreamCase> {};

TEST_P(StreamRecord, WritesAndReadsTheCommonRecordOnly)
{
    const auto source = GetParam().Create();
    source->X = 1.25;
    source->Y = -2.5;
    source->OffsetX = 3.0;
    source->OffsetY = 4.0;
    source->PenColor = 0x102030;
    source->AuxColor1 = 5;
    source->BrushColor = -6;
    source->AuxColor2 = 7;
    // Set to check that it is neither written nor read.
    source->XSize = 99.0; // not part of the record

    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream stream(&buffer);
        source->WriteToStream(stream);
    }
    ASSERT_EQ(bytes.size(), MBaseRep::StreamRecordSize);
    double x = 0.0;
    // The first eight bytes hold X as a little-endian double. memcpy turns the bits into a double
    // without aliasing.
    const quint64 xBits = qFromLittleEndian<quint64>(bytes.constData());
    std::memcpy(&x, &xBits, sizeof x);
    EXPECT_EQ(x, 1.25);
    // PenColor at offset 32 and BrushColor at offset 40 are read as little-endian 32-bit integers.
    // The value -6 checks that the sign survives.
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 32), 0x102030);
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 40), -6);

    const auto target = GetParam().Create();
    // Remembered so the test can show that the read leaves XSize untouched.
    const double sizeBefore = target->XSize;
    QDataStream in(bytes);
    target->ReadFromStream(in);
    EXPECT_EQ(target->X, 1.25);
    EXPECT_EQ(target->Y, -2.5);
    EXPECT_EQ(target->OffsetX, 3.0);
    EXPECT_EQ(target->OffsetY, 4.0);
    EXPECT_EQ(target->PenColor, 0x102030);
    EXPECT_EQ(target->AuxColor1, 5);
    EXPECT_EQ(target->BrushColor, -6);
    EXPECT_EQ(target->AuxColor2, 7);
    EXPECT_EQ(target->XSize, sizeBefore);
    // The read consumed all bytes of the record.
    EXPECT_TRUE(in.atEnd());
}

// The last argument names each test by its Label instead of an index.
INSTANTIATE_TEST_SUITE_P(
    LayoutReps, StreamRecord,
    ::testing::Values(
        StreamCase{"Model", [] { return std::make_unique<MModelRep>(nullptr, 0.0, 0.0, 0, 0); }},
        StreamCase{"BackPlane", [] { return std::make_unique<MBackPlaneRep>(nullptr, 0.0, 0.0, 0, 0, QString()); }},
        StreamCase{"Masstab", [] { return std::make_unique<MMasstabRep>(nullptr, 0.0, 0.0, 0, 0); }}),
    [](const auto& info) { return std::string(info.param.Label); });
} // namespace
