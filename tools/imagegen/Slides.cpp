/*
 * Builds the SVG text for each slide of a fixed presentation and for two small page-orientation
 * icons. Each slide function gets a canvas from NewSlide, which carries the caption, part title
 * and page number, then draws shapes and text on it and returns the canvas's Document(). The money
 * and rate figures come from the Eeg tariff table and are worked in integer ten-thousandths of a
 * euro. Globalstrahlung also reads two GeoJSON files and projects their outlines onto the slide.
 * PresentationSlides pairs each slide's SVG with its file name from Slides::Entries by position,
 * so the order of the slide functions must match that table.
 */
#include "Slides.h"

#include "SlideCanvas.h"
#include "yield/EegTariffs.h"
#include "yield/SlideTable.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineF>
#include <QLocale>
#include <QPolygonF>

#include <cmath>
#include <cstdint>

using namespace SlideDesign;
using Style = SlideCanvas::TextStyle;
using Align = SlideCanvas::Align;
using Slides::Slide;

namespace {
// Every number shown on the slides is formatted with this locale, which uses a decimal comma and a
// thousands dot, so 9250 becomes "9.250".
const QLocale German(QLocale::German, QLocale::Germany);

// NewSlide picks this part title or the next one by the entry's Introduction flag.
const QString IntroPart = QStringLiteral("Solartechnik – Grundlagen");
const QString RulePart = QStringLiteral("Eigenverbrauch nach dem EEG");

// The page number is the slide's enum value plus one, shown out of Slides::SlideCount; the caption
// is read from the slide's entry as UTF-8.
SlideCanvas NewSlide(Slide slide)
{
    const Slides::Entry& entry = Slides::EntryOf(slide);
    return SlideCanvas(QString::fromUtf8(entry.Caption), entry.Introduction ? IntroPart : RulePart,
                       static_cast<int>(slide) + 1, Slides::SlideCount);
}

// Money and rates are worked in ten-thousandths of a euro (hundredths of a cent), so every
// product of kWh and a rate is exact and only the shown amount is rounded (half up) to cents.
using Micro = std::int64_t;
// llround absorbs the binary error of the double, so 0.2874 €/kWh becomes exactly 2874 instead of
// 2873 or 2874.0000001.
Micro RateOf(double euroPerKwh) { return std::llround(euroPerKwh * 10000); }
// Adding 50 before the integer division rounds half up for non-negative amounts: 123456 becomes
// 123506 / 100 = 1235 cents.
Micro Cents(Micro amount) { return (amount + 50) / 100; }
// Rounds to whole cents first and only then divides, so 123456 shows as "12,35 €" with no stray
// third decimal.
QString Euro(Micro amount) { return German.toString(Cents(amount) / 100.0, 'f', 2) + QStringLiteral(" €"); }
// A rate in hundredths of a cent divided by 100 gives cents with exactly two decimals, so 2874
// shows as "28,74" and no rounding occurs.
QString Ct(Micro rate) { return German.toString(rate / 100.0, 'f', 2); }
QString Kwh(int kwh) { return German.toString(kwh) + QStringLiteral(" kWh"); }

// Both tariffs are picked by their position in Eeg::Periods, so reordering that table changes
// which rates every slide below shows.
const Eeg::Tariff& Tariff2011() { return Eeg::Periods[1].BuiltIn; }
const Eeg::Tariff& TariffLate2010() { return Eeg::Periods[0].BuiltIn; }
// What the feed-in tariff is reduced by for the self-consumed share up to and above 30 %.
Micro DeductionUnder30() { return RateOf(Tariff2011().Einspeiseverguetung) - RateOf(Tariff2011().BonusUnter30); }
Micro DeductionOver30() { return RateOf(Tariff2011().Einspeiseverguetung) - RateOf(Tariff2011().BonusUeber30); }

QString Solartechnik()
{
    // Title on the left above three bullets; the sun and a house drawn from raw SVG elements fill
    // the right side.
    SlideCanvas s = NewSlide(Slide::Solartechnik);
    s.Text(QPointF(Margin, 250), QStringLiteral("Energie von der Sonne"), {44, true, Navy});
    s.Bullets(QPointF(Margin, 340), 860,
              {QStringLiteral("Die Sonne strahlt in einem Jahr über das 10.000-Fache der Energie auf die Erde, "
                              "die die Menschheit verbraucht."),
               QStringLiteral("Photovoltaik erzeugt Strom, Solarthermie erzeugt Wärme für Warmwasser und Heizung."),
               QStringLiteral("Anlagen auf Wohnhäusern, Scheunen und Gewerbebauten versorgen einzelne Häuser "
                              "dezentral.")});
    s.Sun(QPointF(1310, 330), 95);
    // A house with a PV field on its roof.
    s.Add(QStringLiteral("<polygon points=\"1040,660 1300,500 1560,660\" fill=\"#8e3b2f\"/>"));
    s.Add(QStringLiteral("<polygon points=\"1120,622 1300,512 1480,622\" fill=\"#1f4e9a\" stroke=\"#dfe8f5\" stroke-width=\"4\"/>"));
    // These lines split the roof field into panels; each top lies on the field's sloped edge, e.g.
    // x 1210 is halfway from 1120 to 1300, so its top is halfway from 622 to 512, which is 567.
    for (const auto& [x, top] : {std::pair{1210, 567}, std::pair{1300, 512}, std::pair{1390, 567}})
        s.Add(QStringLiteral("<line x1=\"%1\" y1=\"622\" x2=\"%1\" y2=\"%2\" stroke=\"#dfe8f5\" stroke-width=\"3\"/>")
                  .arg(x).arg(top));
    // The ends also sit on the sloped edges: 28 units above the field's base of 622, the left edge
    // is at 1120 + 28 × 180 / 110 ≈ 1166.
    s.Add(QStringLiteral("<line x1=\"1166\" y1=\"594\" x2=\"1434\" y2=\"594\" stroke=\"#dfe8f5\" stroke-width=\"3\"/>"));
    s.Box(1080, 660, 440, 250, QStringLiteral("#f3e3c3"), {}, 0);
    s.Box(1265, 760, 70, 150, QStringLiteral("#8e5a2f"), {}, 4);
    s.Box(1130, 710, 90, 80, QStringLiteral("#bcd7ee"), QStringLiteral("#ffffff"), 4);
    s.Box(1380, 710, 90, 80, QStringLiteral("#bcd7ee"), QStringLiteral("#ffffff"), 4);
    s.Add(QStringLiteral("<rect x=\"1000\" y=\"908\" width=\"600\" height=\"12\" fill=\"#7fae5a\"/>"));
    return s.Document();
}

QString Solarenergienutzung()
{
    SlideCanvas s = NewSlide(Slide::Solarenergienutzung);
    s.Sun(QPointF(800, 270), 50);
    s.Arrow(QPointF(720, 300), QPointF(470, 385), Orange, 7);
    s.Arrow(QPointF(880, 300), QPointF(1130, 385), Orange, 7);
    // Both panels share top and height so their headings and rows line up; each heading is centred
    // at 340, half the 680 panel width.
    const double top = 380, height = 425;
    s.Box(Margin, top, 680, height, Panel);
    s.Box(840, top, 680, height, Panel);
    s.Text(QPointF(Margin + 340, top + 58), QStringLiteral("Direkte Nutzung"), {42, true, Navy, Align::Middle});
    s.Text(QPointF(840 + 340, top + 58), QStringLiteral("Indirekte Nutzung"), {42, true, Navy, Align::Middle});
    const Style name{36, true, Orange};
    const Style text{SmallSize + 1, false, Ink};
    // Rows start 135 below the panel top; the left column steps 120 for two rows, the right only
    // 100 so its three rows end at top + 379, inside the 425 panel height.
    double y = top + 135;
    for (const auto& [head, line] : {std::pair{QStringLiteral("Photovoltaik"), QStringLiteral("Solarzellen erzeugen Strom")},
                                    std::pair{QStringLiteral("Solarthermie"), QStringLiteral("Kollektoren erzeugen Wärme")}}) {
        s.Text(QPointF(Margin + 40, y), head, name);
        s.Text(QPointF(Margin + 40, y + 44), line, text);
        y += 120;
    }
    y = top + 135;
    for (const auto& [head, line] : {std::pair{QStringLiteral("Windenergie"), QStringLiteral("Wind entsteht durch ungleiche Erwärmung")},
                                    std::pair{QStringLiteral("Wasserkraft"), QStringLiteral("Wasserkreislauf durch Verdunstung")},
                                    std::pair{QStringLiteral("Biomasse"), QStringLiteral("in Pflanzen gespeicherte Sonnenenergie")}}) {
        s.Text(QPointF(880, y), head, name);
        s.Text(QPointF(880, y + 44), line, text);
        y += 90 + 10;
    }
    // Placed at 866, below the panels, which end at 380 + 425 = 805.
    s.Paragraph(QPointF(Margin, 866), Width - 2 * Margin,
                QStringLiteral("Passive Nutzung: Das Gebäude selbst fängt Sonnenwärme ein – durch Ausrichtung, Fenster "
                               "und Speichermasse."),
                {SmallSize + 3, false, Ink});
    return s.Document();
}

QString Photovoltaik()
{
    SlideCanvas s = NewSlide(Slide::Photovoltaik);
    s.Bullets(QPointF(Margin, 255), 860,
              {QStringLiteral("Eine Solarzelle besteht meist aus Silizium mit zwei unterschiedlich dotierten Schichten; "
                              "an ihrer Grenze, dem p-n-Übergang, entsteht ein elektrisches Feld."),
               QStringLiteral("Licht setzt Elektronen frei, das Feld trennt sie: Es fließt Gleichstrom."),
               QStringLiteral("Eine Zelle liefert rund 0,5 V – viele Zellen in Reihe bilden ein Modul."),
               QStringLiteral("Nennleistung in kWp (Kilowatt-Peak), gemessen unter Standard-Testbedingungen.")},
              {36, false, Ink});
    // The cell in section: light, n and p layers, contacts and the load.
    for (int i = 0; i < 3; ++i)
        s.Arrow(QPointF(1080 + i * 120, 190), QPointF(1130 + i * 120, 265), SlideDesign::Sun, 7);
    // The thin n layer (280–326) lies directly on the p layer (326–456), so the two boxes read as
    // one cell.
    s.Box(1020, 280, 480, 46, QStringLiteral("#5b9be0"), {}, 0);
    s.Box(1020, 326, 480, 130, QStringLiteral("#1f4e9a"), {}, 0);
    s.Text(QPointF(1260, 314), QStringLiteral("n-Schicht"), {SmallSize, true, QStringLiteral("#ffffff"), Align::Middle});
    s.Text(QPointF(1260, 402), QStringLiteral("p-Schicht"), {SmallSize, true, QStringLiteral("#ffffff"), Align::Middle});
    // The wire leaves the n layer at its right edge and ends at the load circle centred at (1260,
    // 560) with radius 58; the second wire runs from the other side of the circle back into the p
    // layer at y 440.
    s.Add(QStringLiteral("<polyline points=\"1500,300 1550,300 1550,560 1320,560\" fill=\"none\" stroke=\"#444\" stroke-width=\"5\"/>"));
    s.Add(QStringLiteral("<polyline points=\"1200,560 980,560 980,440 1020,440\" fill=\"none\" stroke=\"#444\" stroke-width=\"5\"/>"));
    s.Add(QStringLiteral("<circle cx=\"1260\" cy=\"560\" r=\"58\" fill=\"#fff6d6\" stroke=\"#444\" stroke-width=\"5\"/>"));
    s.Text(QPointF(1260, 572), QStringLiteral("Last"), {SmallSize, true, Ink, Align::Middle});
    s.Text(QPointF(1260, 664), QStringLiteral("Gleichstrom"), {SmallSize, false, Grey, Align::Middle});
    // Efficiencies around 2010.
    s.Text(QPointF(1000, 735), QStringLiteral("Wirkungsgrade um 2010"), {SmallSize + 3, true, Navy});
    const QStringList types = {QStringLiteral("monokristallin"), QStringLiteral("polykristallin"), QStringLiteral("Dünnschicht")};
    const QStringList values = {QStringLiteral("bis etwa 20 %"), QStringLiteral("etwa 12–16 %"), QStringLiteral("meist 5–7 %")};
    // types and values are read pairwise by index, so both lists must keep the same length; names
    // are left-aligned at 1000 and values right-aligned at 1520, one row every 46 units.
    for (int i = 0; i < types.size(); ++i) {
        s.Text(QPointF(1000, 787 + i * 46), types.at(i), {SmallSize, false, Ink});
        s.Text(QPointF(1520, 787 + i * 46), values.at(i), {SmallSize, true, Ink, Align::End});
    }
    return s.Document();
}

QString GeschichteDerPV()
{
    SlideCanvas s = NewSlide(Slide::GeschichteDerPV);
    // The layout below reads exactly ten entries, five per column.
    const std::pair<const char*, const char*> events[] = {
        {"1839", "Alexandre Edmond Becquerel entdeckt den photovoltaischen Effekt."},
        {"1883", "Charles Fritts baut die erste Solarzelle aus Selen (Wirkungsgrad 1–2 %)."},
        {"1905", "Albert Einstein erklärt den Photoeffekt; 1921 Nobelpreis für Physik."},
        {"1954", "Bell Laboratories: erste Silizium-Solarzellen mit rund 6 % Wirkungsgrad."},
        {"1958", "Der Satellit Vanguard 1 fliegt als erster mit Solarzellen ins All."},
        {"1990", "1000-Dächer-Programm von Bund und Ländern: über 2.000 Dachanlagen."},
        {"2000", "Das EEG tritt in Kraft: 99 Pfennig je eingespeister kWh Solarstrom."},
        {"2004", "EEG-Novelle: 57,40 ct/kWh für Dachanlagen bis 30 kW."},
        {"2009", "EEG 2009: erstmals eine Vergütung für selbst verbrauchten Solarstrom."},
        {"2010", "Rekordjahr: rund 7.400 MW neue PV-Leistung in Deutschland."},
    };
    // Column 0 takes events 0–4 and column 1 events 5–9 through column * 5 + row; the columns are
    // 740 apart.
    for (int column = 0; column < 2; ++column) {
        const double x = Margin + column * 740;
        // The vertical timeline runs from 205 to 905 at x + 10, where each event's dot is also
        // centred, 12 above its text baseline; rows are 140 apart, from 250 to 810.
        s.Add(QStringLiteral("<line x1=\"%1\" y1=\"205\" x2=\"%1\" y2=\"905\" stroke=\"#c9d3dc\" stroke-width=\"6\"/>")
                  .arg(x + 10));
        for (int row = 0; row < 5; ++row) {
            const auto& [year, text] = events[column * 5 + row];
            const double y = 250 + row * 140;
            s.Add(QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"14\" fill=\"%3\"/>").arg(x + 10).arg(y - 12).arg(Orange));
            s.Text(QPointF(x + 40, y), QString::fromUtf8(year), {40, true, Orange});
            s.Paragraph(QPointF(x + 160, y), 540, QString::fromUtf8(text), {SmallSize + 1, false, Ink}, 1.2);
        }
    }
    return s.Document();
}

