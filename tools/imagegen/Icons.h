#pragma once
// Icons as SVG in one flat style: the main window's tool-bar icons (48 x 48), the program
// icon and the house symbols of the image library.

#include <QString>
#include <vector>

struct NamedSvg {
    QString FileName; // without folder
    QString Svg;
};

std::vector<NamedSvg> ToolBarIcons();
QString ProgramIconSvg();
// Tags 4300 .. 4340; empty for other Tags.
QString HouseSymbolSvg(int tag);
