#include "platform/MDeferredIcon.h"

#include "platform/MBackgroundQueue.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPaintDevice>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QThread>

#include <future>
#include <memory>

namespace {
quint64 SizeKey(const QSize& size)
{
    return (quint64(quint32(size.width())) << 32) | quint32(size.height());
}

// The picture Qt's SVG engine draws for `size`: the document's default size fitted into it,
// transparent and premultiplied; null for a document that cannot be drawn.
QImage Rendered(QSvgRenderer& renderer, const QSize& size)
{
    if (!renderer.isValid())
        return {};
    QSize fitted = renderer.defaultSize();
    if (!fitted.isNull())
        fitted.scale(size, Qt::KeepAspectRatio);
    if (fitted.isEmpty())
        return {};
    QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
    image.fill(0x00000000);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

// The parsed document of one icon file, parsed on the background worker as soon as the icon is
// made and handed to the thread that made the icon, with the pictures of the sizes it is known to
// be drawn at first; shared by the copies of the icon.
class ParsedSvg {
public:
    ParsedSvg(const QString& fileName, const QList<QSize>& drawnFirst)
        : FileName(fileName)
    {
        auto parsed = std::make_shared<std::promise<Document>>();
        Pending = parsed->get_future();
        QThread* user = QThread::currentThread();
        MBackgroundQueue::Post([fileName, drawnFirst, parsed, user] {
            Document document{std::make_shared<QSvgRenderer>(fileName), {}};
            for (const QSize& size : drawnFirst)
                document.Pictures.insert(SizeKey(size), Rendered(*document.Renderer, size));
            document.Renderer->moveToThread(user);
            parsed->set_value(std::move(document));
        });
    }

    // The normal picture for `size`: drawn ahead on the worker, or now.
    QImage Picture(const QSize& size)
    {
        Ready();
        const auto ahead = Parsed.Pictures.constFind(SizeKey(size));
        return ahead != Parsed.Pictures.constEnd() ? ahead.value() : Rendered(*Parsed.Renderer, size);
    }

private:
    struct Document {
        std::shared_ptr<QSvgRenderer> Renderer;
        QHash<quint64, QImage> Pictures;
    };

    void Ready()
    {
        if (Parsed.Renderer)
            return;
        try {
            Parsed = Pending.get();
        } catch (const std::future_error&) { // the worker was stopped before the job ran
            Parsed = {std::make_shared<QSvgRenderer>(FileName), {}};
        }
    }

    QString FileName;
    std::future<Document> Pending;
    Document Parsed;
};

// Draws the icon the way Qt's SVG icon engine does — a transparent premultiplied picture of the
// document's default size fitted into the asked size, other modes made by the style — but parses
// the file once, off the UI thread, and keeps every pixmap it drew. Qt's engine reads and parses
// the file to check it when the icon is made, and again for every size and mode it draws.
class DeferredIconEngine final : public QIconEngine {
public:
    explicit DeferredIconEngine(std::shared_ptr<ParsedSvg> document)
        : Document(std::move(document))
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // Asked for at every paint of the icon: looked up without building a text key.
        const auto key = qMakePair(SizeKey(size), int(mode));
        auto drawn = Drawn.constFind(key);
        if (drawn == Drawn.constEnd())
            drawn = Drawn.insert(key, Draw(size, mode));
        return drawn.value();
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

    // Like the SVG engine: a scalable icon names no sizes of its own.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {}; }

    QIconEngine* clone() const override { return new DeferredIconEngine(Document); }
    QString key() const override { return QStringLiteral("deferred-svg"); }
    // The file exists (checked before this engine is made); its icon is not null.
    bool isNull() override { return false; }

private:
    QPixmap Draw(const QSize& size, QIcon::Mode mode)
    {
        const QImage picture = Document->Picture(size);
        if (picture.isNull())
            return {};
        QPixmap pixmap = QPixmap::fromImage(picture);
        if (mode == QIcon::Normal || !qobject_cast<QApplication*>(QCoreApplication::instance()))
            return pixmap;
        // Disabled, active and selected looks come from the style, with the application palette.
        QStyleOption option(0);
        option.palette = QGuiApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        return generated.isNull() ? pixmap : generated;
    }

    std::shared_ptr<ParsedSvg> Document;
    QHash<QPair<quint64, int>, QPixmap> Drawn; // by size and mode
};
} // namespace

QIcon DeferredIcon(const QString& fileName, const QList<QSize>& drawnFirst)
{
    if (!QFileInfo::exists(fileName))
        return QIcon(fileName);
    return QIcon(new DeferredIconEngine(std::make_shared<ParsedSvg>(fileName, drawnFirst)));
}
