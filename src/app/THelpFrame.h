#pragma once
// Frame 3050: the help page, a short guide through the program's modules.

#include "shell/TBaseFrame.h"

class THelpFrame : public TBaseFrame {
    Q_OBJECT
public:
    explicit THelpFrame(QWidget* owner);

    void InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory) override;
};
