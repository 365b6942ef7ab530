#pragma once
// The contract of every module frame: identity (frame ID, name, description), the three
// inherited panels, the life-cycle hooks the factory calls, the edit and print commands with
// their enabling queries, and the ways a frame reaches the shared resources and other frames.

#include "shell/FrameIds.h"

#include <QFrame>
#include <QString>

class TBaseFrameFactory;
class TInterfaceFrame;

class TBaseFrame : public QFrame {
    Q_OBJECT
public:
    explicit TBaseFrame(QWidget* owner = nullptr);
    ~TBaseFrame() override;

    // Life cycle. Overrides of InitFrame call the base first.
    virtual void InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory);
    virtual void AfterFramesCreated() {}
    virtual void BeforeDestroy() {}
    virtual void FrameActivated();
    virtual void FrameResized() {}
    virtual void SelectionChanged();

    // Edit and print commands of the main window, with their enabling queries.
    virtual void Print() {}
    virtual void Copy() {}
    virtual void Paste() {}
    virtual void Cut() {}
    virtual bool CanPrint() { return false; }
    virtual bool CanCopy() { return false; }
    virtual bool CanPaste() { return false; }
    virtual bool CanCut() { return false; }

    virtual void SetFilename(const QString& fileName);
    virtual void PdfDump();
    virtual QString GetFrameName() { return Name; }
    virtual void RefreshView() {}
    virtual QString GetHelpText() { return QStringLiteral("Kein Hilfstext verfügbar"); }
    virtual int Related1() { return 0; }
    virtual int Related2() { return 0; }

    int FrameId() const { return Id; }
    const QString& FrameName() const { return Name; }
    const QString& FrameDescription() const { return Description; }
    TBaseFrame* OwnerFrame() const { return Owner; }
    TBaseFrameFactory* Factory() const { return FrameFactory; }
    TInterfaceFrame* InterfaceFrame() const;
    QString MainConnectionString() const;
    QString HelpConnectionString() const;
    TBaseFrame* FindFrame(int frameId) const;
    int ChooseColor(int initialColor) const;
    void ApplyFrameColours();

    QFrame* PanelMain() const { return Main; }
    QFrame* PanelLeft() const { return Left; }
    QFrame* PanelFrameTop() const { return FrameTop; }

protected:
    void SetFrameName(const QString& name) { Name = name; }
    void SetFrameDescription(const QString& description) { Description = description; }
    // For pages without a side panel: PanelLeft and PanelFrameTop hidden, PanelMain fills the frame.
    void ShowPanelMainOnly();
    void resizeEvent(QResizeEvent* event) override;
    // The OnResize handler; frames with their own layout rule override it and call the base.
    virtual void FrameResize();

private:
    QFrame* Main;
    QFrame* Left;
    QFrame* FrameTop;
    int Id = 0;
    QString Name;
    QString Description;
    TBaseFrame* Owner = nullptr;
    TBaseFrameFactory* FrameFactory = nullptr;
};

// Colours are red + 256 * green + 65536 * blue; sets the panel's background.
void SetPanelColor(QWidget* panel, int colour);
