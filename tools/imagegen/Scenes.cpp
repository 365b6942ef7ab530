/*
 * Paints the decorative pictures at any requested size: a sunset over the sea, a house with PV
 * modules on its roof, a solar park, a backdrop seen through textured glass, pearls, and a titled
 * background with a chart. Each scene starts from a PaintSky sky or a NewCanvas fill. It then
 * writes noise-driven areas pixel by pixel through scanLine, draws shapes with a QPainter, ends
 * that painter, and adds grain last. Fixed seeds for ValueNoise and std::mt19937 give the same
 * picture on every run. Positions are fractions of width and height, or points on a 640x480 or
 * 800-wide grid scaled to the real size.
 */
#include "Scenes.h"

#include "Noise.h"
#include "Raster.h"
#include "Sky.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {
// Sets the size in pixels rather than points, so the text scales with the picture and not with
// screen resolution.
QFont PictureFont(int pixelSize, int weight)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

// A landscape silhouette along `baseline`, roughness from noise.
QPolygonF Ridge(const ValueNoise& noise, int width, int bottom, double baseline, double amplitude, double scale)
{
    // Starts and ends at `bottom`, which closes the polygon so that filling it covers everything
    // under the silhouette. Points are every 4 pixels, and the noise y stays at 3.7 so the profile
    // varies only along x. Because Fractal lies in 0..1, peaks reach at most `amplitude` above the
    // baseline.
    QPolygonF ridge;
    ridge << QPointF(0, bottom);
    for (int x = 0; x <= width; x += 4)
        ridge << QPointF(x, baseline - amplitude * noise.Fractal(x * scale, 3.7, 4));
    ridge << QPointF(width, bottom);
    return ridge;
}

// One crystalline PV module: dark blue cells, light cell gaps, aluminium frame, sky sheen.
void PaintModule(QPainter& painter, const QTransform& toRoof, QRectF module, int cellColumns, int cellRows)
{
    painter.save();
    // Combining with the current transform maps `module`, given in the unit square, onto the roof
    // quadrilateral; restore() undoes it for the caller.
    painter.setTransform(toRoof, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(196, 202, 210));
    painter.drawRect(module);
    // The frame is 0.012 of the unit square on each side, so it shrinks with the module's share of
    // the roof.
    const QRectF glass = module.adjusted(0.012, 0.012, -0.012, -0.012);
    QLinearGradient sheen(glass.topLeft(), glass.bottomRight());
    sheen.setColorAt(0.0, QColor(58, 84, 140));
    sheen.setColorAt(0.5, QColor(24, 40, 86));
    sheen.setColorAt(1.0, QColor(16, 28, 64));
    painter.setBrush(sheen);
    painter.drawRect(glass);
    QPen gap(QColor(120, 140, 180, 150));
    // A cosmetic pen stays 0.6 device pixels wide; otherwise its width would be in unit-square
    // units and scaled up by the roof transform.
    gap.setCosmetic(true);
    gap.setWidthF(0.6);
    painter.setPen(gap);
    // Only the inner lines, 1 to cellColumns-1, are drawn; the frame already marks the outer
    // edges.
    for (int c = 1; c < cellColumns; ++c) {
        const double x = glass.left() + glass.width() * c / cellColumns;
        painter.drawLine(QPointF(x, glass.top()), QPointF(x, glass.bottom()));
    }
    for (int r = 1; r < cellRows; ++r) {
        const double y = glass.top() + glass.height() * r / cellRows;
        painter.drawLine(QPointF(glass.left(), y), QPointF(glass.right(), y));
    }
    painter.restore();
}