QString Stromgewinnung()
{
    SlideCanvas s = NewSlide(Slide::Stromgewinnung);
    // A label may contain a soft hyphen (U+00AD), which is removed before it is drawn.
    const QStringList chain = {QStringLiteral("Solar­module"), QStringLiteral("Wechselrichter"), QStringLiteral("Zähler"),
                               QStringLiteral("Hausnetz"), QStringLiteral("Öffentliches Netz")};
    const QStringList fills = {QStringLiteral("#1f4e9a"), Orange, Grey, Green, Blue};
    // Five boxes of 250 with four gaps of 47.5 span 1440 units from Margin.
    const double w = 250, gap = 47.5, top = 210, h = 130;
    for (int i = 0; i < chain.size(); ++i) {
        const double x = Margin + i * (w + gap);
        s.LabelledBox(x, top, w, h, fills.at(i), QString(chain.at(i)).remove(QChar(0xAD)));
        // Arrows are drawn only between boxes, with 4 units clear of each box edge.
        if (i + 1 < chain.size())
            s.Arrow(QPointF(x + w + 4, top + h / 2), QPointF(x + w + gap - 4, top + h / 2), Ink, 6);
    }
    // What flows where.
    const double y = top + h + 30;
    // The first bracket spans the module box and half of the gap to the inverter; the second
    // starts 8 units later and runs to the right margin, so the split marks where direct current
    // becomes alternating current.
    s.Add(QStringLiteral("<polyline points=\"%1,%2 %1,%3 %4,%3 %4,%2\" fill=\"none\" stroke=\"%5\" stroke-width=\"4\"/>")
              .arg(Margin).arg(y).arg(y + 18).arg(Margin + w + gap / 2).arg(Grey));
    s.Add(QStringLiteral("<polyline points=\"%1,%2 %1,%3 %4,%3 %4,%2\" fill=\"none\" stroke=\"%5\" stroke-width=\"4\"/>")
              .arg(Margin + w + gap / 2 + 8).arg(y).arg(y + 18).arg(Width - Margin).arg(Grey));
    // Centred on the first bracket: Margin plus half of its length, w + gap / 2.
    s.Text(QPointF(Margin + (w + gap / 2) / 2, y + 60), QStringLiteral("Gleichstrom"), {SmallSize, true, Grey, Align::Middle});
    s.Text(QPointF((Margin + w + gap / 2 + Width - Margin) / 2, y + 60), QStringLiteral("Wechselstrom 230 V"),
           {SmallSize, true, Grey, Align::Middle});
    s.Bullets(QPointF(Margin, 520), Width - 2 * Margin,
              {QStringLiteral("Der Wechselrichter macht aus dem schwankenden Gleichstrom der Module Wechselstrom "
                              "mit 230 V und hält sie im Punkt maximaler Leistung (MPP-Tracking)."),
               QStringLiteral("Bei einer Störung im Netz trennt er die Anlage sofort vom Netz."),
               QStringLiteral("Solarstrom fließt zuerst in die Stromkreise des Hauses; Überschüsse gehen ins "
                              "öffentliche Netz, fehlender Strom kommt wie bisher aus dem Netz."),
               QStringLiteral("Der Netzbetreiber muss Solarstrom vorrangig abnehmen (§ 8 EEG).")},
              {35, false, Ink}, 0.45);
    return s.Document();
}

