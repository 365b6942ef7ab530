#pragma once
// A representation: one drawable, selectable, persistable element of a graphic model (roof
// area, module, group, background picture, scale bar, 3D face, sub-model). Every representation
// is an axis-aligned box in world coordinates (anchor X, Y, Z and three sizes) with a drawing
// style and a type code RepTyp. Concrete classes override the virtual operations.
//
// Ownership: the constructor appends the representation to its owner list. An MStructur frees
// its items; plain MBaseStructur lists (selections, temporary lists) never do. A representation
// remembers every list it is in and leaves them all when it is freed, and a list that is
// destroyed forgets its items, so no list is ever left holding a freed representation.

#include <QString>
#include <vector>

class MBaseObj;
class MBaseStructur;
class MCanvas;
class MKremontaRegistry;
class MObjTypeManager;
class MPdfEngine;
class MVirtualView;
class QDataStream;
class QWidget;
class TBaseFrame;
class TBaseFrameFactory;

enum class MPenStyle;

class MBaseRep {
public:
    // Stores OwnerList and appends itself to it (when it is not null); everything else starts
    // at 0, empty or none. Concrete constructors set RepTyp and call SetObject.
    explicit MBaseRep(MBaseStructur* ownerList);
    // Leaves every list the representation is still in.
    virtual ~MBaseRep();
    MBaseRep(const MBaseRep&) = delete;
    MBaseRep& operator=(const MBaseRep&) = delete;

    // --- Virtual operations, in the system's order.
    // A copy of this representation created in `target`.
    virtual MBaseRep* Clone(MBaseStructur& target) const = 0;
    // The property frame of this class created on `parent` and stored in DialogFrame; the base
    // has none and returns nullptr. The frame belongs to its parent widget.
    virtual TBaseFrame* CreateDialogFrame(QWidget* parent, TBaseFrame* ownerFrame, TBaseFrameFactory* factory);
    // Depth along the viewing direction for painter's ordering; 0.0 unless a 3D class computed one.
    virtual double GetDepth() const { return 0.0; }
    // Computes the depth along the view's viewing direction; a null view computes nothing.
    virtual void ComputeDepth(const MVirtualView* view) = 0;
    // The class's own keys in `section` (the common keys: LoadBaseFromRegistry).
    virtual void LoadFromRegistry(MKremontaRegistry& store, const QString& section) = 0;
    virtual void SaveToRegistry(MKremontaRegistry& store, const QString& section) = 0;
    // Every class reads and writes the common 48-byte record (ReadStreamRecord, WriteStreamRecord).
    virtual void ReadFromStream(QDataStream& stream) = 0;
    virtual void WriteToStream(QDataStream& stream) const = 0;
    // Draws on the PDF engine's page with the view's transform (millimetres).
    virtual void DrawPdf(const MVirtualView& view, MPdfEngine& pdf) = 0;
    // Draws on view.Canvas; nothing when the view has no canvas.
    virtual void Draw(MVirtualView& view) = 0;
    // Fills the projected top face of the box (3D previews override it).
    virtual void Draw3D(MVirtualView& view);
    // Outline of the box displaced by (dx, dy), while dragging; the pen mode is the caller's.
    virtual void DrawMoveOutline(MVirtualView& view, double dx, double dy);
    virtual void MoveBy(double dx, double dy);
    // Strictly inside the box, after subtracting OffsetX/OffsetY from the probe (borders are out).
    virtual bool ContainsPoint(double x, double y) const;
    // The box lies strictly inside the rectangle of the two corners, in any corner order.
    virtual bool IsInsideRect(double x1, double y1, double x2, double y2) const;

    // --- Common operations.
    // The keys every representation stores: "RepTyp", "RepID", "XPos", "YPos", "ZPos", "XSize",
    // "YSize", "ZSize", "ObjectTypeNum", "ObjektID", "Name1", "Name2". A failing write ends the
    // save silently; the values written so far stay.
    void LoadBaseFromRegistry(MKremontaRegistry& store, const QString& section);
    void SaveBaseToRegistry(MKremontaRegistry& store, const QString& section) const;

    // The 48-byte record little-endian: X, Y, OffsetX, OffsetY (doubles), PenColor, AuxColor1,
    // BrushColor, AuxColor2 (32-bit integers). Both set the stream to little-endian with 8-byte
    // doubles. A record that cannot be read completely changes no field.
    static constexpr int StreamRecordSize = 48;
    void WriteStreamRecord(QDataStream& stream) const;
    void ReadStreamRecord(QDataStream& stream);

    // Stores the catalogue numbers and looks the object up in the owner list's type manager;
    // returns it (nullptr when there is no manager or no such object).
    MBaseObj* SetObject(int typeNum, int objId);
    // The four colours every Clone carries over.
    void CopyColoursTo(MBaseRep& copy) const;
    MObjTypeManager* GetTypeManager() const;
    // The base caption is empty.
    virtual QString GetCaption() const { return QString(); }

    // Drawing helpers for concrete classes: the pen (PenColor, PenWidth, PenStyle) and a solid
    // brush in BrushColor, on the canvas or the PDF engine.
    void ApplyPenAndBrush(MCanvas& canvas) const;
    void ApplyPenAndBrush(MPdfEngine& pdf) const;
    // PenStyle as a canvas pen style; values outside the known styles draw solid.
    MPenStyle GetPenStyle() const;


    MBaseStructur* OwnerList = nullptr;  // the list it was created in; not owned (null once that list is gone)
    TBaseFrame* DialogFrame = nullptr;   // property frame, owned by its parent widget
    MBaseObj* CatalogueObject = nullptr; // found for (ObjectTypeNum, ObjektID)
    int ObjectTypeNum = 0;
    int ObjektID = 0;
    double X = 0.0;          // anchor: the lower-left corner of the 2D box
    double Y = 0.0;
    double Z = 0.0;
    double Rotation = 0.0;   // radians, about the class's rotation centre
    double OffsetX = 0.0;    // subtracted from probe points before hit tests
    double OffsetY = 0.0;
    double XSize = 0.0;
    double YSize = 0.0;
    double ZSize = 0.0;
    int RepID = 0;
    int RepTyp = 0;
    int Layer = 0;           // drawing layer, see MBaseStructur::DrawAll
    QString Name1;
    QString Name2;
    int PenColor = 0;
    int AuxColor1 = 0;
    int BrushColor = 0;
    int AuxColor2 = 0;
    int PenWidth = 0;
    unsigned char PenStyle = 0; // 0 solid, 1 dash, 2 dot, ... as the canvas pen

private:
    friend class MBaseStructur;
    // Every list that holds this representation, once per entry.
    std::vector<MBaseStructur*> Memberships;
};