void PaintModuleField(QPainter& painter, const QPolygonF& area, int columns, int rows, double margin)
{
    QTransform toArea;
    // Maps the unit square's corners (0,0), (1,0), (1,1), (0,1) in that order onto the four points
    // of `area`, so `area` must list its corners in the same order.
    QTransform::quadToQuad(QPolygonF({QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1)}), area, toArea);
    const double gap = 0.006;
    // Splits what is left after two margins and columns-1 gaps equally among the columns. With 8
    // columns, margin 0 and gap 0.006, each module is (1 - 0.042) / 8 = 0.11975 wide.
    const double w = (1.0 - 2 * margin - gap * (columns - 1)) / columns;
    const double h = (1.0 - 2 * margin - gap * (rows - 1)) / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            PaintModule(painter, toArea, QRectF(margin + c * (w + gap), margin + r * (h + gap), w, h), 6, 10);
    // A broad reflection of the bright sky across the whole field.
    painter.save();
    painter.setTransform(toArea, true);
    // In unit-square coordinates the gradient runs diagonally. It peaks at alpha 60 at 0.45 and is
    // gone by 0.6, so only one band across the field brightens.
    QLinearGradient glare(QPointF(0.1, 0), QPointF(0.7, 1));
    glare.setColorAt(0.0, QColor(255, 255, 255, 0));
    glare.setColorAt(0.45, QColor(255, 255, 255, 60));
    glare.setColorAt(0.6, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glare);
    painter.drawRect(QRectF(margin, margin, 1 - 2 * margin, 1 - 2 * margin));
    painter.restore();
}

void PaintRoofTiles(QPainter& painter, const QPolygonF& roof)
{
    QTransform toRoof;
    QTransform::quadToQuad(QPolygonF({QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1)}), roof, toRoof);
    // The gradient lies along the roof's bounding box in device coordinates, because the roof
    // transform is applied only afterwards, for the course lines.
    QLinearGradient shade(roof.boundingRect().topLeft(), roof.boundingRect().bottomLeft());
    shade.setColorAt(0.0, QColor(150, 62, 44));
    shade.setColorAt(1.0, QColor(118, 44, 32));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPolygon(roof);
    painter.save();
    painter.setTransform(toRoof, true);
    QPen course(QColor(84, 30, 22, 170));
    course.setCosmetic(true);
    course.setWidthF(1.2);
    painter.setPen(course);
    // Draws 21 lines at i/22 in the unit square; the roof transform lets them follow the roof's
    // shape as tile courses.
    for (int i = 1; i < 22; ++i)
        painter.drawLine(QPointF(0, i / 22.0), QPointF(1, i / 22.0));
    painter.restore();
}

void PaintWindow(QPainter& painter, QRectF frame)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 250, 246));
    painter.drawRect(frame);
    QLinearGradient glass(frame.topLeft(), frame.bottomRight());
    glass.setColorAt(0.0, QColor(150, 186, 220));
    glass.setColorAt(0.6, QColor(70, 102, 140));
    glass.setColorAt(1.0, QColor(52, 78, 110));
    painter.setBrush(glass);
    // The glass is inset 4 pixels in the frame. The 3-pixel bar down its centre divides the pane,
    // and the translucent strip drawn last sits just under the frame as a shadow.
    const QRectF pane = frame.adjusted(4, 4, -4, -4);
    painter.drawRect(pane);
    painter.setBrush(QColor(250, 250, 246));
    painter.drawRect(QRectF(pane.center().x() - 1.5, pane.top(), 3, pane.height()));
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawRect(QRectF(frame.left() - 3, frame.bottom(), frame.width() + 6, 4));
}

void PaintTree(QPainter& painter, QPointF foot, double size, const QColor& leaves)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(92, 66, 44));
    painter.drawRect(QRectF(foot.x() - size * 0.06, foot.y() - size * 0.5, size * 0.12, size * 0.5));
    // Offsets are in multiples of `size`, with negative y pointing up from the foot. Blob centres
    // from -0.62 to -1.1 and a vertical radius of 0.3 place the crown about 0.32 to 1.4 sizes
    // above the foot, over a trunk 0.5 tall.
    const QPointF blobs[] = {{0, -0.85}, {-0.28, -0.65}, {0.28, -0.62}, {-0.12, -1.1}, {0.16, -0.95}};
    for (const QPointF& b : blobs) {
        const QPointF c = foot + b * size;
        // Each blob's gradient is centred up and to the left of it and is lighter there, giving
        // light from the upper left.
        QRadialGradient g(c + QPointF(-0.1, -0.12) * size, size * 0.42);
        g.setColorAt(0.0, leaves.lighter(135));
        g.setColorAt(1.0, leaves.darker(125));
        painter.setBrush(g);
        painter.drawEllipse(c, size * 0.32, size * 0.3);
    }
}