// Longitude/latitude onto the slide: an equirectangular projection around the centre of Germany,
// true to scale there, `pixelsPerKm` units per kilometre, centred at `centre`.
struct MapProjection {
    QPointF Centre;
    double PixelsPerKm;
    // Longitude is scaled by the cosine of the centre latitude so east-west distances are true
    // there, and y is negated because SVG y grows downward. For example, (10.45, 55.06) gives x 0
    // and y 3.9 × 111.32 ≈ 434.1 km, which at 0.86 per km is about 373 units above the centre.
    QPointF operator()(double lon, double lat) const
    {
        // The length of one degree of latitude in kilometres.
        constexpr double KmPerDegree = 111.32;
        constexpr double Lon0 = 10.45, Lat0 = 51.16;
        const double x = (lon - Lon0) * std::cos(Lat0 * M_PI / 180) * KmPerDegree;
        const double y = (lat - Lat0) * KmPerDegree;
        return Centre + QPointF(x, -y) * PixelsPerKm;
    }
};

// The path data of every ring of a (Multi)Polygon geometry.
QString PathOfGeometry(const QJsonObject& geometry, const MapProjection& project)
{
    // A Polygon's coordinates are a list of rings, whereas a MultiPolygon's are a list of
    // polygons; wrapping a Polygon once more lets one loop handle both, and any other type is read
    // as a MultiPolygon.
    QJsonArray polygons = geometry.value(QStringLiteral("coordinates")).toArray();
    if (geometry.value(QStringLiteral("type")).toString() == QStringLiteral("Polygon"))
        polygons = QJsonArray{polygons};
    QString path;
    for (const QJsonValue& polygon : polygons)
        for (const QJsonValue& ring : polygon.toArray()) {
            // Points closer than MinStep to the last one kept add nothing visible on a slide and
            // only make the picture and the hand-out larger and slower.
            constexpr double MinStep = 3;
            // Each ring starts with a move command, continues with line commands and is closed
            // with Z, giving one subpath per ring in a single path string.
            QChar command = QLatin1Char('M');
            QPointF last;
            int kept = 0;
            for (const QJsonValue& point : ring.toArray()) {
                // GeoJSON stores a point as longitude, then latitude.
                const QPointF p = project(point[0].toDouble(), point[1].toDouble());
                // The first point of a ring is always kept; at the 0.86 units per km used in
                // Globalstrahlung, the 3-unit step drops points closer than about 3.5 km to the
                // last kept point.
                if (kept > 0 && QLineF(last, p).length() < MinStep)
                    continue;
                // One decimal is enough at slide scale; the command letter itself separates
                // points, so the path reads "M12.3 45.6L13.0 47.1…".
                path += QStringLiteral("%1%2 %3").arg(command).arg(p.x(), 0, 'f', 1).arg(p.y(), 0, 'f', 1);
                command = QLatin1Char('L');
                last = p;
                ++kept;
            }
            // A ring whose points list is empty adds nothing, not even a stray Z.
            if (kept > 0)
                path += QLatin1Char('Z');
        }
    return path;
}

