// The module preview's size rule: smaller pixels per metre for larger modules.

#include "roofplan/ModulePreview.h"

#include <gtest/gtest.h>

namespace {
struct PreviewCase {
    double w;
    double h;
    QSize size;
};

class ModulePreview : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(ModulePreview, ScalesByTheLargerSide)
{
    EXPECT_EQ(ModulePreviewSize(GetParam().w, GetParam().h), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModulePreview,
                         ::testing::Values(PreviewCase{0.99, 1.48, {52, 78}},  // D 35
                                           PreviewCase{0.992, 1.64, {48, 79}}, // D 32
                                           PreviewCase{2.1, 1.0, {82, 39}},    // D 26
                                           PreviewCase{1.0, 2.3, {33, 76}},    // D 22
                                           PreviewCase{2.6, 1.0, {78, 30}},    // D 20
                                           PreviewCase{3.5, 1.0, {79, 22}},    // D 15, 22.5 to even
                                           PreviewCase{1.6, 1.6, {84, 84}}));  // limits are exclusive
} // namespace
