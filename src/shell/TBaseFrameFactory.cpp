/*
 * Keeps the module frames in creation order, creates the overview at start-up, shows one frame at
 * a time, and records shown frames in a history that Back and Forward walk. Init must run before
 * ShowFrame, because new frames are parented to the body panel. Shutdown empties the list before
 * it destroys the frames.
 */
#include "shell/TBaseFrameFactory.h"

#include "platform/MDialogs.h"
#include "platform/MWaitCursor.h"
#include "shell/TBaseFrame.h"

#include <QApplication>
#include <QMainWindow>

namespace {
// Runs a frame's hook; an exception is swallowed so that start-up and shut-down go on.
template <typename Hook>
void Swallowing(Hook hook)
{
    try {
        hook();
    } catch (...) {
    }
}
} // namespace

TBaseFrameFactory::TBaseFrameFactory() = default;

TBaseFrameFactory::~TBaseFrameFactory()
{
    Shutdown();
}

void TBaseFrameFactory::Init(QWidget* ownerForm, TInterfaceFrame* interfaceFrame)
{
    HistoryList.clear();
    Position = 0;
    Current = nullptr;
    OwnerForm = ownerForm;
    Interface = interfaceFrame;
    {
        MWaitCursor hourglass;
        // Only the overview is created here; AfterFramesCreated then runs for every frame in the
        // list while the wait cursor is shown.
        CreateFrame(OverviewFrameId);
        for (TBaseFrame* frame : std::as_const(Frames))
            Swallowing([frame] { frame->AfterFramesCreated(); });
    }
    if (QWidget* body = BodyPanel())
        body->setVisible(true);
}

void TBaseFrameFactory::Shutdown()
{
    // Taking the list out first makes FindFrame return nullptr while frames are being destroyed,
    // and leaves nothing to do for the second Shutdown that the destructor calls.
    const QList<TBaseFrame*> frames = std::exchange(Frames, {});
    HistoryList.clear();
    Current = nullptr;
    for (TBaseFrame* frame : frames) {
        // A frame that fails to store its settings must not keep the others from storing theirs.
        try {
            frame->BeforeDestroy();
        } catch (const std::exception& error) {
            MDialogs::Instance().ShowMessage(QString::fromUtf8(error.what()), MDialogs::MessageKind::Error);
        } catch (...) {
        }
        delete frame;
    }
}

QWidget* TBaseFrameFactory::BodyPanel() const
{
    if (!OwnerForm)
        return nullptr;
    auto* body = OwnerForm->findChild<QWidget*>(QStringLiteral("PanelBody"));
    return body ? body : OwnerForm;
}

TBaseFrame* TBaseFrameFactory::AdoptFrame(TBaseFrame* frame, int frameId)
{
    Frames.append(frame);
    // The frame is in the list before InitFrame runs, so FindFrame already finds it during its own
    // initialisation.
    Swallowing([&] { frame->InitFrame(BodyPanel(), nullptr, frameId, this); });
    return frame;
}

TBaseFrame* TBaseFrameFactory::FindFrame(int frameId) const
{
    for (TBaseFrame* frame : Frames)
        if (frame->FrameId() == frameId)
            return frame;
    return nullptr;
}

bool TBaseFrameFactory::ShowFrame(int frameId)
{
    if (ShowCreated(frameId, true))
        return true;
    TBaseFrame* frame = CreateFrame(frameId);
    if (!frame)
        return false;
    Activate(frame, true);
    return true;
}

bool TBaseFrameFactory::ShowCreated(int frameId, bool push)
{
    bool shown = false;
    for (TBaseFrame* frame : std::as_const(Frames)) {
        // Only the first frame with the ID is shown; any later frame with the same ID is hidden
        // like the rest.
        if (frame->FrameId() == frameId && !shown) {
            Activate(frame, push);
            shown = true;
        } else {
            frame->hide();
        }
    }
    return shown;
}

void TBaseFrameFactory::Activate(TBaseFrame* frame, bool push)
{
    frame->show();
    frame->FrameActivated();
    SetCaption(frame->GetFrameName());
    if (push)
        PushHistory(frame);
}

// With history A B C D at position 0, the loop removes B and C to leave A D; then E is appended,
// giving A D E at position 2.
void TBaseFrameFactory::PushHistory(TBaseFrame* frame)
{
    // At most one entry after the current position survives.
    while (Position + 1 < HistoryList.size() - 1)
        HistoryList.removeAt(Position + 1);
    HistoryList.append(frame);
    Position = int(HistoryList.size()) - 1;
}

void TBaseFrameFactory::Back()
{
    if (Position > 0) {
        --Position;
        // Back and Forward show an existing frame without pushing it, so the history keeps its
        // entries.
        ShowCreated(HistoryList[Position]->FrameId(), false);
    }
}

void TBaseFrameFactory::Forward()
{
    if (Position < HistoryList.size() - 1) {
        ++Position;
        ShowCreated(HistoryList[Position]->FrameId(), false);
    }
}

bool TBaseFrameFactory::CanBack() const
{
    return Position > 0 && HistoryList.size() > 1;
}

bool TBaseFrameFactory::CanForward() const
{
    return Position < HistoryList.size() - 1 && HistoryList.size() > 1;
}

void TBaseFrameFactory::RefreshAllFrames()
{
    for (TBaseFrame* frame : std::as_const(Frames))
        frame->RefreshView();
}

void TBaseFrameFactory::SetCaption(const QString& name)
{
    // The caption is set only when the owner is a main window; any other owner widget keeps its
    // title.
    if (qobject_cast<QMainWindow*>(OwnerForm))
        OwnerForm->setWindowTitle(QStringLiteral("Tavrino - ") + name);
}
