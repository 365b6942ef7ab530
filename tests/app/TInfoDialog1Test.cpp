/*
 * Tests the about dialog TInfoDialog1: that it registers itself as the one instance while it
 * lives, that showing it is non-modal and repeatable, how its picture switches between natural
 * size and stretching under the mouse, its version label, where its pictures come from, and which
 * address each link opens. Mouse input is built by SendMouse and Click, which deliver events
 * straight to a widget's centre. Opened addresses are caught by swapping MShell's URL opener for a
 * recording lambda.
 */
#include "app/TInfoDialog1.h"

#include "common/WebAddresses.h"
#include "platform/MImageControl.h"
#include "platform/MShell.h"
#include "resources/PicturePrefetch.h"
#include "resources/TInterfaceFrame.h"
#include "support/TestDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF centre = QRectF(widget->rect()).center();
    // Only a press reports the button as held. A release reports no held buttons, and a move
    // reports neither a changed nor a held button, as a real pointer would.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, centre, widget->mapToGlobal(centre), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Press then release at the same point, so controls that react on release or on a completed click
// both see it.
void Click(QWidget* widget)
{
    SendMouse(widget, QEvent::MouseButtonPress);
    SendMouse(widget, QEvent::MouseButtonRelease);
}

// Counts only visible dialogs, so an instance that still exists but is hidden, as after OK, gives
// 0.
int VisibleInfoDialogs()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<TInfoDialog1*>(widget) && widget->isVisible())
            ++count;
    return count;
}
} // namespace

TEST(InfoDialog, IsTheOneLiveInstanceWhileItExists)
{
    // Instance must be null when no dialog exists, which needs every earlier test to have
    // destroyed its dialog.
    EXPECT_EQ(TInfoDialog1::Instance(), nullptr);
    {
        TInfoDialog1 dialog;
        EXPECT_EQ(TInfoDialog1::Instance(), &dialog);
        EXPECT_EQ(dialog.windowTitle(), "Info über Tavrino");
        EXPECT_EQ(dialog.size(), QSize(658, 386));
    }
    EXPECT_EQ(TInfoDialog1::Instance(), nullptr);
}

