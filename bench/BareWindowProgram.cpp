// The floor of the start-up measure (bench/startup.sh): a bare Qt Widgets main window with a
// menu, a label and a status bar, shown maximised until the window system closes it or a
// SIGTERM arrives (the shell's default handling ends it, as it would end any plain Qt program).

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&Datei"));
    file->addAction(QStringLiteral("&Beenden"), &window, &QWidget::close);
    window.setCentralWidget(new QLabel(QStringLiteral("Übersicht")));
    window.statusBar()->showMessage(QStringLiteral("Bereit"));
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    return app.exec();
}