void PaintLawn(QImage& image, double top, unsigned seed)
{
    const ValueNoise noise(seed);
    // Rows from floor(top) to the bottom are overwritten through scanLine, which needs a 32-bit
    // image.
    for (int y = static_cast<int>(top); y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double depth = (y - top) / (image.height() - top);
        for (int x = 0; x < image.width(); ++x) {
            // Noise stretched 30 pixels across but only 9 down gives horizontal streaks. g reaches
            // at most 0.75 + 0.45 + 0.15 = 1.35, so green peaks at 128 * 1.35 = 172.
            const double n = noise.Fractal(x / 30.0, y / 9.0, 4);
            const double g = 0.75 + 0.45 * n + 0.15 * depth;
            line[x] = qRgb(std::clamp(static_cast<int>(70 * g), 0, 255), std::clamp(static_cast<int>(128 * g), 0, 255),
                           std::clamp(static_cast<int>(52 * g), 0, 255));
        }
    }
}
} // namespace

QImage PaintSunset(int width, int height)
{
    SkyStyle sky;
    sky.Gradient = {{0.0, QColor(38, 28, 78)}, {0.3, QColor(118, 56, 112)}, {0.52, QColor(226, 102, 72)},
                    {0.64, QColor(255, 178, 92)}, {1.0, QColor(255, 200, 120)}};
    sky.CloudCover = 0.3;
    sky.CloudScale = 1.0 / 220.0;
    sky.CloudStretch = 7.0;
    sky.CloudOpacity = 0.85;
    sky.CloudLight = QColor(255, 170, 120);
    sky.CloudShade = QColor(92, 48, 92);
    sky.Sun = true;
    // The sea loop below uses the same 0.62 of the width as the centre of its light path.
    sky.SunAt = QPointF(0.62, 0.635);
    sky.SunRadius = height * 0.07;
    sky.SunGlow = height * 0.45;
    sky.Seed = 21;
    QImage image = PaintSky(width, height, sky);

    const double horizon = height * 0.66;
    const double sunX = width * 0.62;
    const ValueNoise noise(22);
    // Sea with a glittering path of light under the sun.
    for (int y = static_cast<int>(horizon); y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double depth = (y - horizon) / (height - horizon);
        // The light path widens with depth: its Gaussian spread is 5% of the width at the horizon
        // and 27% at the bottom edge.
        const double spread = width * (0.05 + 0.22 * depth);
        for (int x = 0; x < width; ++x) {
            const double base = 1.0 - 0.55 * depth;
            int r = static_cast<int>(120 * base), g = static_cast<int>(58 * base), b = static_cast<int>(84 * base);
            const double dx = (x - sunX) / spread;
            // The path is 1 straight under the sun and e^-1, about 0.37, one spread to either
            // side.
            const double path = std::exp(-dx * dx);
            // Noise rows are squeezed near the horizon (y / 1.5) and less in front (y / 5.5), so
            // ripples flatten with distance. Noise below 0.45 gives no glitter and 0.7 or more
            // gives full glitter.
            const double glitter = std::clamp((noise.Fractal(x / 14.0, y / (1.5 + 4 * depth), 3) - 0.45) * 4.0, 0.0, 1.0);
            const double light = path * (0.25 + 0.9 * glitter) * (1.0 - 0.4 * depth);
            // `light` can reach 1.15 (path 1 times 0.25 + 0.9), so the sums are capped at 255.
            r = std::min(255, r + static_cast<int>(255 * light));
            g = std::min(255, g + static_cast<int>(170 * light));
            b = std::min(255, b + static_cast<int>(90 * light));
            line[x] = qRgb(r, g, b);
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 36, 72));
    // Far hills come first with their bottom just below the horizon; the coast drawn next overlaps
    // them.
    painter.drawPolygon(Ridge(noise, width, static_cast<int>(horizon + 1), horizon + 2, height * 0.07, 0.012));
    painter.setBrush(QColor(34, 18, 40));
    // The coast uses its own noise and covers only the left third of the width. Moving the closing
    // point to 0.38 of the width slants the right edge down instead of dropping it straight.
    QPolygonF coast = Ridge(ValueNoise(23), width / 3, static_cast<int>(horizon + 14), horizon + 4, height * 0.16, 0.02);
    coast.last().setX(width * 0.38);
    painter.drawPolygon(coast);
    painter.end();
    AddGrain(image, 2, 24);
    return image;
}

