/*
 * Checks the conversion between the integer colour form, red + 256 × green + 65536 × blue, and
 * QColor in both directions. Example: 100 + 180 × 256 + 100 × 65536 = 6599780. Bits above the
 * three colour bytes are ignored except for system colour codes, which resolve to the system's
 * colour, and QColor's alpha is dropped when converting back.
 */
#include "common/Colors.h"

#include <gtest/gtest.h>

TEST(Colors, IntegerIsRedPlus256GreenPlus65536Blue)
{
    struct Case {
        int colour;
        QColor qcolor;
    };
    const Case cases[] = {
        {0, QColor(0, 0, 0)},
        {255, QColor(255, 0, 0)},
        {65280, QColor(0, 255, 0)},
        {16711680, QColor(0, 0, 255)},
        {6599780, QColor(100, 180, 100)},
        {16777215, QColor(255, 255, 255)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorToQColor(c.colour), c.qcolor) << c.colour;
        EXPECT_EQ(QColorToColor(c.qcolor), c.colour) << c.colour;
    }
}

TEST(Colors, OtherTopBytesAndAlphaAreIgnoredSystemColoursResolve)
{
    EXPECT_EQ(ColorToQColor(0x01FF0000), QColor(0, 0, 255));
    // 0xFF00000F is the system's button face colour, not blue-black.
    EXPECT_EQ(ColorToQColor(int(0xFF00000Fu)), QColor(240, 240, 240));
    EXPECT_EQ(QColorToColor(QColor(1, 2, 3, 4)), 1 + 256 * 2 + 65536 * 3);
    EXPECT_EQ(QColorToColor(QColor::fromHsv(0, 255, 255)), 255) << "other colour models convert";
}
