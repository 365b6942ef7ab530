#include "app/TMainForm1.h"

#include "common/MKremontaRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>

namespace {
const QString MainSection = QStringLiteral("Main");

QColor FromColorValue(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
} // namespace

TMainForm1::TMainForm1(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm1"));
    setWindowTitle(QStringLiteral("Orbelk GmbH - Tavrino"));
    resize(941, 616);

    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Top = new QFrame(client);
    Top->setObjectName(QStringLiteral("PanelTop"));
    Top->setFixedHeight(69);
    Top->setAutoFillBackground(true);
    QPalette topPalette = Top->palette();
    topPalette.setColor(QPalette::Window, FromColorValue(PanelTopColor));
    Top->setPalette(topPalette);
    layout->addWidget(Top);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    Left = new QFrame(client);
    Left->setObjectName(QStringLiteral("PanelLeft"));
    Left->setFixedWidth(104);
    Left->hide();
    middle->addWidget(Left);
    Body = new QFrame(client);
    Body->setObjectName(QStringLiteral("PanelBody"));
    middle->addWidget(Body, 1);
    layout->addLayout(middle, 1);
    setCentralWidget(client);

    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    BuildMenu();
    BuildToolBar();
    FormCreate();
}

TMainForm1::~TMainForm1() = default;

void TMainForm1::BuildMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Datei"));
    QAction* exit = file->addAction(QStringLiteral("&Beenden"), this, &QWidget::close);
    exit->setObjectName(QStringLiteral("FileExit1"));
    exit->setStatusTip(QStringLiteral("Programm beenden"));
}

QWidget* TMainForm1::CreateToolButton(const QString& caption, const QString& hint)
{
    auto* button = new QToolButton(Top);
    button->setText(caption);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumSize(64, 57);
    QFont font = button->font();
    font.setPointSize(10);
    font.setBold(true);
    button->setFont(font);
    return button;
}

void TMainForm1::BuildToolBar()
{
    auto* bar = new QHBoxLayout(Top);
    bar->setContentsMargins(6, 6, 6, 6);
    bar->addStretch(1);
    QWidget* ende = CreateToolButton(QStringLiteral("Beenden"), QStringLiteral("Programm beenden"));
    ende->setObjectName(QStringLiteral("SpeedButtonEnde"));
    connect(static_cast<QToolButton*>(ende), &QToolButton::clicked, this, &QWidget::close);
    bar->addWidget(ende);
}

bool TMainForm1::event(QEvent* event)
{
    // Hints of the control under the mouse go to the status bar (automatic hints).
    if (event->type() == QEvent::StatusTip) {
        statusBar()->showMessage(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm1::FormCreate()
{
    LoadMainSettings();
}

void TMainForm1::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void TMainForm1::FormClose()
{
    SaveMainSettings();
}

void TMainForm1::LoadMainSettings()
{
    MKremontaRegistry store;
    InstallationDone = store.ReadBool(MainSection, QStringLiteral("KRMPRO2010InstallationAbgeschlossen"), false);
    SubVersion = store.ReadInteger(MainSection, QStringLiteral("UnterVersion"), 0);
    LanguageCode = store.ReadString(MainSection, QStringLiteral("SprachAuswahl"), QString());
}

void TMainForm1::SaveMainSettings()
{
    MKremontaRegistry store;
    store.WriteBool(MainSection, QStringLiteral("KRMPRO2010InstallationAbgeschlossen"), InstallationDone);
    store.WriteInteger(MainSection, QStringLiteral("UnterVersion"), SubVersion);
    store.WriteString(MainSection, QStringLiteral("SprachAuswahl"), LanguageCode);
}
