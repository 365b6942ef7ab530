/*
 * Builds the about dialog from widgets at fixed positions: a product picture on the left, a
 * coloured panel with name, version label and a read-only note, and below them link rows, licence
 * notes and an OK button. A file-static pointer records the last constructed instance for
 * Instance, and the destructor clears it only if it still points at that dialog. The product
 * picture can be replaced by a library image at once through SetInterfaceFrame, or later:
 * SetInterfaceFrameForShow stores the library and showEvent applies it. Mouse moves switch the
 * picture between stretched (over the dialog) and natural size (over the picture).
 */
#include "app/TInfoDialog1.h"

#include "common/Bitmaps.h"
#include "common/Colors.h"
#include "common/CommonFunctions.h"
#include "platform/MImageControl.h"
#include "resources/PicturePrefetch.h"
#include "resources/TInterfaceFrame.h"
#include "resources/TavrinoResources.h"
#include "shell/TBaseFrame.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Set at the end of the constructor; a second dialog would overwrite it, and the first one's
// destructor would then leave it untouched.
TInfoDialog1* liveInstance = nullptr;
const QString ProgramIconResource = QStringLiteral(":/icons/tavrino.svg");
const QString MobileAppResource = QStringLiteral(":/icons/toolbar/mobileapp.svg");

constexpr int DialogColour = 15527137;
constexpr int PanelColour = 12114648;
constexpr int MemoColour = 15328214;
constexpr int ProductColour = 10113831;
constexpr int ProductPictureTag = 1160;

const QString ProductSite = QString::fromLatin1(WebAddresses::ProductSite);
const QString MakerHomePage = QString::fromLatin1(WebAddresses::MakerHomePage);
const QString MakerMail = QString::fromLatin1(WebAddresses::MakerMail);
const QString MobileAppPage = QString::fromLatin1(WebAddresses::MobileAppPage);

// The address as people read it: without scheme and trailing slash.
QString Readable(QString address)
{
    // Each prefix is tried in turn and removed from the front if present, so a mail address loses
    // its mailto: scheme; a trailing slash is chopped only once, so two trailing slashes leave
    // one.
    for (const char* prefix : {"https://", "http://", "mailto:"})
        if (address.startsWith(QLatin1String(prefix)))
            address.remove(0, int(qstrlen(prefix)));
    if (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

// A flat link button that opens `address`.
QPushButton* CreateLinkButton(QWidget* parent, const char* name, const QString& caption,
                              const QString& address, const QString& hint)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setFlat(true);
    // Without auto-default, a focused link button does not take over Enter, so the OK button stays
    // the dialog's default.
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { color: #1f4f96; text-align: left; border: none; padding: 1px 2px; }"
                                         "QPushButton:hover { text-decoration: underline; }"));
    // The parent is both owner and connection context; the address is captured by value, so the
    // lambda keeps its own string after the caller's copy is gone.
    QObject::connect(button, &QPushButton::clicked, parent, [parent, address] { OpenUrl(address, parent); });
    return button;
}

QLabel* CreateSmallLabel(QWidget* parent, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    // Scales the inherited font rather than setting a size, so the note is 85 % of whatever the
    // style gives, e.g. 10 pt becomes 8.5 pt.
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #4a5a5a;"));
    label->setGeometry(geometry);
    return label;
}
} // namespace

