// Cost of a start and a close as the user feels it, inside one process: the main window is
// constructed, shown with its start page until its first frame is painted, closed (settings
// stored, archive when due) and destroyed. The same for a bare Qt main window with a menu, a
// label and a status bar, the floor any Qt Widgets program starts from. Target: Tavrino at most
// 1.5 times the bare window (counter `ratio`).

#include "QtBenchmarkMain.h"
#include "app/TMainForm1.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <benchmark/benchmark.h>

#include <memory>

namespace {
// Notes when any widget of a window has been painted: a window whose panels fill it paints
// them, not itself.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(const QWidget* window)
        : Window(window)
    {
    }
    bool Painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == Window)
            Painted = true;
        return QObject::eventFilter(watched, event);
    }

private:
    const QWidget* Window;
};

// Shows the window, runs the event loop until its first paint and one more round (the paint
// event is seen before it is done; the next round also runs what was queued at the show),
// then closes and destroys it.
template <class Window, class Make>
void StartAndClose(Make make)
{
    std::unique_ptr<Window> window = make();
    FirstPaintWatch watch(window.get());
    qApp->installEventFilter(&watch);
    window->resize(1600, 1000);
    window->show();
    while (!watch.Painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&watch);
    window->close();
    window.reset();
}

std::unique_ptr<QMainWindow> MakeBareWindow()
{
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("Bare"));
    QMenu* file = window->menuBar()->addMenu(QStringLiteral("&Datei"));
    file->addAction(QStringLiteral("&Beenden"), window.get(), &QWidget::close);
    window->setCentralWidget(new QLabel(QStringLiteral("Übersicht")));
    window->statusBar()->showMessage(QStringLiteral("Bereit"));
    return window;
}

std::unique_ptr<TMainForm1> MakeMainForm()
{
    return std::make_unique<TMainForm1>();
}

double SecondsOf(void (*run)())
{
    QElapsedTimer timer;
    timer.start();
    run();
    return timer.nsecsElapsed() * 1e-9;
}

void BareWindow() { StartAndClose<QMainWindow>(&MakeBareWindow); }
void MainWindow() { StartAndClose<TMainForm1>(&MakeMainForm); }

void BM_StartBareWindow(benchmark::State& state)
{
    for (auto _ : state)
        BareWindow();
}
BENCHMARK(BM_StartBareWindow)->Unit(benchmark::kMillisecond);

void BM_StartMainWindow(benchmark::State& state)
{
    MainWindow(); // the first run prepares the folders and the settings store once
    for (auto _ : state)
        MainWindow();
}
BENCHMARK(BM_StartMainWindow)->Unit(benchmark::kMillisecond);

// Both in turn, so that the ratio is taken under the same load: the counters give the mean
// seconds of each and their ratio; the iteration time is that of one pair.
void BM_StartRatio(benchmark::State& state)
{
    MainWindow();
    double bare = 0;
    double tavrino = 0;
    for (auto _ : state) {
        bare += SecondsOf(&BareWindow);
        tavrino += SecondsOf(&MainWindow);
    }
    const double n = double(state.iterations());
    state.counters["bare_ms"] = 1e3 * bare / n;
    state.counters["tavrino_ms"] = 1e3 * tavrino / n;
    state.counters["ratio"] = bare > 0 ? tavrino / bare : 0;
}
BENCHMARK(BM_StartRatio)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