QJsonArray FeaturesOf(const QString& geoJsonFile)
{
    QFile file(geoJsonFile);
    // An unreadable file gives an empty list; invalid JSON or a missing "features" key also ends
    // in an empty array through the empty document object.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("features")).toArray();
}

QString Globalstrahlung(const QString& outlineGeoJson, const QString& statesGeoJson)
{
    const QJsonArray outline = FeaturesOf(outlineGeoJson);
    // Without an outline the slide is not drawn at all and an empty string is returned, which
    // PresentationSlides still stores under this slide's file name; a missing states file only
    // leaves out the borders.
    if (outline.isEmpty())
        return {};
    SlideCanvas s = NewSlide(Slide::Globalstrahlung);
    // The projection's centre and scale are fixed for this slide.
    const MapProjection project{QPointF(1235, 560), 0.86};
    // North (top, about 900 kWh/m²) to south (about 1.200 kWh/m²).
    const QStringList scale = {QStringLiteral("#fff1b8"), QStringLiteral("#ffd166"), QStringLiteral("#f4a03a"),
                               QStringLiteral("#e0602a")};
    // The gradient runs along the projection's central meridian from latitude 55.06 (about y 187)
    // to 47.27 (about y 932), so the colour changes only from north to south across the outline.
    s.LinearGradient(QStringLiteral("nordsued"), project(10.45, 55.06), project(10.45, 47.27), scale);
    // Every outline feature is filled through the gradient's id, so LinearGradient must be called
    // before these paths reference url(#nordsued).
    for (const QJsonValue& feature : outline)
        s.Add(QStringLiteral("<path d=\"%1\" fill=\"url(#nordsued)\" stroke=\"%2\" stroke-width=\"3\" "
                             "stroke-linejoin=\"round\"/>")
                  .arg(PathOfGeometry(feature[QStringLiteral("geometry")].toObject(), project), Navy));
    // Borders are added after the outline so they are painted over its fill.
    for (const QJsonValue& state : FeaturesOf(statesGeoJson))
        s.Add(QStringLiteral("<path d=\"%1\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"1.5\" "
                             "stroke-opacity=\"0.8\" stroke-linejoin=\"round\"/>")
                  .arg(PathOfGeometry(state[QStringLiteral("geometry")].toObject(), project)));
    // Bullets returns the y position after its last bullet, so the rule-of-thumb box follows the
    // text however many lines it wraps to.
    const double after = s.Bullets(
        QPointF(Margin, 250), 800,
        {QStringLiteral("Globalstrahlung: die gesamte Sonnenstrahlung auf eine waagerechte Fläche – direkte und "
                        "diffuse Strahlung."),
         QStringLiteral("Jahressumme in Deutschland: etwa 900 bis 1.200 kWh pro m²."),
         QStringLiteral("Sonnenscheindauer: 1.300 bis 1.900 Stunden im Jahr.")},
        {35, false, Ink}, 0.45);
    s.Box(Margin, after - 10, 800, 130, Panel);
    s.Paragraph(QPointF(Margin + 30, after + 42), 740,
                QStringLiteral("Faustregel: 1 kWp bringt im Jahr etwa 900 kWh im Norden bis 1.100 kWh im Süden."),
                {35, true, Navy});
    // The colour scale.
    const double barTop = 800;
    // The legend uses the same colours on a horizontal 640-unit gradient; the labels below sit at
    // 0, 320 and 640, its start, middle and end.
    s.LinearGradient(QStringLiteral("legende"), QPointF(Margin, 0), QPointF(Margin + 640, 0), scale);
    s.Add(QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"640\" height=\"36\" fill=\"url(#legende)\" stroke=\"%3\" "
                         "stroke-width=\"2\"/>")
              .arg(Margin).arg(barTop).arg(Grey));
    s.Text(QPointF(Margin, barTop + 76), QStringLiteral("900"), {SmallSize, true, Ink});
    s.Text(QPointF(Margin + 320, barTop + 76), QStringLiteral("1.050"), {SmallSize, true, Ink, Align::Middle});
    s.Text(QPointF(Margin + 640, barTop + 76), QStringLiteral("1.200"), {SmallSize, true, Ink, Align::End});
    s.Text(QPointF(Margin, barTop - 18), QStringLiteral("kWh/m² und Jahr, Norden → Süden (vereinfacht)"),
           {SmallSize, false, Grey});
    return s.Document();
}

