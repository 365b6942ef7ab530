// Build step of the installation: renders the program icon (SVG) into one square PNG of the
// given size for the hicolor icon theme, so the installed bitmaps always match the SVG.
// Run: tavrino_iconrender <icon.svg> <size in pixels> <output.png>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

namespace {
int Fail(const QString& message)
{
    QTextStream(stderr) << "tavrino_iconrender: " << message << '\n';
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return Fail(QStringLiteral("Aufruf: tavrino_iconrender <icon.svg> <Größe> <ausgabe.png>"));
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[3]);
    bool sizeRead = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&sizeRead);
    if (!sizeRead || size < 16 || size > 1024)
        return Fail(QStringLiteral("Größe %1 ist keine Zahl zwischen 16 und 1024").arg(QString::fromLocal8Bit(argv[2])));
    // A plain QSvgRenderer painting into a QImage needs no application object and no platform.
    QSvgRenderer renderer(input);
    if (!renderer.isValid())
        return Fail(QStringLiteral("%1 ist kein lesbares SVG").arg(input));
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter);
    }
    if (!image.save(output, "PNG"))
        return Fail(QStringLiteral("%1 kann nicht geschrieben werden").arg(output));
    return 0;
}
