// Cost and size of the self-consumption hand-out as the "PDF-Erstellung" button writes it: A4
// portrait with the introduction (cover with the library's sky picture, six slide pages, logo and
// footer line) into a real PDF file. Targets: under 400 ms, a file under 2 MB (reported as the
// counter "bytes").

#include "QtBenchmarkMain.h"

#include "platform/MQtPdfEngine.h"
#include "resources/TInterfaceFrame.h"
#include "yield/Handout.h"
#include "yield/SlidePictures.h"

#include <QFileInfo>

namespace {
void BM_PortraitHandoutWithIntroduction(benchmark::State& state)
{
    TInterfaceFrame resources;
    resources.InitInterface();
    QTemporaryDir folder;
    Handout::Content content;
    content.Page = QSizeF(210, 297);
    content.Margin = 20;
    content.Portrait = true;
    content.WithIntroduction = true;
    content.Text1 = QStringLiteral("nach EEG 2010");
    content.CoverPicture = resources.FindImage(Handout::CoverPictureTag)->Picture;
    content.Logo = resources.FindImage(Handout::LogoTag)->Picture;
    content.Header = QStringLiteral("Beratung Familie Muster");
    content.Footer = QStringLiteral("Ihr Solarteur");
    Slides::PictureOf(Slides::Slide::Eeg); // the pictures are read once per run, as in the program
    const QString file = folder.filePath(QStringLiteral("handzettel.pdf"));
    for (auto _ : state) {
        MQtPdfEngine engine;
        engine.SetFileName(file);
        engine.SetPageSize(content.Page.width(), content.Page.height());
        engine.BeginDoc();
        Handout::Write(engine, content, [](int) {});
        if (!engine.EndDoc())
            state.SkipWithError("PDF nicht geschrieben");
    }
    state.counters["bytes"] = double(QFileInfo(file).size());
}
BENCHMARK(BM_PortraitHandoutWithIntroduction)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
