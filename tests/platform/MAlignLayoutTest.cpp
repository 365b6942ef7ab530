/*
 * Tests MAlignLayout, which docks a parent's children by the alignment set with SetAlign. Top and
 * bottom strips are placed first at full width, then left and right in the height that remains,
 * then the client child in what is left. Unaligned children, hidden ones and ones reset to None
 * take no part.
 */
#include "platform/MAlignLayout.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
QWidget* Child(QWidget* parent, int width, int height)
{
    auto* child = new QWidget(parent);
    child->resize(width, height);
    return child;
}
} // namespace

TEST(MAlignLayout, DocksTopBottomLeftRightThenClientInThatOrder)
{
    QWidget parent;
    parent.resize(400, 300);
    QWidget* client = Child(&parent, 10, 10);
    QWidget* left = Child(&parent, 100, 10);
    QWidget* top = Child(&parent, 10, 50);
    QWidget* bottom = Child(&parent, 10, 30);
    QWidget* right = Child(&parent, 60, 10);
    QWidget* free = Child(&parent, 20, 20);
    free->move(5, 7);
    // Aligned in a mixed order: the docking order still puts top/bottom before the sides.
    MAlignLayout::SetAlign(client, MAlign::Client);
    MAlignLayout::SetAlign(left, MAlign::Left);
    MAlignLayout::SetAlign(top, MAlign::Top);
    MAlignLayout::SetAlign(bottom, MAlign::Bottom);
    MAlignLayout::SetAlign(right, MAlign::Right);
    parent.show();
    parent.layout()->activate();

    EXPECT_EQ(top->geometry(), QRect(0, 0, 400, 50));
    EXPECT_EQ(bottom->geometry(), QRect(0, 270, 400, 30));
    // The sides get the height left between the strips, 300 - 50 - 30 = 220, and the client is 400
    // - 100 - 60 = 240 wide.
    EXPECT_EQ(left->geometry(), QRect(0, 50, 100, 220));
    EXPECT_EQ(right->geometry(), QRect(340, 50, 60, 220));
    EXPECT_EQ(client->geometry(), QRect(100, 50, 240, 220));
    EXPECT_EQ(free->geometry(), QRect(5, 7, 20, 20)) << "unaligned children keep their place";
    EXPECT_EQ(MAlignLayout::AlignOf(left), MAlign::Left);
    EXPECT_EQ(MAlignLayout::AlignOf(free), MAlign::None);

    left->hide();
    parent.layout()->activate();
    EXPECT_EQ(client->geometry(), QRect(0, 50, 340, 220)) << "hidden children take no room";

    MAlignLayout::SetAlign(top, MAlign::None);
    parent.layout()->activate();
    EXPECT_EQ(MAlignLayout::AlignOf(top), MAlign::None);
    // Once top is undocked nothing sits above the client, so it starts at y 0.
    EXPECT_EQ(client->geometry().top(), 0);
}