TEST(InfoDialog, ShowingTwiceGivesOneVisibleNonModalDialogAndOkHidesIt)
{
    QWidget mainWindow;
    mainWindow.show();
    // Parented to mainWindow, so it is deleted when mainWindow leaves scope at the end of the
    // test, and Instance is null again for later tests.
    auto* dialog = new TInfoDialog1(&mainWindow);
    dialog->ShowNonModal();
    // The second call must neither create nor show a second window.
    dialog->ShowNonModal();
    EXPECT_EQ(VisibleInfoDialogs(), 1);
    EXPECT_FALSE(dialog->isModal());
    // Being non-modal, the dialog leaves the main window enabled.
    EXPECT_TRUE(mainWindow.isEnabled());

    auto* ok = dialog->findChild<QPushButton*>("ButtonOK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    ok->click();
    EXPECT_EQ(VisibleInfoDialogs(), 0);
    EXPECT_EQ(TInfoDialog1::Instance(), dialog) << "OK only hides the dialog";
    dialog->ShowNonModal();
    EXPECT_EQ(VisibleInfoDialogs(), 1);
}

TEST(InfoDialog, ThePictureShowsItsNaturalSizeUnderTheMouseAndIsStretchedOverTheBackground)
{
    TInfoDialog1 dialog;
    dialog.show();
    MImageControl* picture = dialog.ImageDarstellung();
    EXPECT_EQ(picture->size(), QSize(356, 244));
    EXPECT_EQ(picture->toolTip(), "Tavrino");
    EXPECT_EQ(picture->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(picture->Stretch());

    // Two rounds check that the switch works back and forth repeatedly, not just the first time.
    for (int round = 0; round < 2; ++round) {
        SendMouse(picture, QEvent::MouseMove);
        EXPECT_FALSE(picture->Stretch()) << round;
        EXPECT_EQ(picture->PictureRect().size(), picture->Picture().size()) << round;
        // Moving over the dialog outside the picture counts as leaving it: stretching returns and
        // the drawn rectangle fits inside the control.
        SendMouse(&dialog, QEvent::MouseMove);
        EXPECT_TRUE(picture->Stretch()) << round;
        EXPECT_TRUE(picture->rect().contains(picture->PictureRect())) << round;
    }
}

TEST(InfoDialog, VersionLabelShowsTheProgramVersionAndKeepsTheBuildInItsHint)
{
    TInfoDialog1 dialog;
    EXPECT_EQ(dialog.VersionLabel()->text(), "Version 0.5.02");
    EXPECT_EQ(dialog.VersionLabel()->toolTip(), " Version 0.5.02");
    // SetupVersion rewrites only the visible text. The tooltip keeps the full version string.
    dialog.SetupVersion();
    EXPECT_EQ(dialog.VersionLabel()->text(), " Version: 2011");
    EXPECT_EQ(dialog.VersionLabel()->toolTip(), " Version 0.5.02");
}

TEST(InfoDialog, TheProductPictureComesFromTheImageLibrary)
{
    TInterfaceFrame resources;
    resources.InitInterface();
    // With a library, the picture is image 1160 from it. Without one the dialog shows a non-empty
    // fallback until SetInterfaceFrame supplies the library.
    TInfoDialog1 withLibrary(nullptr, &resources);
    EXPECT_EQ(withLibrary.ImageDarstellung()->Picture(), resources.FindImage(1160)->Picture);

    TInfoDialog1 withoutLibrary;
    EXPECT_FALSE(withoutLibrary.ImageDarstellung()->Picture().isNull()) << "the program icon";
    withoutLibrary.SetInterfaceFrame(&resources);
    EXPECT_EQ(withoutLibrary.ImageDarstellung()->Picture(), resources.FindImage(1160)->Picture);
}

TEST(InfoDialog, EveryLinkOpensItsAddress)
{
    TInfoDialog1 dialog;
    dialog.show();
    const struct {
        const char* Control;
        const char* Address;
    } cases[] = {
        {"ImageDarstellung", WebAddresses::ProductSite},
        {"SpeedButtonTavrino", WebAddresses::ProductSite},
        {"SpeedButtonHomepage", WebAddresses::MakerHomePage},
        {"SpeedButtonEMail", WebAddresses::MakerMail},
        {"SpeedButtonApps", WebAddresses::MobileAppPage},
        {"ImageMobileApp", WebAddresses::MobileAppPage},
    };
    for (const auto& c : cases) {
        QStringList opened;
        // Each case installs a fresh recorder that answers true and keeps the previous opener to
        // put back, so one click's addresses never mix with another's.
        const MShell::UrlOpener previous = MShell::ReplaceUrlOpener([&opened](const QUrl& url) {
            opened << url.toString();
            return true;
        });
        auto* control = dialog.findChild<QWidget*>(c.Control);
        ASSERT_NE(control, nullptr) << c.Control;
        EXPECT_EQ(control->cursor().shape(), Qt::PointingHandCursor) << c.Control;
        Click(control);
        // The real opener is put back before the comparison.
        MShell::ReplaceUrlOpener(previous);
        EXPECT_EQ(opened, QStringList{c.Address}) << c.Control;
    }
    EXPECT_EQ(dialog.findChild<QPushButton*>("SpeedButtonHomepage")->text(), WebAddresses::MakerHomePage)
        << "the homepage button names the address it opens";
    // Opening the links must not raise any message.
    EXPECT_TRUE(TestDialogs().Messages.empty());
}

TEST(InfoDialog, NamesTheRulesAndTheDataLicences)
{
    TInfoDialog1 dialog;
    QStringList texts;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (const char* expected : {"Postal code data © GeoNames (geonames.org), CC BY 4.0",
                                 "Karte: Natural Earth (gemeinfrei)", "Orbelk Homepage:", "Orbelk E-Mail:"})
        EXPECT_TRUE(texts.contains(expected)) << expected;
    auto* product = dialog.findChild<QToolButton*>("SpeedButtonTavrino");
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->text(), "Tavrino");
    EXPECT_TRUE(product->font().bold());
    auto* memo = dialog.findChild<QWidget*>("MemoEEG");
    ASSERT_NE(memo, nullptr);
    // The memo's text is read through its plainText property.
    EXPECT_EQ(memo->property("plainText").toString(), "Eigenverbrauchsregelung \nentsprechend\nEEG 2010, 2011, 2012");
}

TEST(InfoDialog, ThePicturesDecodedAheadAreTheOnesTheDialogShows)
{
    // StartPictures names the two files the dialog loads, the product picture first and the
    // mobile-app picture second, as the checks below compare.
    const QStringList pictures = TInfoDialog1::StartPictures();
    ASSERT_EQ(pictures.size(), 2);
    // Prefetch decodes both ahead of time. Building the dialog must consume both, so Take
    // afterwards finds nothing left.
    PicturePrefetch::Start(pictures);
    TInfoDialog1 dialog;
    for (const QString& picture : pictures)
        EXPECT_FALSE(PicturePrefetch::Take(picture)) << picture.toStdString() << ": the dialog took it";
    EXPECT_EQ(dialog.ImageDarstellung()->Picture(), QImage(pictures[0]));
    auto* app = dialog.findChild<MImageControl*>("ImageMobileApp");
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->Picture(), QImage(pictures[1]));
}
