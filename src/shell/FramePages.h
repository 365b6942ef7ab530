#pragma once
// The page control of a module frame: it fills the frame's main panel (the side and top panels
// are hidden), and its pages carry object names and tab captions.

#include <QString>

class QTabWidget;
class QWidget;
class TBaseFrame;

QTabWidget* NewFramePageControl(TBaseFrame& frame, const char* name);
// Adds `page` as the next page and returns it.
QWidget* AddFramePage(QTabWidget* pages, QWidget* page, const char* name, const QString& caption);