QImage PaintRoofWithModules(int width, int height)
{
    SkyStyle sky;
    sky.Gradient = {{0.0, QColor(52, 112, 190)}, {0.6, QColor(140, 186, 230)}, {1.0, QColor(210, 228, 244)}};
    sky.CloudCover = 0.25;
    sky.CloudScale = 1.0 / 140.0;
    sky.Seed = 31;
    QImage image = PaintSky(width, height, sky);
    // Positions below are on a 640x480 grid; `p` scales x and y separately to the requested size.
    const double sx = width / 640.0;
    const double sy = height / 480.0;
    const auto p = [sx, sy](double x, double y) { return QPointF(x * sx, y * sy); };
    // The lawn is written pixel by pixel before the painter is opened on the image.
    PaintLawn(image, 400 * sy, 32);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The tree is painted before the house so the walls overlap it.
    PaintTree(painter, p(60, 420), 190 * sy, QColor(62, 112, 52));
    painter.setPen(Qt::NoPen);
    // Walls: front in light, gable side in shade.
    painter.setBrush(QColor(0, 0, 0, 50));
    // A translucent ellipse under the house serves as its ground shadow.
    painter.drawEllipse(QRectF(p(100, 428), p(640, 452)));
    painter.setBrush(QColor(240, 232, 214));
    painter.drawPolygon(QPolygonF({p(120, 292), p(510, 292), p(510, 440), p(120, 440)}));
    painter.setBrush(QColor(206, 196, 176));
    // The gable side and its triangle share the darker wall colour.
    painter.drawPolygon(QPolygonF({p(510, 292), p(604, 268), p(604, 410), p(510, 440)}));
    painter.drawPolygon(QPolygonF({p(510, 292), p(560, 174), p(604, 268)}));
    // Shadow of the eaves on the front wall.
    QLinearGradient eaves(p(0, 292), p(0, 318));
    eaves.setColorAt(0.0, QColor(0, 0, 0, 80));
    eaves.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setBrush(eaves);
    painter.drawRect(QRectF(p(120, 292), p(510, 318)));

    // Roof corners in top-left, top-right, bottom-right, bottom-left order, as PaintRoofTiles'
    // quadToQuad expects.
    const QPolygonF roof({p(138, 170), p(566, 170), p(524, 300), p(92, 300)});
    PaintRoofTiles(painter, roof);
    painter.setBrush(QColor(80, 30, 22));
    // Dark strips along the right roof edge and along the gable slope.
    painter.drawPolygon(QPolygonF({p(566, 170), p(572, 170), p(530, 300), p(524, 300)}));
    painter.drawPolygon(QPolygonF({p(566, 170), p(572, 170), p(612, 266), p(606, 270)}));
    painter.setBrush(QColor(96, 38, 28));
    painter.drawRect(QRectF(p(92, 300), p(530, 306)));
    // Painted after the tiles so it covers them: 8 modules across and 3 down, margin 0, inside a
    // quadrilateral within the roof.
    PaintModuleField(painter, QPolygonF({p(176, 186), p(518, 186), p(488, 282), p(140, 282)}), 8, 3, 0.0);

    for (double x : {150.0, 236.0, 390.0, 452.0})
        PaintWindow(painter, QRectF(p(x, 336), p(x + 46, 392)));
    painter.setBrush(QColor(128, 86, 56));
    painter.drawRect(QRectF(p(306, 350), p(346, 440)));
    painter.setBrush(QColor(220, 190, 120));
    // Both radii use sx, so the door knob stays round when the picture is not 4:3.
    painter.drawEllipse(p(338, 398), 2.2 * sx, 2.2 * sx);
    PaintWindow(painter, QRectF(p(540, 310), p(570, 350)));
    painter.end();
    AddGrain(image, 2, 33);
    return image;
}

