#pragma once
// The start page's group banners: a translucent band with the group's name, readable on every
// library background.

#include <QImage>
#include <QString>

QImage PaintBanner(const QString& title, int width, int height);
