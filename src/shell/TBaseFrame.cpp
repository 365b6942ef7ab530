/*
 * Implements the base module frame. The constructor builds three coloured panels and keeps the
 * frame hidden. InitFrame attaches the frame to its parent, owner and factory, then recolours the
 * panels. The helpers reach shared resources and other frames only through the factory, and return
 * empty values when there is none.
 */
#include "shell/TBaseFrame.h"

#include "common/Colors.h"
#include "common/Format.h"
#include "platform/MAlignLayout.h"
#include "platform/MDialogs.h"
#include "resources/TInterfaceFrame.h"
#include "shell/TBaseFrameFactory.h"

namespace {
// Panels fill their background from the palette, so the colour set by SetPanelColor shows.
QFrame* CreatePanel(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(geometry);
    panel->setAutoFillBackground(true);
    return panel;
}
} // namespace

// Auto-fill is set here too, so the colour also shows on panels that CreatePanel did not make,
// such as the note panel.
void SetPanelColor(QWidget* panel, int colour)
{
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, ColorToQColor(colour));
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
}

TBaseFrame::TBaseFrame(QWidget* owner)
    : QFrame(owner)
{
    setObjectName(QStringLiteral("BaseFrame"));
    resize(741, 585);
    Main = CreatePanel(this, "PanelMain", QRect(193, 56, 545, 529));
    Left = CreatePanel(this, "PanelLeft", QRect(0, 0, 129, 585));
    FrameTop = CreatePanel(this, "PanelFrameTop", QRect(312, 24, 185, 41));
    SetPanelColor(Main, 15259082);
    SetPanelColor(Left, 13215892);
    MAlignLayout::SetAlign(Left, MAlign::Left);
    // Frames start hidden; the factory shows one at a time.
    hide();
}

TBaseFrame::~TBaseFrame() = default;

void TBaseFrame::InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory)
{
    // Qt's setParent hides the widget, so it is called only when the parent really changes.
    if (parent != parentWidget())
        setParent(parent);
    Owner = ownerFrame;
    FrameFactory = factory;
    Id = frameId;
    // The colours are applied after FrameFactory is set, because ApplyFrameColours needs the
    // factory's interface frame and returns without it.
    ApplyFrameColours();
    MAlignLayout::SetAlign(this, MAlign::Client);
}

void TBaseFrame::ShowPanelMainOnly()
{
    Left->hide();
    FrameTop->hide();
    MAlignLayout::SetAlign(Main, MAlign::Client);
}

void TBaseFrame::FrameActivated()
{
    if (FrameFactory)
        FrameFactory->SetCurrentFrame(this);
}

// Passes the selection change up the owner chain; a frame without an owner stops it.
void TBaseFrame::SelectionChanged()
{
    if (Owner)
        Owner->SelectionChanged();
}

void TBaseFrame::SetFilename(const QString& fileName)
{
    MDialogs::Instance().ShowMessage(
        Format(QStringLiteral("Kein SetFilename(%s) für Frame: ID:%d Name:%s implementiert"),
               {fileName, Id, Name}));
}

void TBaseFrame::PdfDump()
{
    MDialogs::Instance().ShowMessage(
        Format(QStringLiteral("Kein PDF-Dump für Frame: ID:%d Name:%s implementiert"), {Id, Name}));
}

TInterfaceFrame* TBaseFrame::InterfaceFrame() const
{
    return FrameFactory ? FrameFactory->InterfaceFrame() : nullptr;
}

QString TBaseFrame::MainConnectionString() const
{
    return InterfaceFrame() ? InterfaceFrame()->MainConnectionString() : QString();
}

QString TBaseFrame::HelpConnectionString() const
{
    return InterfaceFrame() ? InterfaceFrame()->HelpConnectionString() : QString();
}

TBaseFrame* TBaseFrame::FindFrame(int frameId) const
{
    return FrameFactory ? FrameFactory->FindFrame(frameId) : nullptr;
}

// Without an interface frame, the initial colour is returned unchanged.
int TBaseFrame::ChooseColor(int initialColor) const
{
    return InterfaceFrame() ? InterfaceFrame()->ChooseColor(initialColor) : initialColor;
}

void TBaseFrame::ApplyFrameColours()
{
    if (!InterfaceFrame())
        return;
    SetPanelColor(Main, TInterfaceFrame::Color1());
    SetPanelColor(Left, TInterfaceFrame::Color2());
    SetPanelColor(FrameTop, TInterfaceFrame::Color3());
}

void TBaseFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Every resize reaches FrameResized through FrameResize, so a subclass can override either the
    // resize rule or just the hook.
    FrameResize();
}

void TBaseFrame::FrameResize()
{
    FrameResized();
}