QImage PaintSolarPark(int width, int height)
{
    SkyStyle sky;
    sky.Gradient = {{0.0, QColor(44, 104, 182)}, {0.45, QColor(128, 176, 226)}, {0.56, QColor(214, 230, 244)},
                    {1.0, QColor(214, 230, 244)}};
    sky.CloudCover = 0.45;
    sky.CloudScale = 1.0 / 180.0;
    sky.Seed = 41;
    QImage image = PaintSky(width, height, sky);
    const double horizon = height * 0.55;
    PaintLawn(image, horizon, 42);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Distant woods on the horizon.
    painter.setBrush(QColor(54, 88, 60));
    painter.drawPolygon(Ridge(ValueNoise(43), width, static_cast<int>(horizon + 3), horizon + 2, height * 0.035, 0.03));
    // Rows of module tables from the back to the front; each shrinks with its distance, and
    // the grass between them stays visible.
    for (double z = 16.0; z >= 0.85; z /= 1.3) {
        // At z = 16 the base lies 0.42 / 16, about 2.6% of the height, below the horizon; at z = 1
        // it lies at 0.97 of the height.
        const double base = horizon + height * 0.42 / z;
        const double tableHeight = height * 0.06 / z;
        const double legs = tableHeight * 0.35;
        const double moduleWidth = width * 0.05 / z;
        // The module gap never drops below half a pixel, so far rows still show divisions.
        const double gap = std::max(0.5, width * 0.002 / z);
        const double top = base - legs - tableHeight;
        const double tableWidth = moduleWidth * 8;
        const double tableGap = moduleWidth * 0.6;
        painter.setBrush(QColor(20, 50, 20, 70));
        // A translucent band running from half a table height above the table's top to a tenth
        // below it shades the grass just behind the row.
        painter.drawRect(QRectF(0, top - tableHeight * 0.5, width, tableHeight * 0.6));
        // The first left edge is width/2 modulo the table pitch, minus one pitch. It therefore
        // starts left of x = 0, and some table's left edge falls exactly on the centre of the
        // picture.
        for (double left = std::fmod(width / 2.0, tableWidth + tableGap) - (tableWidth + tableGap); left < width;
             left += tableWidth + tableGap) {
            painter.setBrush(QColor(110, 112, 118));
            for (double post : {0.15, 0.5, 0.85})
                painter.drawRect(QRectF(left + tableWidth * post, base - legs - 1, std::max(1.0, 3.0 / z), legs + 1));
            for (int m = 0; m < 8; ++m) {
                const QRectF module(left + m * moduleWidth + gap / 2, top, moduleWidth - gap, tableHeight);
                QLinearGradient glass(module.topLeft(), module.bottomLeft());
                glass.setColorAt(0.0, QColor(110, 140, 190));
                glass.setColorAt(0.4, QColor(40, 62, 116));
                glass.setColorAt(1.0, QColor(22, 36, 78));
                painter.setBrush(glass);
                painter.drawRect(module);
            }
            painter.setBrush(QColor(200, 204, 212));
            // The light rail under the modules is at least 0.8 pixel tall, even in the farthest
            // rows.
            painter.drawRect(QRectF(left, base - legs - std::max(0.8, 2.0 / z), tableWidth, std::max(0.8, 2.0 / z)));
        }
    }
    painter.end();
    AddGrain(image, 2, 44);
    return image;
}

