#pragma once
// Creates module frames on demand by frame ID, keeps them (hidden) until the program ends, shows
// one at a time in the main window's body panel, sets the window caption, and keeps the
// navigation history behind Back and Forward.

#include <QList>
#include <QString>

class QWidget;
class TBaseFrame;
class TInterfaceFrame;

class TBaseFrameFactory {
public:
    TBaseFrameFactory();
    virtual ~TBaseFrameFactory();
    TBaseFrameFactory(const TBaseFrameFactory&) = delete;
    TBaseFrameFactory& operator=(const TBaseFrameFactory&) = delete;

    // Start-up: empty history, creates the overview frame, then AfterFramesCreated on every frame.
    virtual void Init(QWidget* ownerForm, TInterfaceFrame* interfaceFrame);
    // Program end: BeforeDestroy and free every frame in creation order.
    virtual void Shutdown();
    // Creates and initialises the frame for an ID without showing it; nullptr for unknown IDs.
    virtual TBaseFrame* CreateFrame(int frameId) = 0;

    bool ShowFrame(int frameId);
    TBaseFrame* FindFrame(int frameId) const;
    TBaseFrame* FrameAt(int index) const { return Frames.value(index); }
    int FrameCount() const { return int(Frames.size()); }
    TBaseFrame* CurrentFrame() const { return Current; }
    void SetCurrentFrame(TBaseFrame* frame) { Current = frame; }

    void Back();
    void Forward();
    bool CanBack() const;
    bool CanForward() const;
    const QList<TBaseFrame*>& History() const { return HistoryList; }
    int HistoryPosition() const { return Position; }

    void RefreshAllFrames();
    TInterfaceFrame* InterfaceFrame() const { return Interface; }
    void SetCaption(const QString& name);

protected:
    // The panel module frames live in: the owner form's "PanelBody", or the form itself.
    QWidget* BodyPanel() const;
    // Appends a new frame to the list and initialises it; a failing InitFrame is swallowed and
    // the frame stays in the list.
    TBaseFrame* AdoptFrame(TBaseFrame* frame, int frameId);

private:
    // Shows the frame with the ID among those created and hides the others; false if none.
    bool ShowCreated(int frameId, bool push);
    void Activate(TBaseFrame* frame, bool push);
    void PushHistory(TBaseFrame* frame);

    QWidget* OwnerForm = nullptr;
    TInterfaceFrame* Interface = nullptr;
    QList<TBaseFrame*> Frames;
    TBaseFrame* Current = nullptr;
    QList<TBaseFrame*> HistoryList;
    int Position = 0;
};