QString EegSlide()
{
    SlideCanvas s = NewSlide(Slide::Eeg);
    s.Bullets(QPointF(Margin, 260), Width - 2 * Margin,
              {QStringLiteral("Erneuerbare-Energien-Gesetz (EEG): in Kraft seit dem 1. April 2000."),
               QStringLiteral("Der Netzbetreiber muss Solarstrom vorrangig abnehmen und mit dem gesetzlich "
                              "festgelegten Satz vergüten."),
               QStringLiteral("Die Vergütung wird 20 Kalenderjahre plus das Jahr der Inbetriebnahme gezahlt; "
                              "der Satz bleibt die ganze Zeit gleich."),
               QStringLiteral("Für neue Anlagen sinken die Sätze regelmäßig – wie stark, hängt vom Zubau ab.")});
    // The term of a plant commissioned in 2011.
    const double top = 760, left = Margin, width = Width - 2 * Margin, cell = width / 21;
    s.Box(left, top, cell, 60, Orange, {}, 6);
    for (int year = 1; year <= 20; ++year)
        s.Box(left + year * cell + 3, top, cell - 6, 60, year % 2 ? Green : QStringLiteral("#3f9a66"), {}, 6);
    s.Text(QPointF(left, top - 18), QStringLiteral("Inbetriebnahme 2011"), {SmallSize, true, Orange});
    s.Text(QPointF(left + width, top - 18), QStringLiteral("Vergütung bis Ende 2031"), {SmallSize, true, Green, Align::End});
    // 1.5 cells is the middle of the second cell, the first full year; the end label sits in the
    // middle of the last cell.
    s.Text(QPointF(left + cell * 1.5, top + 100), QStringLiteral("2012"), {SmallSize, true, Green, Align::Middle});
    s.Text(QPointF(left + width - cell / 2, top + 100), QStringLiteral("2031"), {SmallSize, true, Green, Align::Middle});
    s.Text(QPointF(left + width / 2, top + 100), QStringLiteral("Satz des Jahres 2011 für 20 volle Kalenderjahre"),
           {SmallSize, false, Grey, Align::Middle});
    return s.Document();
}

QString EegEigenverbrauch()
{
    SlideCanvas s = NewSlide(Slide::EegEigenverbrauch);
    const double after = s.Bullets(
        QPointF(Margin, 255), Width - 2 * Margin,
        {QStringLiteral("Seit 2009 vergütet das EEG auch selbst verbrauchten Solarstrom (§ 33 Abs. 2)."),
         QStringLiteral("Ab 1. Juli 2010: Dachanlagen bis 500 kW, Inbetriebnahme bis 31. März 2012."),
         QStringLiteral("Für Strom, den Betreiber oder Dritte in unmittelbarer Nähe der Anlage selbst verbrauchen "
                        "und nachweisen.")},
        {36, false, Ink}, 0.45);
    const double top = after + 10, w = 690, h = 210;
    s.Text(QPointF(Width / 2, top), QStringLiteral("Eigenverbrauchsvergütung = Einspeisevergütung minus …"),
           {40, true, Navy, Align::Middle});
    // The deduction up to 30 % is shown with two decimals, while the one above 30 % is rounded to
    // whole cents, e.g. 800 ten-thousandths shows as "8".
    const QString under = QStringLiteral("%1 ct/kWh").arg(Ct(DeductionUnder30()));
    const QString over = QStringLiteral("%1 ct/kWh").arg(German.toString(DeductionOver30() / 100.0, 'f', 0));
    const QString white = QStringLiteral("#ffffff");
    const std::pair<double, std::pair<QString, QString>> boxes[] = {
        {Margin, {QStringLiteral("für den Anteil bis 30 %"), under}},
        {Width - Margin - w, {QStringLiteral("für den Anteil über 30 %"), over}}};
    for (const auto& [x, texts] : boxes) {
        // The colour is chosen from the box position, so the left box is green and the right one
        // blue.
        s.Box(x, top + 40, w, h, x == Margin ? Green : Blue);
        s.Text(QPointF(x + w / 2, top + 40 + 70), texts.first, {36, true, white, Align::Middle});
        s.Text(QPointF(x + w / 2, top + 40 + 160), QStringLiteral("− ") + texts.second, {60, true, white, Align::Middle});
    }
    s.Paragraph(QPointF(Margin, top + h + 110), Width - 2 * Margin,
                QStringLiteral("Anteil = selbst verbrauchter Strom im Verhältnis zur Jahreserzeugung. Der Satz gilt "
                               "für die ganze EEG-Laufzeit. Ziel: Verbrauch an die Erzeugung anpassen und die Netze "
                               "entlasten."),
                {SmallSize + 1, false, Grey});
    return s.Document();
}