QImage PaintGlassPattern(int width, int height)
{
    // A soft, colourful backdrop seen through hammered glass.
    QImage backdrop = NewCanvas(width, height);
    FillVertical(backdrop, {{0.0, QColor(40, 96, 150)}, {0.5, QColor(92, 160, 190)}, {1.0, QColor(36, 84, 128)}});
    {
        QPainter painter(&backdrop);
        painter.setPen(Qt::NoPen);
        std::mt19937 random(51);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        const QColor tints[] = {QColor(200, 240, 255), QColor(120, 210, 200), QColor(255, 255, 255), QColor(90, 140, 220)};
        for (int i = 0; i < 26; ++i) {
            const QPointF c(unit(random) * width, unit(random) * height);
            const double r = 60 + unit(random) * 180;
            QColor tint = tints[i % 4];
            tint.setAlpha(110);
            QRadialGradient g(c, r);
            g.setColorAt(0.0, tint);
            tint.setAlpha(0);
            g.setColorAt(1.0, tint);
            painter.setBrush(g);
            painter.drawEllipse(c, r, r);
        }
    }
    backdrop = SoftBlur(backdrop, 8);

    // Textured glass: a field of softly warped round lenses that bend and catch the light.
    const double cell = 2.0 * std::numbers::pi / 46.0;
    const auto heightAt = [cell](double x, double y) {
        return std::sin(x * cell + 1.3 * std::sin(y * cell * 0.45)) * std::sin(y * cell + 1.3 * std::sin(x * cell * 0.38));
    };
    QImage image = NewCanvas(width, height);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Differences half a pixel to either side approximate the surface slope. Scaling the
            // slope by 160 turns it into a refraction offset, and the clamp keeps the sampled
            // pixel inside the backdrop.
            const double gx = (heightAt(x + 0.5, y) - heightAt(x - 0.5, y));
            const double gy = (heightAt(x, y + 0.5) - heightAt(x, y - 0.5));
            const int sx = std::clamp(static_cast<int>(x + gx * 160), 0, width - 1);
            const int sy = std::clamp(static_cast<int>(y + gy * 160), 0, height - 1);
            const QRgb seen = backdrop.pixel(sx, sy);
            // Light from the upper left catches the facets facing it.
            const double highlight = 0.32 * std::tanh((-gx - gy) * 5.0);
            const auto lit = [highlight](int c) {
                return std::clamp(static_cast<int>(highlight > 0 ? c + (255 - c) * highlight : c * (1 + highlight)), 0, 255);
            };
            line[x] = qRgb(lit(qRed(seen)), lit(qGreen(seen)), lit(qBlue(seen)));
        }
    }
    AddGrain(image, 2, 53);
    return image;
}

QImage PaintPearls(int width, int height)
{
    QImage image = NewCanvas(width, height);
    FillVertical(image, {{0.0, QColor(206, 208, 226)}, {0.55, QColor(178, 184, 212)}, {1.0, QColor(132, 138, 176)}});
    std::mt19937 random(61);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Draws a shadow offset down and right, a body lit from the upper left, and a faint warm glow
    // at the lower right. `alpha` scales every opacity.
    const auto pearl = [](QPainter& painter, QPointF c, double r, double alpha) {
        painter.setBrush(QColor(40, 40, 70, static_cast<int>(60 * alpha)));
        painter.drawEllipse(c + QPointF(r * 0.18, r * 0.3), r * 1.02, r * 0.98);
        QRadialGradient body(c + QPointF(-r * 0.35, -r * 0.4), r * 1.5);
        body.setColorAt(0.0, QColor(255, 255, 255, static_cast<int>(255 * alpha)));
        body.setColorAt(0.25, QColor(246, 240, 240, static_cast<int>(255 * alpha)));
        body.setColorAt(0.62, QColor(220, 212, 222, static_cast<int>(255 * alpha)));
        body.setColorAt(0.85, QColor(178, 176, 200, static_cast<int>(255 * alpha)));
        body.setColorAt(1.0, QColor(150, 156, 186, static_cast<int>(255 * alpha)));
        painter.setBrush(body);
        painter.drawEllipse(c, r, r);
        QRadialGradient rim(c + QPointF(r * 0.3, r * 0.45), r * 0.6);
        rim.setColorAt(0.0, QColor(255, 236, 232, static_cast<int>(90 * alpha)));
        rim.setColorAt(1.0, QColor(255, 236, 232, 0));
        painter.setBrush(rim);
        painter.drawEllipse(c, r, r);
    };
    {
        // Out-of-focus pearls behind.
        QImage back(image.size(), QImage::Format_ARGB32_Premultiplied);
        back.fill(Qt::transparent);
        QPainter painter(&back);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 16; ++i)
            pearl(painter, QPointF(unit(random) * width, unit(random) * height), 16 + unit(random) * 26, 0.35);
        painter.end();
        QPainter onto(&image);
        onto.drawImage(0, 0, SoftBlur(back, 10));
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Two strings of pearls sweeping through the lower right corner.
    const double scale = width / 800.0;
    for (int strand = 0; strand < 2; ++strand) {
        QPainterPath curve;
        // The second strand is the same curve lifted by 70 grid pixels.
        const double lift = strand * 70 * scale;
        curve.moveTo(width * 0.28, height * 1.05 - lift);
        curve.cubicTo(width * 0.55, height * 0.62 - lift, width * 0.82, height * 0.78 - lift, width * 1.05, height * 0.38 - lift);
        const double r = (strand == 0 ? 17.0 : 13.0) * scale;
        // pointAtPercent measures along the path's length, so a step of 2.05 radii of arc leaves
        // neighbouring pearls evenly spaced with a small gap between them.
        const double step = 2.05 * r / curve.length();
        for (double t = 0.0; t <= 1.0; t += step)
            pearl(painter, curve.pointAtPercent(t), r, 1.0);
    }
    for (int i = 0; i < 7; ++i)
        pearl(painter, QPointF(width * (0.62 + 0.05 * i + 0.02 * unit(random)), height * (0.86 + 0.08 * unit(random))),
              (10 + 8 * unit(random)) * scale, 1.0);
    painter.end();
    AddGrain(image, 2, 62);
    return image;
}