TInfoDialog1::TInfoDialog1(QWidget* parent, TInterfaceFrame* interfaceFrame)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("InfoDialog1"));
    setWindowTitle(QStringLiteral("Info über Tavrino"));
    setFixedSize(658, 386);
    SetPanelColor(this, DialogColour);
    setMouseTracking(true);
    InitTavrinoResources();

    Picture = new MImageControl(this);
    Picture->setObjectName(QStringLiteral("ImageDarstellung"));
    Picture->setGeometry(16, 16, 356, 244);
    Picture->setCursor(Qt::PointingHandCursor);
    Picture->SetHint(QStringLiteral("Tavrino"));
    Picture->SetShowHint(true);
    Picture->setMouseTracking(true);
    Picture->installEventFilter(this);
    // The program icon is set first from the prefetched pictures; SetInterfaceFrame below replaces
    // it only when the library has an entry with the picture tag.
    Picture->SetPicture(PicturePrefetch::Picture(ProgramIconResource));
    // Stretched is the resting state; the event filter and mouseMoveEvent switch between the two
    // views.
    ShowPictureStretched(true);
    connect(Picture, &MImageControl::Clicked, this, [this] { OpenUrl(ProductSite, this); });
    // For the main window's dialog the argument is null, so nothing changes here and the library
    // picture arrives later through SetInterfaceFrameForShow.
    SetInterfaceFrame(interfaceFrame);

    BuildProductPanel();
    BuildLinks();

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setDefault(true);
    ok->setGeometry(546, 344, 96, 28);
    // OK only hides the dialog; the object stays alive so ShowNonModal can show it again.
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);

    // Registered only after every widget exists, so Instance never hands out a half-built dialog.
    liveInstance = this;
}

TInfoDialog1::~TInfoDialog1()
{
    if (liveInstance == this)
        liveInstance = nullptr;
}

QStringList TInfoDialog1::StartPictures()
{
    // The two resources this dialog decodes through PicturePrefetch::Picture, so the main window
    // can start decoding them before the dialog is built.
    return {ProgramIconResource, MobileAppResource};
}

TInfoDialog1* TInfoDialog1::Instance()
{
    return liveInstance;
}

void TInfoDialog1::BuildProductPanel()
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("PanelProdukt"));
    panel->setGeometry(388, 16, 254, 244);
    SetPanelColor(panel, PanelColour);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(14, 12, 14, 14);
    column->setSpacing(6);

    auto* product = new QToolButton(panel);
    product->setObjectName(QStringLiteral("SpeedButtonTavrino"));
    product->setText(QStringLiteral("Tavrino"));
    product->setIcon(CompiledIcon(QStringLiteral(":/icons/tavrino.svg")));
    product->setIconSize(QSize(44, 44));
    product->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    product->setAutoRaise(true);
    product->setCursor(Qt::PointingHandCursor);
    const QString productHint = QStringLiteral("Tavrino im Internet: ") + Readable(ProductSite);
    product->setToolTip(productHint);
    product->setStatusTip(productHint);
    QFont productFont(QStringLiteral("Arial"), 22, QFont::Bold);
    product->setFont(productFont);
    product->setStyleSheet(QStringLiteral("QToolButton { color: %1; border: none; }")
                               .arg(ColorToQColor(ProductColour).name()));
    connect(product, &QToolButton::clicked, this, [this] { OpenUrl(ProductSite, this); });
    column->addWidget(product, 0, Qt::AlignLeft);

    Version = new QLabel(QStringLiteral("Version 0.5.02"), panel);
    Version->setObjectName(QStringLiteral("VersionLabel"));
    Version->setToolTip(QStringLiteral(" Version 0.5.02"));
    Version->setStyleSheet(QStringLiteral("color: navy;"));
    column->addWidget(Version);

    auto* memo = new QPlainTextEdit(panel);
    memo->setObjectName(QStringLiteral("MemoEEG"));
    memo->setReadOnly(true);
    memo->setPlainText(QStringLiteral("Eigenverbrauchsregelung \nentsprechend\nEEG 2010, 2011, 2012"));
    memo->setFrameShape(QFrame::NoFrame);
    memo->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: %1; padding: 4px; }")
                            .arg(ColorToQColor(MemoColour).name()));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Three text lines plus a fixed 22 pixels; with 15-pixel line spacing that is 67 pixels,
    // enough for the three-line note with the scroll bar switched off.
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 3 + 22);
    column->addWidget(memo);
    // The stretch takes the leftover panel height so name, version and note stay at the top.
    column->addStretch(1);
}