QString SchemaEigenverbrauch()
{
    SlideCanvas s = NewSlide(Slide::SchemaEigenverbrauch);
    // Four equal columns fill the content width, with the remainder split into three gaps;
    // x(column) gives a column's left edge.
    const double w = 320, h = 160, gap = (Width - 2 * Margin - 4 * w) / 3, top = 200, bottom = 520;
    auto x = [&](int column) { return Margin + column * (w + gap); };
    s.LabelledBox(x(0), top, w, h, QStringLiteral("#1f4e9a"), QStringLiteral("PV-Module"), QStringLiteral("Gleichstrom"));
    s.LabelledBox(x(1), top, w, h, Orange, QStringLiteral("Wechselrichter"), QStringLiteral("macht Wechselstrom"));
    s.LabelledBox(x(2), top, w, h, Grey, QStringLiteral("Erzeugungszähler"), QStringLiteral("misst den ganzen Solarstrom"));
    s.LabelledBox(x(3), top, w, h, Green, QStringLiteral("Hausverteilung"), QStringLiteral("mit den Verbrauchern"));
    // The bidirectional meter sits under the house distribution in column 3, and the grid box
    // spans columns 1 and 2 from the left edge of one to the right edge of the other.
    s.LabelledBox(x(3), bottom, w, h, Grey, QStringLiteral("Zweirichtungs- zähler"), QStringLiteral("Bezug und Einspeisung"));
    s.LabelledBox(x(1), bottom, x(2) + w - x(1), h, Blue, QStringLiteral("Öffentliches Netz"));
    // Arrows run along the top row from modules to inverter to generation meter to distribution.
    for (int column = 0; column < 3; ++column)
        s.Arrow(QPointF(x(column) + w + 4, top + h / 2), QPointF(x(column + 1) - 4, top + h / 2), Ink, 7);
    // The label sits above the arrow between columns 2 and 3, halfway across that gap.
    s.Text(QPointF(x(2) + w + gap / 2, top - 14), QStringLiteral("Eigenverbrauch"), {SmallSize, true, Green, Align::Middle});
    // Surplus down to the grid, purchase up from it.
    s.Arrow(QPointF(x(3) + w * 0.35, top + h + 4), QPointF(x(3) + w * 0.35, bottom - 4), Blue, 7);
    s.Arrow(QPointF(x(3) + w * 0.65, bottom - 4), QPointF(x(3) + w * 0.65, top + h + 4), Red, 7);
    s.Text(QPointF(x(3) + w * 0.35 - 16, top + h + 92), QStringLiteral("Überschuss"), {SmallSize, true, Blue, Align::End});
    s.Text(QPointF(x(3) + w * 0.65 + 16, top + h + 92), QStringLiteral("Bezug"), {SmallSize, true, Red});
    // The same two flows continue horizontally between the meter and the grid, surplus at 30 % of
    // the box height and purchase at 70 %.
    s.Arrow(QPointF(x(3) - 4, bottom + h * 0.3), QPointF(x(2) + w + 4, bottom + h * 0.3), Blue, 7);
    s.Arrow(QPointF(x(2) + w + 4, bottom + h * 0.7), QPointF(x(3) - 4, bottom + h * 0.7), Red, 7);
    // A small key in column 0 explains the blue and red arrow colours.
    s.Arrow(QPointF(x(0), bottom + 40), QPointF(x(0) + 60, bottom + 40), Blue, 6);
    s.Text(QPointF(x(0) + 75, bottom + 51), QStringLiteral("Einspeisung"), {SmallSize, true, Blue});
    s.Arrow(QPointF(x(0) + 60, bottom + 110), QPointF(x(0), bottom + 110), Red, 6);
    s.Text(QPointF(x(0) + 75, bottom + 121), QStringLiteral("Bezug"), {SmallSize, true, Red});
    s.Bullets(QPointF(Margin, 775), Width - 2 * Margin,
              {QStringLiteral("Zwei Zähler: Der Erzeugungszähler misst den gesamten Solarstrom, der "
                              "Zweirichtungszähler Bezug und Einspeisung getrennt."),
               QStringLiteral("Eigenverbrauch = Erzeugung − Einspeisung")},
              {34, false, Ink}, 0.4);
    return s.Document();
}

QString EigenverbrauchAbrechnung()
{
    SlideCanvas s = NewSlide(Slide::EigenverbrauchAbrechnung);
    // The worked example: 10 kWp, 925 kWh/kWp, commissioned 2011, 20 ct/kWh saved (net).
    const int yearly = 10 * 925;
    const Micro feedIn = RateOf(Tariff2011().Einspeiseverguetung);
    const Micro under = RateOf(Tariff2011().BonusUnter30);
    const Micro over = RateOf(Tariff2011().BonusUeber30);
    // 2000 ten-thousandths of a euro is 20 ct per kWh.
    const Micro price = 2000;
    struct Case {
        int Self;
        Micro Bonus, Sold, Saved, Sum;
    };
    // kWh figures are whole numbers cut down by integer division: 30 % gives 2775 kWh, 40 % gives
    // 3700 kWh, and the 30 % share is 2775 kWh, so at 40 % the remaining 925 kWh earn the rate
    // above 30 %.
    auto caseOf = [&](int percent) {
        Case c{};
        c.Self = yearly * percent / 100;
        const int share30 = yearly * 30 / 100;
        // Each rate band is rounded to whole cents on its own, then multiplied by 100 to return to
        // ten-thousandths.
        c.Bonus = Cents(std::min(c.Self, share30) * under) * 100 + Cents(std::max(0, c.Self - share30) * over) * 100;
        c.Sold = (yearly - c.Self) * feedIn;
        // At 30 % this is 2775 × 2000 = 5,550,000, shown as "555,00 €"; at 40 % it is 7,400,000,
        // shown as "740,00 €".
        c.Saved = c.Self * price;
        // The sum is made of parts already rounded to cents, so the shown sum equals the sum of
        // the shown lines to the cent.
        c.Sum = Cents(c.Bonus) * 100 + Cents(c.Sold) * 100 + Cents(c.Saved) * 100;
        return c;
    };
    const Case a = caseOf(30), b = caseOf(40);
    // The whole yield fed in at the feed-in rate, used as the comparison with no self-consumption.
    const Micro full = yearly * feedIn;

    s.Text(QPointF(Margin, 240), QStringLiteral("Beispiel: Inbetriebnahme 2011, 10 kWp, 925 kWh/kWp, Strompreis 20 ct/kWh netto"),
           {SmallSize + 2, true, Navy});
    s.Text(QPointF(Margin, 288),
           QStringLiteral("Sätze 2011: Einspeisung %1 ct, Eigenverbrauch %2 ct (bis 30 %) bzw. %3 ct (über 30 %)")
               .arg(Ct(feedIn), Ct(under), Ct(over)),
           {SmallSize, false, Grey});
    const double col1 = 1130, col2 = Width - Margin, rowHeight = 58;
    double y = 360;
    s.Text(QPointF(col1, y), QStringLiteral("30 % Eigenverbrauch"), {SmallSize, true, Navy, Align::End});
    s.Text(QPointF(col2, y), QStringLiteral("40 % Eigenverbrauch"), {SmallSize, true, Navy, Align::End});
    s.Add(QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" stroke=\"%4\" stroke-width=\"3\"/>")
              .arg(Margin).arg(y + 18).arg(col2).arg(Navy));
    struct Row {
        QString Label, First, Second;
        bool Strong;
        QString Fill;
    };
    // Both value columns are right-aligned on col1 and col2; Strong rows are bold, and Fill sets
    // their text colour.
    const std::vector<Row> rows = {
        {QStringLiteral("Jahresertrag"), Kwh(yearly), Kwh(yearly), false, Ink},
        {QStringLiteral("Eigenverbrauch"), Kwh(a.Self), Kwh(b.Self), false, Ink},
        {QStringLiteral("Eigenverbrauchsvergütung"), Euro(a.Bonus), Euro(b.Bonus), false, Ink},
        {QStringLiteral("Einspeisung (%1 bzw. %2)").arg(Kwh(yearly - a.Self), Kwh(yearly - b.Self)), Euro(a.Sold), Euro(b.Sold), false, Ink},
        {QStringLiteral("Eingesparter Strombezug"), Euro(a.Saved), Euro(b.Saved), false, Ink},
        {QStringLiteral("Summe je Jahr"), Euro(a.Sum), Euro(b.Sum), true, Ink},
        {QStringLiteral("Volleinspeisung zum Vergleich"), Euro(full), Euro(full), false, Grey},
        {QStringLiteral("Vorteil je Jahr"), QStringLiteral("+ ") + Euro(a.Sum - Cents(full) * 100),
         QStringLiteral("+ ") + Euro(b.Sum - Cents(full) * 100), true, Green},
    };
    // Each row moves down 58 before drawing, and odd rows get a shaded band reaching 40 above the
    // baseline.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        y += rowHeight;
        const Row& row = rows[i];
        if (i % 2 == 1)
            s.Box(Margin - 10, y - 40, col2 - Margin + 20, rowHeight, Panel, {}, 0);
        const Style label{SmallSize + 1, row.Strong, row.Fill};
        s.Text(QPointF(Margin, y), row.Label, label);
        s.Text(QPointF(col1, y), row.First, {SmallSize + 1, row.Strong, row.Fill, Align::End});
        s.Text(QPointF(col2, y), row.Second, {SmallSize + 1, row.Strong, row.Fill, Align::End});
    }
    s.Text(QPointF(Margin, y + 62), QStringLiteral("Umsatzsteuer nicht berücksichtigt."), {SmallSize, false, Grey});
    return s.Document();
}