QImage PaintCompanionBackground(int width, int height)
{
    QImage image = NewCanvas(width, height);
    {
        QPainter painter(&image);
        QLinearGradient base(0, 0, width, height);
        base.setColorAt(0.0, QColor(14, 40, 74));
        base.setColorAt(0.6, QColor(22, 78, 104));
        base.setColorAt(1.0, QColor(30, 104, 112));
        painter.fillRect(image.rect(), base);
    }
    // AddGlow opens its own painter on the image, so it runs between the scoped base painter and
    // the next one.
    AddGlow(image, QPointF(width * 0.8, height * 0.2), width * 0.6, QColor(90, 170, 190), 0.5);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Faint chart grid and a rising yield curve: what the product computes.
    QPen grid(QColor(255, 255, 255, 22));
    grid.setWidthF(1.0);
    painter.setPen(grid);
    for (int x = 40; x < width; x += 40)
        painter.drawLine(x, 0, x, height);
    for (int y = 40; y < height; y += 40)
        painter.drawLine(0, y, width, y);
    QPainterPath curve;
    curve.moveTo(-10, height * 0.78);
    // The curve starts and ends 10 pixels outside the picture, so its ends never show.
    curve.cubicTo(width * 0.35, height * 0.76, width * 0.55, height * 0.5, width + 10, height * 0.16);
    for (int band = 0; band < 3; ++band) {
        QPen swoosh(QColor(240, 196, 90, 150 - band * 45));
        swoosh.setWidthF(5.0 - band * 1.5);
        painter.setPen(swoosh);
        // Three copies shifted down by 26 pixels each get fainter and thinner: alpha 150, 105, 60
        // and width 5, 3.5, 2.
        painter.drawPath(QTransform::fromTranslate(0, band * 26.0).map(curve));
    }
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        // Bar heights grow from 5% to 35.8% of the picture height. All bars stand on 0.92 of the
        // height, and the last one ends at 0.924 of the width.
        const double h = height * (0.05 + 0.028 * i);
        painter.setBrush(QColor(255, 255, 255, 26));
        painter.drawRect(QRectF(width * 0.06 + i * width * 0.074, height * 0.92 - h, width * 0.05, h));
    }
    const double s = width / 800.0;
    painter.setPen(QColor(255, 255, 255));
    painter.setFont(PictureFont(static_cast<int>(64 * s), QFont::Bold));
    painter.drawText(QPointF(44 * s, 118 * s), QStringLiteral("Kremonta"));
    // The second word starts after the first word plus a space, measured in the bold font that is
    // still set, so the lighter text follows without overlapping.
    const double nameWidth = QFontMetricsF(painter.font()).horizontalAdvance(QStringLiteral("Kremonta "));
    painter.setPen(QColor(240, 196, 90));
    painter.setFont(PictureFont(static_cast<int>(64 * s), QFont::Light));
    painter.drawText(QPointF(44 * s + nameWidth, 118 * s), QStringLiteral("pro 2010"));
    painter.setPen(QColor(214, 232, 240));
    painter.setFont(PictureFont(static_cast<int>(22 * s), QFont::Normal));
    painter.drawText(QPointF(48 * s, 156 * s), QStringLiteral("Wirtschaftlichkeitsrechnung für Solaranlagen"));
    painter.end();
    AddGrain(image, 2, 71);
    return image;
}
