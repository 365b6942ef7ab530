/*
 * Builds the chooser as a fixed grid of picture cells, each with a hidden frame beneath it, and
 * fills pictures, Tags and hints from the interface frame's image library each time the dialog is
 * shown. ImageClick, SetSelectedTag and UpdateHighlight keep SelectedTag and the visible frame in
 * step. Without SetInterfaceFrame before showing, no cell gets a picture; every close that passes
 * through done stores the dialog position.
 */
#include "graphics/TBackgroundDlg.h"

#include "common/DialogPosition.h"
#include "platform/MAlignLayout.h"
#include "platform/MImageControl.h"
#include "resources/TInterfaceFrame.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <iterator>

namespace {
const QString Section = QStringLiteral("DlgBackground");

// Grid of the twelve cells: three columns of four rows, a marker frame per cell with the
// picture inside it.
constexpr int Columns = 3;
// Twelve cells over three columns give four rows; the fixed window height depends on it.
constexpr int Rows = TBackgroundDlg::ImageCount / Columns;
constexpr QSize MarkerSize(128, 96);
constexpr QSize PictureSize(120, 90);
// Marker minus picture leaves 8 x 6 pixels, so this inset centres the picture and the frame shows
// in the rim around it, the picture being created later and lying above the marker.
constexpr QPoint PictureInset(4, 3);
constexpr int Gap = 12;
constexpr int BottomPanelHeight = 46;

QPoint MarkerPosition(int index)
{
    // Row-major: index 4 sits in column 1, row 1, at (12 + 140, 12 + 108) = (152, 120).
    return QPoint(Gap + (index % Columns) * (MarkerSize.width() + Gap),
                  Gap + (index / Columns) * (MarkerSize.height() + Gap));
}

// The selection marker around a picture: a teal rectangle with a pen four pixels wide.
class SelectionMarker : public QWidget {
public:
    explicit SelectionMarker(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(QColor(0, 128, 128), 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // Inset by half the pen width, so the four-pixel stroke runs from the widget edge inwards
        // instead of being clipped.
        painter.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
    }
};

using ClickHandler = void (TBackgroundDlg::*)();
constexpr ClickHandler ClickHandlers[] = {
    &TBackgroundDlg::Image1Click, &TBackgroundDlg::Image2Click,  &TBackgroundDlg::Image3Click,
    &TBackgroundDlg::Image4Click, &TBackgroundDlg::Image5Click,  &TBackgroundDlg::Image6Click,
    &TBackgroundDlg::Image7Click, &TBackgroundDlg::Image8Click,  &TBackgroundDlg::Image9Click,
    &TBackgroundDlg::Image10Click, &TBackgroundDlg::Image11Click};
// The loop that connects clicks walks this array, so only the first eleven cells get click and
// double-click connections.
static_assert(std::size(ClickHandlers) == TBackgroundDlg::BackgroundTags.size());
} // namespace

TBackgroundDlg::TBackgroundDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("BackgroundDlg"));
    setWindowTitle(QStringLiteral("Hintergrund auswählen"));
    const int gridWidth = Gap + Columns * (MarkerSize.width() + Gap);
    const int gridHeight = Gap + Rows * (MarkerSize.height() + Gap);
    // Three columns of 128 plus four gaps of 12 give 432; four rows of 96 plus five gaps give 444,
    // plus 46 for the buttons: 432 x 490.
    setFixedSize(gridWidth, gridHeight + BottomPanelHeight);

    auto* panelMain = new QFrame(this);
    panelMain->setObjectName(QStringLiteral("PanelMain"));
    auto* panelBottom = new QFrame(this);
    panelBottom->setObjectName(QStringLiteral("PanelBottom"));
    panelBottom->setFixedHeight(BottomPanelHeight);
    panelBottom->setFrameShape(QFrame::StyledPanel);
    MAlignLayout::SetAlign(panelBottom, MAlign::Bottom);
    MAlignLayout::SetAlign(panelMain, MAlign::Client);

    // An empty cell shows as a quiet grey slot rather than a hole in the grid.
    QPalette slot = palette();
    slot.setColor(QPalette::Window, QColor(221, 227, 230));
    for (int i = 0; i < ImageCount; ++i) {
        const QString number = QString::number(i + 1);
        auto* marker = new SelectionMarker(panelMain);
        marker->setObjectName(QStringLiteral("Shape") + number);
        marker->setGeometry(QRect(MarkerPosition(i), MarkerSize));
        marker->hide();
        Shapes[i] = marker;

        auto* image = new MImageControl(panelMain);
        image->setObjectName(QStringLiteral("Image") + number);
        image->setGeometry(QRect(MarkerPosition(i) + PictureInset, PictureSize));
        image->SetStretch(true);
        image->setCursor(Qt::PointingHandCursor);
        image->setPalette(slot);
        image->setAutoFillBackground(true);
        Images[i] = image;
    }
    for (std::size_t i = 0; i < std::size(ClickHandlers); ++i) {
        connect(Images[i], &MImageControl::Clicked, this, ClickHandlers[i]);
        // A double click picks the picture and closes the dialog, as users expect of choosers.
        connect(Images[i], &MImageControl::DoubleClicked, this, [this, i] {
            // ImageClick runs first, so by the time accept closes the dialog SelectedTag already
            // holds this cell's Tag; an empty cell neither selects nor closes.
            ImageClick(int(i) + 1);
            if (Images[i]->Tag() != 0)
                accept();
        });
    }

    OkButton = new QPushButton(QStringLiteral("OK"), panelBottom);
    OkButton->setObjectName(QStringLiteral("BitBtnOK"));
    OkButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Abbrechen"), panelBottom);
    CancelButton->setObjectName(QStringLiteral("BitBtnCancel"));
    for (QPushButton* button : {OkButton, CancelButton})
        button->setMinimumWidth(96);
    auto* buttons = new QHBoxLayout(panelBottom);
    buttons->setContentsMargins(Gap, 0, Gap, 0);
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Runs last, after all widgets exist, and sets SelectedTag to 3110; a caller's SetSelectedTag
    // must come after construction.
    FormCreate();
}

