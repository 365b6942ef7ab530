#pragma once
// Stands in for a module frame that is not part of the program yet: it carries the module's
// frame ID, name and description, so the caption, the tool-bar button and the history behave as
// with the real frame, and its page tells the user that the module is being prepared. Each
// module replaces its placeholder in the frame factory when it is built.

#include "shell/TBaseFrame.h"

struct MPendingModule {
    int FrameId;
    const char* FrameName;   // caption: "Tavrino - <name>"
    const char* Description;
    const char* ModuleName;  // as on the tool bar and in the menu
    const char* Icon;        // the module's tool-bar icon, ":/icons/toolbar/<Icon>.svg"
};

class TModulePlaceholderFrame : public TBaseFrame {
    Q_OBJECT
public:
    TModulePlaceholderFrame(QWidget* owner, const MPendingModule& module);

    void InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory) override;

private:
    MPendingModule Module;
};