void TInfoDialog1::BuildLinks()
{
    auto* homepageLabel = new QLabel(QStringLiteral("Orbelk Homepage:"), this);
    homepageLabel->setGeometry(336, 276, 118, 22);
    // The homepage button shows the stored address as its caption, while the mail button below
    // shows the address through Readable, without its scheme.
    CreateLinkButton(this, "SpeedButtonHomepage", MakerHomePage, MakerHomePage,
                     QStringLiteral("Homepage der Orbelk GmbH"))
        ->setGeometry(452, 276, 192, 22);

    auto* mailLabel = new QLabel(QStringLiteral("Orbelk E-Mail:"), this);
    mailLabel->setGeometry(336, 302, 118, 22);
    CreateLinkButton(this, "SpeedButtonEMail", Readable(MakerMail), MakerMail,
                     QStringLiteral("E-Mail an die Orbelk GmbH schreiben"))
        ->setGeometry(452, 302, 192, 22);

    // The app picture and the text button beside it open the same page and share one hint.
    auto* app = new MImageControl(this);
    app->setObjectName(QStringLiteral("ImageMobileApp"));
    app->SetPicture(PicturePrefetch::Picture(MobileAppResource));
    app->SetStretch(true);
    app->SetProportional(true);
    app->SetCenter(true);
    app->setGeometry(16, 272, 40, 40);
    app->setCursor(Qt::PointingHandCursor);
    const QString appHint = QStringLiteral("Orbelk Apps für Smartphones: ") + Readable(MobileAppPage);
    app->SetHint(appHint);
    app->SetShowHint(true);
    connect(app, &MImageControl::Clicked, this, [this] { OpenUrl(MobileAppPage, this); });
    CreateLinkButton(this, "SpeedButtonApps", QStringLiteral("Orbelk Apps für Smartphones"), MobileAppPage, appHint)
        ->setGeometry(62, 281, 250, 22);

    // The attribution the postal data's licence asks for, word for word.
    CreateSmallLabel(this, QStringLiteral("Postal code data © GeoNames (geonames.org), CC BY 4.0"),
                     QRect(16, 334, 356, 16));
    CreateSmallLabel(this, QStringLiteral("Karte: Natural Earth (gemeinfrei)"), QRect(16, 352, 356, 16));
}

void TInfoDialog1::SetInterfaceFrame(TInterfaceFrame* interfaceFrame)
{
    // A null library leaves the current picture as it is.
    if (!interfaceFrame)
        return;
    // Only a found entry replaces the picture; without an entry for the tag the earlier picture
    // stays.
    if (const MImageEntry* entry = interfaceFrame->FindImage(ProductPictureTag))
        Picture->SetPicture(entry->Picture);
}

void TInfoDialog1::SetInterfaceFrameForShow(TInterfaceFrame* interfaceFrame)
{
    // Only remembered here; the QPointer becomes null if the library object is destroyed before
    // the dialog is shown, and showEvent then skips it.
    PendingLibrary = interfaceFrame;
}

void TInfoDialog1::showEvent(QShowEvent* event)
{
    if (PendingLibrary)
        SetInterfaceFrame(PendingLibrary);
    // Cleared after use so later shows keep the picture already set and do not look it up again.
    PendingLibrary.clear();
    QDialog::showEvent(event);
}

void TInfoDialog1::SetupVersion()
{
    // Replaces the fixed text set in BuildProductPanel with the version TInterfaceFrame reports;
    // the tool tip set there is left as it is.
    Version->setText(QStringLiteral(" Version: ") + TInterfaceFrame::GetVersion());
}

void TInfoDialog1::ShowNonModal()
{
    // A visible dialog is raised and activated instead, since show on a visible window would not
    // bring it to the front.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    show();
}

void TInfoDialog1::ShowPictureStretched(bool stretched)
{
    Picture->SetStretch(stretched);
    Picture->SetProportional(stretched);
    // Centring stays on in both states; only stretching and proportional scaling are switched.
    Picture->SetCenter(true);
}

// Installed on the picture in the constructor; every event other than the picture's mouse moves
// goes on to the base filter.
bool TInfoDialog1::eventFilter(QObject* watched, QEvent* event)
{
    // Consumed here: passed on, the move would reach the dialog background and stretch again.
    if (watched == Picture && event->type() == QEvent::MouseMove) {
        ShowPictureStretched(false);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TInfoDialog1::mouseMoveEvent(QMouseEvent* event)
{
    // Any mouse move that reaches the dialog restores the stretched view; moves over the picture
    // never get here because the filter consumes them.
    ShowPictureStretched(true);
    QDialog::mouseMoveEvent(event);
}