TBackgroundDlg::~TBackgroundDlg() = default;

void TBackgroundDlg::FormCreate()
{
    InterfaceFrame = nullptr;
    SelectedTag = 3110;
    RestoreDialogPosition(*this, Section, 320, 240);
}

void TBackgroundDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The base class runs first; pictures are then reloaded on every show, so a changed interface
    // frame is picked up.
    FormShow();
}

void TBackgroundDlg::FormShow()
{
    if (InterfaceFrame) {
        for (std::size_t i = 0; i < BackgroundTags.size(); ++i) {
            const MImageEntry* entry = InterfaceFrame->FindImage(BackgroundTags[i]);
            if (!entry)
                continue;
            Images[i]->SetPicture(entry->Picture);
            Images[i]->SetTag(entry->Tag);
            Images[i]->SetHint(entry->ShortHint());
            Images[i]->SetShowHint(true);
        }
    }
    UpdateHighlight();
}

void TBackgroundDlg::SetSelectedTag(int tag)
{
    SelectedTag = tag;
    // No check against the cells: a Tag shown in no cell is stored but marks nothing.
    UpdateHighlight();
}

void TBackgroundDlg::ImageClick(int n)
{
    // A cell without a picture carries Tag 0 and cannot be chosen: taking it would store a
    // background that does not exist and mark every empty cell at once.
    const int tag = Image(n)->Tag();
    if (tag == 0)
        return;
    SelectedTag = tag;
    UpdateHighlight();
}

void TBackgroundDlg::UpdateHighlight()
{
    for (int i = 0; i < ImageCount; ++i)
        Shapes[i]->setVisible(Images[i]->Tag() != 0 && Images[i]->Tag() == SelectedTag);
}

void TBackgroundDlg::done(int result)
{
    // accept and reject both end in done, so the position is stored whichever button closes the
    // dialog.
    FormClose();
    QDialog::done(result);
}

void TBackgroundDlg::FormClose()
{
    StoreDialogPosition(*this, Section);
}
