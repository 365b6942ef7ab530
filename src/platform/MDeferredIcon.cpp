#include "platform/MDeferredIcon.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QPaintDevice>

#include <optional>

namespace {
// Makes QIcon(fileName) on first use and answers every drawing question from it, always at
// device pixel ratio 1: the QIcon around this engine applies the screen's ratio itself.
class DeferredIconEngine final : public QIconEngine {
public:
    explicit DeferredIconEngine(const QString& fileName)
        : FileName(fileName)
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, 1.0, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The SVG engine's answer: the size of the pixmap it draws for that size.
        const QPixmap drawn = pixmap(size, mode, state);
        return drawn.isNull() ? QSize() : drawn.size();
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // As the SVG engine paints: a pixmap of the rectangle's device size, stretched into it.
        QSize pixels = rect.size();
        if (painter->device())
            pixels *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(pixels, mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }

    QIconEngine* clone() const override { return new DeferredIconEngine(FileName); }
    QString key() const override { return QStringLiteral("deferred-svg"); }
    // The file exists (checked before this engine is made); its icon is not null.
    bool isNull() override { return false; }

private:
    QIcon& Icon()
    {
        if (!Loaded)
            Loaded = QIcon(FileName);
        return *Loaded;
    }

    QString FileName;
    std::optional<QIcon> Loaded;
};
} // namespace

QIcon DeferredIcon(const QString& fileName)
{
    if (!QFileInfo::exists(fileName))
        return QIcon(fileName);
    return QIcon(new DeferredIconEngine(fileName));
}