QString Eigenverbrauchsregelung()
{
    SlideCanvas s = NewSlide(Slide::Eigenverbrauchsregelung);
    const Micro feedIn = RateOf(Tariff2011().Einspeiseverguetung);
    const Micro bonus = RateOf(Tariff2011().BonusUnter30);
    const Micro price = 2000;
    s.Text(QPointF(Margin, 245), QStringLiteral("Was bringt eine kWh Solarstrom? (Inbetriebnahme 2011, Anteil bis 30 %)"),
           {SmallSize + 3, true, Navy});
    // Bars start at x 420 and are 27 units long per cent.
    const double left = 420, perCent = 27, h = 90;
    // A rate in hundredths of a cent divided by 100 gives cents, so 2000 gives a bar 20 × 27 = 540
    // long; the right end is returned so the next bar can continue from it.
    auto bar = [&](double x, double y, Micro rate, const QString& fill, const QString& label) {
        const double w = rate / 100.0 * perCent;
        s.Box(x, y, w, h, fill, {}, 4);
        s.Text(QPointF(x + w / 2, y + 58), label, {SmallSize + 1, true, QStringLiteral("#ffffff"), Align::Middle});
        return x + w;
    };
    s.Text(QPointF(Margin, 350), QStringLiteral("Einspeisung"), {36, true, Ink});
    const double fedEnd = bar(left, 290, feedIn, Blue, QStringLiteral("%1 ct").arg(Ct(feedIn)));
    s.Text(QPointF(fedEnd + 20, 350), QStringLiteral("= %1 ct").arg(Ct(feedIn)), {36, true, Blue});
    s.Text(QPointF(Margin, 480), QStringLiteral("Eigenverbrauch"), {36, true, Ink});
    const double bonusEnd = bar(left, 420, bonus, Green, QStringLiteral("%1 ct Vergütung").arg(Ct(bonus)));
    // The saved price bar starts 4 units after the bonus bar, so the two bars read as one total
    // per kWh.
    const double savedEnd = bar(bonusEnd + 4, 420, price, Orange, QStringLiteral("%1 ct gesparter Strompreis").arg(Ct(price)));
    s.Text(QPointF(savedEnd + 20, 480), QStringLiteral("= %1 ct").arg(Ct(bonus + price)), {36, true, Green});
    // The deductions are the ones from the two EEG slides, so all three slides show the same
    // figures.
    s.Bullets(QPointF(Margin, 620), Width - 2 * Margin,
              {QStringLiteral("Vorteil je selbst verbrauchter kWh = Netto-Strompreis − %1\u00a0ct (Anteil bis 30\u00a0%) "
                              "bzw. −\u00a0%2\u00a0ct (über 30\u00a0%) – unabhängig vom Jahr der Inbetriebnahme.")
                   .arg(Ct(DeductionUnder30()), German.toString(DeductionOver30() / 100.0, 'f', 0)),
               QStringLiteral("Eigenverbrauch lohnt sich, sobald der Netto-Strompreis über %1 ct/kWh liegt.")
                   .arg(Ct(DeductionUnder30())),
               QStringLiteral("Haushaltsstrom 2011: 24,35 ct/kWh brutto, etwa 20,5 ct netto – jeder Preisanstieg "
                              "vergrößert den Vorteil.")},
              {34, false, Ink}, 0.4);
    return s.Document();
}

