#pragma once
// The base of the property frames that the properties dialog hosts for one representation: it
// remembers the representation it edits and makes itself that representation's DialogFrame.
// Subclasses fill their controls in InitForRep (after the base) and write the edited values
// back in ApplyChanges, which the dialog calls when the user confirms.

#include "shell/TBaseFrame.h"

class MBaseRep;
class QLabel;

class TBaseRepDialogFrame : public TBaseFrame {
    Q_OBJECT
public:
    explicit TBaseRepDialogFrame(QWidget* owner = nullptr);
    // The representation no longer points to a frame that is gone.
    ~TBaseRepDialogFrame() override;

    // InitFrame on `parent`, then binds the frame to `rep` (representations pass the frame ID
    // PropertyFrameId), names it and lets PanelMain fill it without the status panel.
    virtual void InitForRep(QWidget* parent, TBaseFrame* ownerFrame, MBaseRep* rep, int frameId,
                            TBaseFrameFactory* factory);
    // Writes the edited values into Rep; nothing in the base.
    virtual void ApplyChanges() {}

    MBaseRep* GetRep() const { return Rep; }

protected:
    MBaseRep* Rep = nullptr;

private:
    QLabel* StatusLabel = nullptr;
};

// What a representation's CreateDialogFrame does: a property frame of type Frame created on
// `parent` (which owns it) and bound to `rep` with PropertyFrameId, so rep->DialogFrame is it.
template <class Frame>
Frame* CreateRepDialogFrame(QWidget* parent, TBaseFrame* ownerFrame, MBaseRep* rep, TBaseFrameFactory* factory)
{
    auto* frame = new Frame(parent);
    frame->InitForRep(parent, ownerFrame, rep, PropertyFrameId, factory);
    return frame;
}