QString Einspeiseverguetung2011()
{
    SlideCanvas s = NewSlide(Slide::Einspeiseverguetung2011);
    s.Text(QPointF(Margin, 240), QStringLiteral("Dachanlagen, Cent je kWh (netto), nach Zeitpunkt der Inbetriebnahme"),
           {SmallSize + 2, true, Navy});
    const double c1 = 880, c2 = 1200, c3 = Width - Margin;
    double y = 310;
    const Style head{SmallSize, true, Grey, Align::End};
    s.Text(QPointF(Margin, y + 40), QStringLiteral("Inbetriebnahme"), {SmallSize, true, Grey});
    s.Text(QPointF(c1, y + 40), QStringLiteral("Einspeisung"), head);
    s.Text(QPointF(c2, y), QStringLiteral("Eigenverbrauch"), head);
    s.Text(QPointF(c2, y + 40), QStringLiteral("bis 30 %"), head);
    s.Text(QPointF(c3, y), QStringLiteral("Eigenverbrauch"), head);
    s.Text(QPointF(c3, y + 40), QStringLiteral("über 30 %"), head);
    y += 58;
    s.Add(QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" stroke=\"%4\" stroke-width=\"3\"/>")
              .arg(Margin).arg(y).arg(c3).arg(Navy));
    struct Row {
        const char* When;
        Micro FeedIn;
        Micro Under, Over; // 0: computed from the feed-in tariff with the deductions since 1 July 2010
    };
    // Rows whose rates are 0 get them from the feed-in rate and the deductions; the late-2010 and
    // 2011 rows up to 30 kW read all their rates from the tariff table.
    const Row rows[] = {
        {"2009, bis 30 kW", 4301, 2501, 2501},
        {"1.1.–30.6.2010, bis 30 kW", 3914, 2276, 2276},
        {"1.7.–30.9.2010, bis 30 kW", 3405, 0, 0},
        {"1.10.–31.12.2010, bis 30 kW", RateOf(TariffLate2010().Einspeiseverguetung), RateOf(TariffLate2010().BonusUnter30),
         RateOf(TariffLate2010().BonusUeber30)},
        {"2011, bis 30 kW", RateOf(Tariff2011().Einspeiseverguetung), RateOf(Tariff2011().BonusUnter30),
         RateOf(Tariff2011().BonusUeber30)},
        {"2011, über 30 bis 100 kW", 2733, 0, 0},
        {"2011, über 100 bis 500 kW", 2586, 0, 0},
    };
    const double rowHeight = 62;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        // Index 4 is the "2011, bis 30 kW" row, so inserting or removing rows above it moves the
        // highlight.
        const bool highlight = i == 4;
        // Backgrounds are drawn before y grows, so a band covers y + 8 to y + 70 and the text at
        // the new y − 12 falls inside it.
        if (highlight)
            s.Box(Margin - 14, y + 8, c3 - Margin + 28, rowHeight, QStringLiteral("#fff1c9"), SlideDesign::Sun, 6);
        else if (i % 2 == 1)
            s.Box(Margin - 14, y + 8, c3 - Margin + 28, rowHeight, Panel, {}, 0);
        y += rowHeight;
        // For example, the row with 3405 shows 3405 − DeductionUnder30() in the middle column.
        const Micro under = row.Under ? row.Under : row.FeedIn - DeductionUnder30();
        const Micro over = row.Over ? row.Over : row.FeedIn - DeductionOver30();
        // Only the highlighted row is bold.
        const Style text{SmallSize + 2, highlight, Ink};
        s.Text(QPointF(Margin, y - 12), QString::fromUtf8(row.When), text);
        s.Text(QPointF(c1, y - 12), Ct(row.FeedIn), {SmallSize + 2, highlight, Ink, Align::End});
        s.Text(QPointF(c2, y - 12), Ct(under), {SmallSize + 2, highlight, Ink, Align::End});
        s.Text(QPointF(c3, y - 12), Ct(over), {SmallSize + 2, highlight, Ink, Align::End});
    }
    s.Paragraph(QPointF(Margin, y + 70), Width - 2 * Margin,
                QStringLiteral("Bis Juni 2010 galt ein Satz für den ganzen Eigenverbrauch. Am 1. Juli 2011 wurde nicht "
                               "abgesenkt: Die Sätze vom Januar gelten bis Ende 2011."),
                {SmallSize, false, Grey});
    return s.Document();
}

QString PageIcon(bool portrait)
{
    // The page is 34 × 46 for portrait and 46 × 34 for landscape, centred in the 48 × 48 icon: x
    // is 7 or 1.
    const double w = portrait ? 34 : 46, h = portrait ? 46 : 34;
    const double x = (48 - w) / 2, y = (48 - h) / 2;
    QString lines;
    // Four text lines spaced (h − 16) / 3.5 apart; the last is 60 % as long to look like the end
    // of a paragraph. In portrait the step is about 8.6.
    for (int i = 0; i < 4; ++i)
        lines += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"3\" fill=\"#7b8a99\"/>")
                     .arg(x + 6).arg(y + 8 + i * (h - 16) / 3.5).arg(i == 3 ? (w - 12) * 0.6 : w - 12);
    // Returns a complete standalone SVG file, with XML declaration and namespace, unlike the
    // slides, which go through SlideCanvas.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                          "width=\"48\" height=\"48\" viewBox=\"0 0 48 48\"><rect x=\"%1\" y=\"%2\" width=\"%3\" "
                          "height=\"%4\" rx=\"3\" fill=\"#ffffff\" stroke=\"#1b3a5c\" stroke-width=\"2.5\"/>%5</svg>\n")
        .arg(x).arg(y).arg(w).arg(h).arg(lines);
}
} // namespace

std::vector<SlideFile> PresentationSlides(const QString& outlineGeoJson, const QString& statesGeoJson)
{
    // Every slide is built eagerly, so both GeoJSON files are read during this call; the order
    // must match Slides::Entries, since file names are taken by the same index.
    const QString svgs[Slides::SlideCount] = {
        Solartechnik(), Solarenergienutzung(), Photovoltaik(), GeschichteDerPV(), Stromgewinnung(),
        Globalstrahlung(outlineGeoJson, statesGeoJson), EegSlide(), EegEigenverbrauch(), SchemaEigenverbrauch(),
        EigenverbrauchAbrechnung(), Eigenverbrauchsregelung(), Einspeiseverguetung2011()};
    std::vector<SlideFile> files;
    for (int i = 0; i < Slides::SlideCount; ++i)
        files.push_back({QString::fromUtf8(Slides::Entries[i].File), svgs[i]});
    return files;
}

std::vector<SlideFile> OrientationIcons()
{
    // Two fixed file names, one portrait and one landscape icon.
    return {{QStringLiteral("hochformat.svg"), PageIcon(true)}, {QStringLiteral("querformat.svg"), PageIcon(false)}};
}
