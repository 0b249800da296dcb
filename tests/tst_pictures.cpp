// The pictures: every figure in the resources has its catalogue size and the
// JPEG form the windows expect, the icon is the one 32 x 32 24-bit image, the
// drawing program writes them all (and the icon theme's larger icons), the charts
// show the right curves with every name clear of them, the thumbnails stand at
// their scale to the page charts, the drawings that place antibodies keep
// them the right way round and apart, and the virus particles keep one scale.
#include "forms/design.h"
#include "forms/pictures.h"
#include "tools/figures/chart.h"
#include "tools/figures/charts.h"
#include "tools/figures/drawings.h"
#include "tools/figures/figures.h"
#include "tools/figures/icon.h"
#include "tools/figures/markerlayout.h"
#include "tools/figures/panels.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainterPathStroker>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <optional>
#include <tuple>
#include <vector>

using figures::Marker;

namespace {

struct JpegForm {
    bool jfif = false;          // APP0 "JFIF" right after SOI
    int frameMarker = 0;        // 0xC0 for baseline
    int precision = 0, components = 0, width = 0, height = 0;
};

// Walks the markers from SOI to the first frame header.
std::optional<JpegForm> readJpegForm(const QByteArray& d)
{
    auto u8 = [&](qsizetype i) { return int(quint8(d.at(i))); };
    auto u16 = [&](qsizetype i) { return (u8(i) << 8) | u8(i + 1); };
    if (d.size() < 4 || u8(0) != 0xFF || u8(1) != 0xD8)
        return std::nullopt;
    JpegForm f;
    qsizetype i = 2;
    bool first = true;
    while (i + 4 <= d.size()) {
        if (u8(i) != 0xFF)
            return std::nullopt;
        const int m = u8(i + 1);
        const int len = u16(i + 2);
        if (i + 2 + len > d.size())
            return std::nullopt;
        if (first && m == 0xE0 && len >= 16 && d.mid(i + 4, 5) == QByteArray("JFIF\0", 5))
            f.jfif = true;
        first = false;
        if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
            f.frameMarker = m;
            f.precision = u8(i + 4);
            f.height = u16(i + 5);
            f.width = u16(i + 7);
            f.components = u8(i + 9);
            return f;
        }
        if (m == 0xDA)  // scan before any frame header
            return std::nullopt;
        i += 2 + len;
    }
    return std::nullopt;
}

int distance(QRgb a, const QColor& b)
{
    return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) + std::abs(qBlue(a) - b.blue());
}

// Pixels within a small distance of `c` (JPEG keeps a curve's core close to its colour).
int countNear(const QImage& img, const QColor& c, const QRect& within)
{
    int n = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            n += distance(img.pixel(x, y), c) < 60;
    return n;
}

QImage loadResource(const pictures::Picture& pic)
{
    return QImage(QString::fromLatin1(pic.path)).convertToFormat(QImage::Format_RGB32);
}

const QString kTool = QStringLiteral(QUORVELA_FIGURES_TOOL);

// A chart whose curves carry their names, as the engine lays it out in its picture.
struct LabelledChart {
    QRectF field;                  // inside the axes and the plot's edge
    std::vector<QRectF> keepOut;   // boxes drawn in the field, e.g. the symptoms box
    std::vector<figures::ChartCurve> curves;
    std::vector<figures::ChartLabel> labels;
};

enum class Labelled { MainChart, ChronicPersistent, ChronicLoss };

LabelledChart labelledChart(Labelled which)
{
    LabelledChart c;
    if (which == Labelled::MainChart) {
        figures::AcuteChartGeometry g = figures::acuteChartGeometry(QRectF(0, 0, 453, 281), {});
        c.field = QRectF(QPointF(g.xAxis + 1, g.plot.top()), g.plot.bottomRight());
        c.keepOut = {g.symptoms};
        c.curves = std::move(g.curves);
        c.labels = std::move(g.labels);
    } else {
        figures::ChronicChartOptions o;
        o.hbeLoss = which == Labelled::ChronicLoss;
        // As the figures place the chart: the second one inside a margin of frame.
        const QRectF area = o.hbeLoss ? QRectF(13, 7, 500 - 13, 355 - 7) : QRectF(0, 0, 498, 353);
        figures::ChronicChartGeometry g = figures::chronicChartGeometry(area, o);
        c.field = g.plot.adjusted(1.5, 1.5, -1.5, -1.5);
        c.curves = std::move(g.curves);
        c.labels = std::move(g.labels);
    }
    return c;
}

QPainterPath stroked(const QPainterPath& path, double width)
{
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(Qt::RoundCap);
    s.setJoinStyle(Qt::RoundJoin);
    return s.createStroke(path);
}

QPainterPath stroked(const figures::ChartCurve& c) { return stroked(c.path, c.width); }

// A straight line from `a` to `b`, stroked `width` wide.
QPainterPath segment(QPointF a, QPointF b, qreal width)
{
    QPainterPath line(a);
    line.lineTo(b);
    return stroked(line, width);
}

// Shortest distance from a box to a polyline (0 where they meet).
double boxToPolyline(const QRectF& box, const QPainterPath& polyline)
{
    auto pointToSegment = [](QPointF p, QPointF a, QPointF b) {
        const QPointF d = b - a;
        const double len2 = QPointF::dotProduct(d, d);
        const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0.0;
        const QPointF q = a + t * d - p;
        return std::hypot(q.x(), q.y());
    };
    auto pointToBox = [&](QPointF p) {
        const double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
        const double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
        return std::hypot(dx, dy);
    };
    const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    double best = 1e9;
    for (int i = 1; i < polyline.elementCount(); ++i) {
        const QPointF a = polyline.elementAt(i - 1), b = polyline.elementAt(i);
        if (box.contains(a) || box.contains(b))
            return 0;
        for (int k = 0; k < 4; ++k)
            if (QLineF(a, b).intersects(QLineF(corners[k], corners[(k + 1) % 4])) == QLineF::BoundedIntersection)
                return 0;
        best = std::min({best, pointToBox(a), pointToBox(b)});
        for (QPointF c : corners)
            best = std::min(best, pointToSegment(c, a, b));
    }
    return best;
}

// The distance from `p` to the nearest point of an outline.
qreal distanceToOutline(const QList<QPolygonF>& outline, QPointF p)
{
    qreal best = std::numeric_limits<qreal>::max();
    for (const QPolygonF& poly : outline)
        for (qsizetype i = 0; i + 1 < poly.size(); ++i) {
            const QPointF a = poly[i], d = poly[i + 1] - a;
            const qreal len2 = QPointF::dotProduct(d, d);
            const qreal t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0.0;
            best = std::min(best, QLineF(p, a + d * t).length());
        }
    return best;
}

qreal distanceToOutline(const QPainterPath& path, QPointF p) { return distanceToOutline(path.toSubpathPolygons(), p); }

// The clear space between two shapes, 0 where they touch or overlap; where
// their boxes lie `enough` apart or more, just `enough`.
qreal gapBetween(const QPainterPath& a, const QPainterPath& b, qreal enough)
{
    if (!a.boundingRect().adjusted(-enough, -enough, enough, enough).intersects(b.boundingRect()))
        return enough;
    if (a.intersects(b))
        return 0;
    // Outlines that do not cross come nearest at a corner of one of them.
    const QList<QPolygonF> pa = a.toSubpathPolygons(), pb = b.toSubpathPolygons();
    qreal best = enough;
    for (const auto& [from, to] : {std::pair(&pa, &pb), std::pair(&pb, &pa)})
        for (const QPolygonF& poly : *from)
            for (QPointF p : poly)
                best = std::min(best, distanceToOutline(*to, p));
    return best;
}

// Panels a little smaller and larger than the pages give them now: the
// layouts must hold when the page's proportions change.
std::vector<std::pair<const char*, QSizeF>> panelVariants(QSizeF now)
{
    return {{"as drawn", now},
            {"smaller", now * 0.85},
            {"larger", now * 1.15},
            {"lower", QSizeF(now.width(), now.height() * 0.85)},
            {"taller", QSizeF(now.width(), now.height() * 1.15)}};
}

void panelSizes(QSizeF now)
{
    QTest::addColumn<QRectF>("panel");
    for (const auto& [name, size] : panelVariants(now))
        QTest::newRow(name) << QRectF(QPointF(20, 240), size);
}

int indexOf(const pictures::Picture& pic)
{
    const auto it = std::find_if(std::begin(pictures::kAllFigures), std::end(pictures::kAllFigures),
                                 [&](const pictures::Picture& p) { return std::strcmp(p.file, pic.file) == 0; });
    return int(it - std::begin(pictures::kAllFigures));
}

QSize sizeOf(const pictures::Picture& pic) { return QSize(pic.width, pic.height); }

// The drawings that place antibody Ys, legends included.
enum class YDrawing { IgMField, AntiHBeField, IgGFigure, IgGBackground, AntiHBsParticles };

// A drawing's Ys and what they must keep clear of.
struct SceneY {
    figures::page::PlacedAntibody y;
    QRectF room;     // its outline lies inside
    int binds = -1;  // the shape it binds with its arm tips, so touches; -1: none
};
struct YScene {
    std::vector<SceneY> ys;
    std::vector<QRectF> labels;        // the boxes of their text
    std::vector<QPainterPath> shapes;  // particles, cells, arrows, leaders, rules
};

QPainterPath box(const QRectF& r)
{
    QPainterPath path;
    path.addRect(r);
    return path;
}

QPainterPath disc(QPointF c, qreal radius)
{
    QPainterPath path;
    path.addEllipse(c, radius, radius);
    return path;
}

// A label's leaders as draw::label() and page::leader() draw them, dot included.
void addLabel(YScene& s, const figures::page::PlacedLabel& t)
{
    s.labels.push_back(t.rect);
    for (QPointF target : t.targets)
        s.shapes.push_back(segment(figures::draw::leaderStart(t.rect, target), target, 1).united(disc(target, 1.6)));
}

void addKey(YScene& s, const figures::page::AntibodyKey& k, const QRectF& room)
{
    s.ys.push_back({k.y, room});
    s.labels.push_back(k.name);
}

// The rule between a legend and its drawing, over the panel's whole height.
QPainterPath divider(const QRectF& legend, const QRectF& panel)
{
    return segment(QPointF(legend.right(), panel.top()), QPointF(legend.right(), panel.bottom()), 1);
}

YScene sceneOf(YDrawing drawing, const QRectF& panel)
{
    namespace pg = figures::page;
    YScene s;
    switch (drawing) {
    case YDrawing::IgMField: {
        const pg::IgMPanelLayout l = pg::igmPanelLayout(panel);
        for (const pg::AntibodyKey& k : l.keys)
            addKey(s, k, l.legend);
        for (const auto* kind : {&l.igg, &l.igm})
            for (const pg::PlacedAntibody& a : *kind)
                s.ys.push_back({a, l.field});
        s.shapes.push_back(divider(l.legend, panel));
        break;
    }
    case YDrawing::AntiHBeField: {
        const pg::AntiHBePanelLayout l = pg::antiHBePanelLayout(panel);
        addKey(s, l.symbol, l.legend);
        for (const pg::PlacedAntibody& a : l.antibodies)
            s.ys.push_back({a, l.field});
        s.shapes.push_back(divider(l.legend, panel));
        break;
    }
    case YDrawing::IgGFigure: {
        // The anti-HBc that the plasma cell secretes; the cell taken as round,
        // the arrow as the box its head fills.
        const pg::IgGSecretionLayout l = pg::igGSecretionLayout(panel);
        for (const pg::PlacedAntibody& a : l.antibodies)
            s.ys.push_back({a, panel});
        for (const pg::PlacedLabel& t : l.labels)
            addLabel(s, t);
        const QPointF side = QPointF(-l.arrow.dy(), l.arrow.dx()) / l.arrow.length() * (l.arrowHead / 2);
        s.shapes.push_back(QPainterPath());
        s.shapes.back().addPolygon(QPolygonF{l.arrow.p1() + side, l.arrow.p2() + side, l.arrow.p2() - side,
                                             l.arrow.p1() - side, l.arrow.p1() + side});
        s.shapes.push_back(disc(l.plasmaCell, l.plasmaCellRadius));
        s.shapes.push_back(box(l.liverCell));
        break;
    }
    case YDrawing::IgGBackground: {
        // Each ring binds its own virion's envelope, knobs included.
        const pg::IgGVirionPanelLayout l = pg::igGVirionPanelLayout(panel);
        addKey(s, l.symbol, panel);
        for (size_t k = 0; k < l.virions.size(); ++k) {
            s.shapes.push_back(disc(l.virions[k], figures::draw::studdedRadius(l.virionRadius)));
            for (const pg::PlacedAntibody& a : l.rings[k])
                s.ys.push_back({a, panel, int(k)});
        }
        for (const pg::PlacedLabel& t : l.labels)
            addLabel(s, t);
        break;
    }
    case YDrawing::AntiHBsParticles: {
        const pg::AntiHBsPanelLayout l = pg::antiHBsPanelLayout(panel);
        addKey(s, pg::antibodySymbolLayout(l.legend, QStringLiteral("anti-HBs")), l.legend);
        s.shapes = l.particles;
        for (const pg::BoundAntibody& b : l.antibodies)
            s.ys.push_back({b.antibody, panel, b.particle});
        for (const pg::PlacedLabel& t : l.labels)
            addLabel(s, t);
        s.shapes.push_back(divider(l.legend, panel));
        break;
    }
    }
    return s;
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

    QTemporaryDir runA, runB;

private slots:
    void initTestCase();
    void resourceFigure_data();
    void resourceFigure();
    void clippedEdgesHoldOnlyBorder_data();
    void clippedEdgesHoldOnlyBorder();
    void programIconFile();
    void icoWriterRoundTrip();
    void drawingProgramWritesEveryPicture_data() { resourceFigure_data(); }
    void drawingProgramWritesEveryPicture();
    void drawingProgramIsRepeatable();
    void drawingProgramDrawsEveryIconSize_data();
    void drawingProgramDrawsEveryIconSize();
    void thumbnailEmphasisesItsMarker_data();
    void thumbnailEmphasisesItsMarker();
    void thumbnailScaleNearItsPageChart_data();
    void thumbnailScaleNearItsPageChart();
    void markerLayoutNotesKeepTheirSize_data();
    void markerLayoutNotesKeepTheirSize();
    void markerLayoutNotesEndOnTwoWords_data() { markerLayoutNotesKeepTheirSize_data(); }
    void markerLayoutNotesEndOnTwoWords();
    void mainChartHbvDnaPeaksNearWeek8();
    void acuteAntiHBcIgGFollowsIgM();
    void chronicFiguresDifferByAntiHBe();
    void chartLabelsStandClear_data();
    void chartLabelsStandClear();
    void chartLabelsStandByTheirCurves_data() { chartLabelsStandClear_data(); }
    void chartLabelsStandByTheirCurves();
    void antiHBsBindByTheirArmTips_data() { panelSizes({513, 136}); }
    void antiHBsBindByTheirArmTips();
    void antiHBsParticlesStandApart_data() { panelSizes({513, 136}); }
    void antiHBsParticlesStandApart();
    void particlesKeepOneScale_data();
    void particlesKeepOneScale();
    void antibodiesStandApart_data();
    void antibodiesStandApart();
};

void TestPictures::initTestCase()
{
    // Two runs of the drawing program, for what it writes and whether a rerun is the same.
    for (QTemporaryDir* dir : {&runA, &runB}) {
        QVERIFY(dir->isValid());
        QProcess tool;
        tool.start(kTool, {dir->path()});
        QVERIFY2(tool.waitForFinished(120000), qPrintable(tool.errorString()));
        QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0,
                 tool.readAllStandardError().constData());
    }
}

void TestPictures::resourceFigure_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(pictures::kAllFigures)); ++i)
        QTest::newRow(pictures::kAllFigures[i].file) << i;
}

void TestPictures::resourceFigure()
{
    QFETCH(int, index);
    const pictures::Picture& pic = pictures::kAllFigures[index];
    QFile file(QString::fromLatin1(pic.path));
    QVERIFY2(file.open(QIODevice::ReadOnly), "missing picture");
    const std::optional<JpegForm> form = readJpegForm(file.readAll());
    QVERIFY2(form, "not a JPEG with a frame header");
    QVERIFY2(form->jfif, "no JFIF APP0 segment after SOI");
    QCOMPARE(form->frameMarker, 0xC0);  // baseline
    QCOMPARE(form->precision, 8);
    QCOMPARE(form->components, 3);
    QCOMPARE(QSize(form->width, form->height), QSize(pic.width, pic.height));

    const QImage img(QString::fromLatin1(pic.path));
    QCOMPARE(img.size(), QSize(pic.width, pic.height));
    QVERIFY(!img.hasAlphaChannel());
    // Not blank: a drawn figure holds many colours.
    QSet<QRgb> colours;
    for (int y = 0; y < img.height() && colours.size() < 64; y += 3)
        for (int x = 0; x < img.width(); x += 3)
            colours.insert(img.pixel(x, y) & 0xF0F0F0);
    QVERIFY2(colours.size() >= 64, "the picture is (nearly) blank");
}

void TestPictures::clippedEdgesHoldOnlyBorder_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("hidden");  // the part a page never shows, or shows as plain border
    auto row = [](const char* name, const pictures::Picture& pic, QRect r) {
        for (int i = 0; i < int(std::size(pictures::kAllFigures)); ++i)
            if (std::strcmp(pictures::kAllFigures[i].path, pic.path) == 0)
                QTest::newRow(name) << i << r;
    };
    row("anti-HBc IgG figure: 8 left columns", pictures::kIgGFig, QRect(0, 0, 8, 501));
    row("anti-HBs figure: 8 left columns", pictures::kAntiHBsFig, QRect(0, 0, 8, 468));
    row("chronic figure 2: 13 left columns", pictures::kChronicFig2, QRect(0, 0, 13, 355));
    row("chronic figure 2: 7 top rows", pictures::kChronicFig2, QRect(0, 0, 500, 7));
    // Of the anti-HBc IgG background only a strip 6 wide shows; its lower half is surround.
    row("anti-HBc IgG background: lower strip", pictures::kIgGBackground, QRect(590, 260, 6, 240));
}

void TestPictures::clippedEdgesHoldOnlyBorder()
{
    QFETCH(int, index);
    QFETCH(QRect, hidden);
    const QImage img = loadResource(pictures::kAllFigures[index]);
    QVERIFY(img.rect().contains(hidden));
    const QColor border = img.pixelColor(hidden.topLeft());
    const int area = hidden.width() * hidden.height();
    QCOMPARE(countNear(img, border, hidden), area);
}

void TestPictures::programIconFile()
{
    QFile file(QString::fromLatin1(pictures::kIconPath));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray d = file.readAll();
    auto u16 = [&](int i) { return qFromLittleEndian<quint16>(d.constData() + i); };
    auto u32 = [&](int i) { return qFromLittleEndian<quint32>(d.constData() + i); };
    const int header = 6 + 16, info = 40, colour = 32 * 32 * 3, mask = 32 * 4;
    QCOMPARE(d.size(), header + info + colour + mask);

    // Directory: one icon image.
    QCOMPARE(u16(0), quint16(0));
    QCOMPARE(u16(2), quint16(1));
    QCOMPARE(u16(4), quint16(1));
    // Its entry: 32 x 32, no palette, 24 bits, where its bytes are.
    QCOMPARE(quint8(d[6]), quint8(32));
    QCOMPARE(quint8(d[7]), quint8(32));
    QCOMPARE(quint8(d[8]), quint8(0));
    QCOMPARE(u16(12), quint16(24));
    QCOMPARE(u32(14), quint32(info + colour + mask));
    QCOMPARE(u32(18), quint32(header));
    // The bitmap header: colour rows and mask rows, 24 bits, BI_RGB.
    QCOMPARE(u32(header), quint32(40));
    QCOMPARE(u32(header + 4), quint32(32));
    QCOMPARE(u32(header + 8), quint32(64));
    QCOMPARE(u16(header + 12), quint16(1));
    QCOMPARE(u16(header + 14), quint16(24));
    QCOMPARE(u32(header + 16), quint32(0));
    QCOMPARE(d.right(mask), QByteArray(mask, '\0'));  // every pixel opaque

    // The chart in a white square: 6 white rows above and below, the dark frame on top.
    const QImage img = QImage::fromData(d, "ICO").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(img.size(), QSize(32, 32));
    for (int y : {0, 5, 26, 31})
        for (int x = 0; x < 32; ++x)
            QCOMPARE(img.pixel(x, y), qRgb(255, 255, 255));
    int frame = 0;
    for (int x = 0; x < 32; ++x)
        frame += qGray(img.pixel(x, 6));
    QVERIFY2(frame / 32 < 170, "the top of the chart is not its dark frame");
    QVERIFY(pictures::programIcon().availableSizes().contains(QSize(32, 32)));
}

void TestPictures::icoWriterRoundTrip()
{
    // Distinct corners and an odd width catch a flipped row order, swapped
    // channels and wrong row padding.
    QImage src(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            src.setPixel(x, y, qRgb(x * 36, y * 60, 255 - x * 20 - y * 10));
    src.setPixel(0, 0, qRgb(255, 0, 0));
    src.setPixel(6, 4, qRgb(0, 0, 255));
    const QByteArray ico = figures::icoFile(src);
    QCOMPARE(ico.size(), 22 + 40 + 5 * 24 + 5 * 4);
    const QImage back = QImage::fromData(ico, "ICO").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(back.size(), src.size());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            QCOMPARE(back.pixel(x, y), src.pixel(x, y));
}

void TestPictures::drawingProgramWritesEveryPicture()
{
    QFETCH(int, index);
    const pictures::Picture& pic = pictures::kAllFigures[index];
    const QString drawn = runA.filePath(QStringLiteral("figures/") + QString::fromLatin1(pic.file));
    const bool inResources = QFile::exists(QString::fromLatin1(pic.path));
    if (!QFile::exists(drawn)) {
        QVERIFY2(!inResources, "in the resources, but the drawing program does not draw it");
        QSKIP("not drawn yet");
    }
    const QImage img(drawn);
    QCOMPARE(img.size(), QSize(pic.width, pic.height));

    // The committed picture is what the program draws now (allowing for a
    // rasteriser's rounding on another machine), so a changed drawing was rerun.
    if (!inResources)
        QSKIP("drawn, not yet in the resources");
    const QImage a = img.convertToFormat(QImage::Format_RGB32), b = loadResource(pic);
    double diff = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            diff += distance(a.pixel(x, y), QColor(b.pixel(x, y)));
    QVERIFY2(diff / (a.width() * a.height() * 3) < 1.5, "the committed picture is not what the program draws");
}

void TestPictures::drawingProgramIsRepeatable()
{
    QFile icon(runA.filePath(QStringLiteral("icon/quorvela.ico")));
    QVERIFY2(icon.open(QIODevice::ReadOnly), "the program icon was not written");
    for (const pictures::Picture& pic : pictures::kAllFigures) {
        QFile a(runA.filePath(QStringLiteral("figures/") + QString::fromLatin1(pic.file)));
        QFile b(runB.filePath(QStringLiteral("figures/") + QString::fromLatin1(pic.file)));
        if (!a.exists())
            continue;
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QVERIFY2(a.readAll() == b.readAll(), pic.file);
    }
}

void TestPictures::drawingProgramDrawsEveryIconSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("file");
    QTest::newRow("32 (ICO)") << 32 << QString::fromLatin1(pictures::kIconFile);
    for (int size : figures::kThemeIconSizes)
        QTest::newRow(qPrintable(QString::number(size))) << size << QStringLiteral("quorvela-%1.png").arg(size);
}

void TestPictures::drawingProgramDrawsEveryIconSize()
{
    QFETCH(int, size);
    QFETCH(QString, file);
    QFile a(runA.filePath(QStringLiteral("icon/") + file)), b(runB.filePath(QStringLiteral("icon/") + file));
    QVERIFY2(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly), "not written");
    const QByteArray drawnBytes = a.readAll();
    QVERIFY2(drawnBytes == b.readAll(), "a rerun draws different bytes");

    // Every size is the chart between equal white bands, 3/16 of the side each.
    const QImage drawn = QImage::fromData(drawnBytes).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.size(), QSize(size, size));
    const int band = size * 3 / 16;
    for (int y : {0, band - 1, size - band, size - 1})
        for (int x = 0; x < size; ++x)
            QCOMPARE(drawn.pixel(x, y), qRgb(255, 255, 255));
    int frame = 0;
    for (int x = 0; x < size; ++x)
        frame += qGray(drawn.pixel(x, band));
    QVERIFY2(frame / size < 170, "the top of the chart is not its dark frame");

    // The committed icon is what the program draws now, as for the figures.
    const QImage committed = QImage(QStringLiteral(QUORVELA_ICON_DIR "/") + file).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(committed.size(), drawn.size());
    double diff = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            diff += distance(drawn.pixel(x, y), QColor(committed.pixel(x, y)));
    QVERIFY2(diff / (size * size * 3) < 1.5, "the committed icon is not what the program draws");
}

void TestPictures::thumbnailEmphasisesItsMarker_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Marker>("marker");
    const std::pair<const pictures::Picture*, Marker> rows[] = {
        {&pictures::kIconImage2, Marker::HBsAg},      {&pictures::kIconImage3, Marker::HBeAg},
        {&pictures::kIconImage4, Marker::AntiHBcIgM}, {&pictures::kIconImage5, Marker::AntiHBcIgG},
        {&pictures::kIconImage6, Marker::AntiHBe},    {&pictures::kIconImage7, Marker::AntiHBs},
        {&pictures::kIconImage8, Marker::HbvDna},
    };
    for (const auto& [pic, m] : rows) {
        const int i = int(std::find_if(std::begin(pictures::kAllFigures), std::end(pictures::kAllFigures),
                                       [&](const pictures::Picture& p) { return p.file == pic->file; }) -
                          std::begin(pictures::kAllFigures));
        QTest::newRow(pic->file) << i << m;
    }
}

void TestPictures::thumbnailEmphasisesItsMarker()
{
    QFETCH(int, index);
    QFETCH(Marker, marker);
    const QImage img = loadResource(pictures::kAllFigures[index]);
    QVERIFY(!img.isNull());
    // Its marker's full colour is there in a thick line, and no other marker's is:
    // the others are faded to tints or grey.
    const int own = countNear(img, figures::markerColour(marker), img.rect());
    QVERIFY2(own > 1500, qPrintable(QStringLiteral("only %1 pixels of its colour").arg(own)));
    for (Marker other : figures::kAllMarkers) {
        if (other == marker)
            continue;
        const int n = countNear(img, figures::markerColour(other), img.rect());
        QVERIFY2(n < own / 10, qPrintable(figures::markerName(other) + QStringLiteral(" is not faded")));
    }
}

void TestPictures::thumbnailScaleNearItsPageChart_data()
{
    QTest::addColumn<int>("thumbnail");
    QTest::addColumn<int>("page");
    QTest::addColumn<Marker>("marker");
    const std::tuple<const pictures::Picture&, const pictures::Picture&, Marker> rows[] = {
        {pictures::kIconImage2, pictures::kHBsAgFig1, Marker::HBsAg},
        {pictures::kIconImage3, pictures::kHBeAgFig1, Marker::HBeAg},
        {pictures::kIconImage4, pictures::kIgMFig, Marker::AntiHBcIgM},
        {pictures::kIconImage5, pictures::kIgGFig, Marker::AntiHBcIgG},
        {pictures::kIconImage6, pictures::kAntiHBeFig, Marker::AntiHBe},
        {pictures::kIconImage7, pictures::kAntiHBsFig, Marker::AntiHBs},
        {pictures::kIconImage8, pictures::kDnaFig1, Marker::HbvDna},
    };
    for (const auto& [thumbnail, page, m] : rows)
        QTest::newRow(page.file) << indexOf(thumbnail) << indexOf(page) << m;
}

void TestPictures::thumbnailScaleNearItsPageChart()
{
    // The index window's thumbnail leads to the page's chart: the two read as the
    // same chart a little enlarged, not as one twice the other's size.
    QFETCH(int, thumbnail);
    QFETCH(int, page);
    QFETCH(Marker, marker);
    forms::installFonts();  // the page chart's frame is sized by its type
    const pictures::Picture& thumbPic = pictures::kAllFigures[thumbnail];
    const pictures::Picture& pagePic = pictures::kAllFigures[page];
    const std::optional<figures::MarkerLayoutOptions> layout = figures::markerLayoutOf(pagePic);
    QVERIFY2(layout, "the page's figure is not drawn as a marker layout");
    QCOMPARE(layout->emphasised, marker);

    const figures::PlacedChart t = figures::markerThumbnail(marker, sizeOf(thumbPic));
    const double thumbUnit = figures::acuteChartGeometry(t.area, t.options).unit;
    const double pageUnit = figures::markerLayoutGeometry(sizeOf(pagePic), *layout).inChart.unit;
    const double ratio = thumbUnit / pageUnit;
    QVERIFY2(ratio >= 1.3 && ratio <= 1.8,
             qPrintable(QStringLiteral("thumbnail %1 px, page chart %2 px per 4 weeks: %3 times")
                            .arg(thumbUnit, 0, 'f', 1).arg(pageUnit, 0, 'f', 1).arg(ratio, 0, 'f', 2)));
}

void TestPictures::markerLayoutNotesKeepTheirSize_data()
{
    QTest::addColumn<int>("index");
    for (const figures::MarkerLayoutEntry& e : figures::markerLayouts())
        QTest::newRow(e.picture->file) << indexOf(*e.picture);
}

void TestPictures::markerLayoutNotesKeepTheirSize()
{
    // The marker pages' notes are set in the type their page asks for (one size
    // on all but the smallest picture); a box too tight for its note would shrink
    // every note of the picture below it.
    QFETCH(int, index);
    forms::installFonts();
    const pictures::Picture& pic = pictures::kAllFigures[index];
    const std::optional<figures::MarkerLayoutOptions> layout = figures::markerLayoutOf(pic);
    QVERIFY(layout);
    QCOMPARE(figures::markerLayoutGeometry(sizeOf(pic), *layout).notePixelSize, layout->notePixelSize);
}

void TestPictures::markerLayoutNotesEndOnTwoWords()
{
    // A paragraph whose last line holds a single word looks cut off: every
    // paragraph of the notes ends on a line of two words or more.
    QFETCH(int, index);
    forms::installFonts();
    const pictures::Picture& pic = pictures::kAllFigures[index];
    const std::optional<figures::MarkerLayoutOptions> layout = figures::markerLayoutOf(pic);
    QVERIFY(layout);
    const std::vector<QStringList> paragraphs = figures::markerLayoutNoteLines(sizeOf(pic), *layout);
    QVERIFY(!paragraphs.empty());
    for (const QStringList& lines : paragraphs) {
        QVERIFY(!lines.isEmpty());
        // Words as they read: a no-break space parts two words as well.
        int words = 0;
        bool inWord = false;
        for (QChar c : lines.last()) {
            words += !c.isSpace() && !inWord;
            inWord = !c.isSpace();
        }
        QVERIFY2(lines.size() == 1 || words > 1,
                 qPrintable(QStringLiteral("a paragraph ends on \"%1\" alone").arg(lines.last())));
    }
}

void TestPictures::mainChartHbvDnaPeaksNearWeek8()
{
    const QImage img = loadResource(pictures::kAvvioChart);
    QCOMPARE(img.size(), QSize(453, 281));
    const figures::AcuteChartGeometry g = figures::acuteChartGeometry(QRectF(0, 0, 453, 281), {});
    const QRect plot = g.plot.toAlignedRect().adjusted(2, 2, -2, -2);

    // The topmost pixel of each curve's colour; HBV-DNA's is the highest of all.
    auto top = [&](Marker m) {
        for (int y = plot.top(); y <= plot.bottom(); ++y)
            for (int x = plot.left(); x <= plot.right(); ++x)
                if (distance(img.pixel(x, y), figures::markerColour(m)) < 60)
                    return QPoint(x, y);
        return QPoint(-1, 1 << 20);
    };
    const QPoint dna = top(Marker::HbvDna);
    QVERIFY(dna.x() >= 0);
    QVERIFY2(dna.x() > g.xOfWeek(6) && dna.x() < g.xOfWeek(10),
             qPrintable(QStringLiteral("HBV-DNA peaks at x %1").arg(dna.x())));
    QVERIFY2(dna.y() < g.yOfShare(0.85), "HBV-DNA does not reach nearly full height");
    for (Marker m : figures::kAllMarkers)
        if (m != Marker::HbvDna)
            QVERIFY2(top(m).y() > dna.y() + 5, qPrintable(figures::markerName(m) + QStringLiteral(" rises as high")));
}

void TestPictures::acuteAntiHBcIgGFollowsIgM()
{
    // The first anti-HBc are IgM; the IgG come after them, stay under them until
    // the IgM peak, then replace them and last: at about three quarters from
    // about week 20 to week 100, above every other lasting curve.
    const figures::AcuteChartGeometry g = figures::acuteChartGeometry(QRectF(0, 0, 453, 281), {});
    // A curve's height at a week, read off its polyline; 0 before it starts.
    auto share = [&](Marker m, double week) {
        const QPainterPath& path = g.curves[size_t(m)].path;
        const double x = g.xOfWeek(week);
        for (int i = 1; i < path.elementCount(); ++i) {
            const QPointF a = path.elementAt(i - 1), b = path.elementAt(i);
            if (x >= a.x() && x <= b.x()) {
                const double y = b.x() > a.x() ? a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()) : b.y();
                return (y - g.yZero) / (g.yFull - g.yZero);
            }
        }
        return 0.0;
    };
    auto rise = [&](Marker m) {
        for (double w = 0; w <= 36; w += 0.1)
            if (share(m, w) > 0.01)
                return w;
        return 100.0;
    };
    const double igmRise = rise(Marker::AntiHBcIgM), iggRise = rise(Marker::AntiHBcIgG);
    QVERIFY2(iggRise >= igmRise + 1,
             qPrintable(QStringLiteral("IgG leaves the baseline at week %1, IgM at week %2").arg(iggRise).arg(igmRise)));

    double peak = igmRise;
    for (double w = igmRise; w <= 36; w += 0.1)
        if (share(Marker::AntiHBcIgM, w) > share(Marker::AntiHBcIgM, peak))
            peak = w;
    QVERIFY2(peak > 12 && peak < 20, qPrintable(QStringLiteral("IgM peaks at week %1").arg(peak)));
    for (double w = igmRise; w <= peak; w += 0.1)
        QVERIFY2(share(Marker::AntiHBcIgG, w) < share(Marker::AntiHBcIgM, w),
                 qPrintable(QStringLiteral("IgG is not below IgM at week %1").arg(w, 0, 'f', 1)));

    for (double w : {21.0, 24.0, 28.0, 32.0, 36.0, 52.0, 76.0, 100.0}) {
        const double igg = share(Marker::AntiHBcIgG, w);
        QVERIFY2(std::abs(igg - 0.75) < 0.03, qPrintable(QStringLiteral("IgG at %1 by week %2").arg(igg).arg(w)));
        for (Marker m : figures::kAllMarkers)
            if (m != Marker::AntiHBcIgG)
                QVERIFY2(share(m, w) < igg, qPrintable(figures::markerName(m) + QStringLiteral(" above IgG at week %1").arg(w)));
    }
}

void TestPictures::chronicFiguresDifferByAntiHBe()
{
    // Only the figure of the loss of HBe Ag has the blue anti-HBe curve, and it
    // lies in the right part of the chart, the years.
    const QColor blue = figures::chronicColour(figures::ChronicCurve::AntiHBe);
    const QImage persistent = loadResource(pictures::kChronicFig1);
    const QImage loss = loadResource(pictures::kChronicFig2);
    QCOMPARE(countNear(persistent, blue, persistent.rect()), 0);
    const QRect left(0, 0, loss.width() * 2 / 3, loss.height()), right(left.right() + 1, 0, loss.width() - left.width(), loss.height());
    QCOMPARE(countNear(loss, blue, left), 0);
    QVERIFY(countNear(loss, blue, right) > 100);
}

void TestPictures::chartLabelsStandClear_data()
{
    QTest::addColumn<Labelled>("chart");
    QTest::newRow("main window chart") << Labelled::MainChart;
    QTest::newRow("chronic, persistent HBe Ag") << Labelled::ChronicPersistent;
    QTest::newRow("chronic, loss of HBe Ag") << Labelled::ChronicLoss;
}

void TestPictures::chartLabelsStandClear()
{
    QFETCH(Labelled, chart);
    const LabelledChart c = labelledChart(chart);
    // Every curve is named, once.
    std::vector<int> named, all(c.curves.size());
    for (const figures::ChartLabel& lb : c.labels)
        named.push_back(lb.curve);
    std::sort(named.begin(), named.end());
    std::iota(all.begin(), all.end(), 0);
    QCOMPARE(named, all);

    // A name touches nothing: a pixel of white all round its text box, inside the axes.
    for (const figures::ChartLabel& lb : c.labels) {
        const QRectF margin = lb.box.adjusted(-1, -1, 1, 1);
        QVERIFY2(c.field.contains(margin), qPrintable(lb.text + QStringLiteral(" leaves the plot")));
        for (const QRectF& k : c.keepOut)
            QVERIFY2(!margin.intersects(k), qPrintable(lb.text + QStringLiteral(" touches a box in the plot")));
        for (const figures::ChartLabel& other : c.labels)
            if (&other != &lb)
                QVERIFY2(!margin.intersects(other.box), qPrintable(lb.text + QStringLiteral(" touches ") + other.text));
        for (const figures::ChartLabel& other : c.labels)
            QVERIFY2(!stroked(c.curves[size_t(other.curve)]).intersects(margin),
                     qPrintable(lb.text + QStringLiteral(" touches the curve of ") + other.text));
    }
}

void TestPictures::chartLabelsStandByTheirCurves()
{
    QFETCH(Labelled, chart);
    const LabelledChart c = labelledChart(chart);
    QVERIFY(!c.labels.empty());
    for (const figures::ChartLabel& lb : c.labels) {
        const figures::ChartCurve& own = c.curves[size_t(lb.curve)];
        if (lb.leader.isNull()) {
            // Right beside its own curve, and clearly nearer to it than to any other.
            const double near = boxToPolyline(lb.box, own.path);
            QVERIFY2(near < 2 * lb.box.height(), qPrintable(lb.text + QStringLiteral(" stands away from its curve")));
            for (const figures::ChartLabel& other : c.labels)
                if (&other != &lb)
                    QVERIFY2(boxToPolyline(lb.box, c.curves[size_t(other.curve)].path) > 2 * near,
                             qPrintable(lb.text + QStringLiteral(" stands as near the curve of ") + other.text));
            continue;
        }
        // A leader runs from the edge of the name to its own curve, crossing no
        // other curve and no other name.
        QVERIFY2(lb.box.adjusted(-2, -2, 2, 2).contains(lb.leader.p1()) && !lb.box.contains(lb.leader.p1()),
                 qPrintable(lb.text + QStringLiteral(": the leader does not start at the name")));
        const QPointF end = lb.leader.p2();
        QVERIFY2(stroked(own).intersects(QRectF(end - QPointF(0.5, 0.5), QSizeF(1, 1))),
                 qPrintable(lb.text + QStringLiteral(": the leader does not end on its curve")));
        const QPainterPath leader = segment(lb.leader.p1(), end, 1);
        for (const figures::ChartLabel& other : c.labels) {
            if (&other == &lb)
                continue;
            QVERIFY2(!leader.intersects(stroked(c.curves[size_t(other.curve)])),
                     qPrintable(lb.text + QStringLiteral(": the leader crosses the curve of ") + other.text));
            QVERIFY2(!leader.intersects(other.box), qPrintable(lb.text + QStringLiteral(": the leader crosses ") + other.text));
        }
    }
}

void TestPictures::antiHBsBindByTheirArmTips()
{
    // An antibody binds antigen with the tips of its two arms: each anti-HBs
    // touches the particle it binds with both tips and points its stem away.
    // That they stand apart and clear of the other particles and the labels
    // is checked with every drawing of antibodies (antibodiesStandApart).
    QFETCH(QRectF, panel);
    const figures::page::AntiHBsPanelLayout l = figures::page::antiHBsPanelLayout(panel);
    std::vector<bool> studded(l.particles.size(), false);
    for (const figures::page::BoundAntibody& b : l.antibodies) {
        const figures::page::PlacedAntibody& a = b.antibody;
        const QPainterPath& surface = l.particles.at(size_t(b.particle));
        const figures::draw::AntibodyPoints y = figures::draw::antibodyPoints(a.foot, a.height, a.angle);
        for (QPointF tip : {y.tipLeft, y.tipRight})
            QVERIFY2(distanceToOutline(surface, tip) < a.height * 0.15, "an arm tip does not reach the surface");
        QVERIFY2(!surface.contains(y.foot) && distanceToOutline(surface, y.foot) > a.height * 0.7,
                 "the stem does not point away from the surface");
        studded[size_t(b.particle)] = true;
    }
    for (size_t k = 0; k < studded.size(); ++k)
        QVERIFY2(studded[k], qPrintable(QStringLiteral("particle %1 carries no anti-HBs").arg(k)));
}

void TestPictures::antiHBsParticlesStandApart()
{
    // The virion and the particles, knobs included, stand apart; no label
    // touches one, and a leader crosses no particle but its own.
    QFETCH(QRectF, panel);
    const figures::page::AntiHBsPanelLayout l = figures::page::antiHBsPanelLayout(panel);
    for (size_t a = 0; a < l.particles.size(); ++a) {
        QVERIFY(panel.contains(l.particles[a].boundingRect()));
        for (size_t b = a + 1; b < l.particles.size(); ++b)
            QVERIFY2(!stroked(l.particles[a], 4).intersects(l.particles[b]),
                     qPrintable(QStringLiteral("particles %1 and %2 touch").arg(a).arg(b)));
        for (const figures::page::PlacedLabel& t : l.labels)
            QVERIFY2(!l.particles[a].intersects(t.rect.adjusted(-2, -2, 2, 2)),
                     qPrintable(QStringLiteral("the label %1 touches particle %2").arg(t.text).arg(a)));
    }
    for (const figures::page::PlacedLabel& t : l.labels)
        for (QPointF target : t.targets) {
            const QPainterPath leader = segment(figures::draw::leaderStart(t.rect, target), target, 1);
            for (const QPainterPath& other : l.particles)
                QVERIFY2(other.contains(target) || !other.intersects(leader),
                         qPrintable(t.text + QStringLiteral(": a leader crosses another particle")));
        }
}

void TestPictures::antibodiesStandApart_data()
{
    forms::installFonts();
    QTest::addColumn<YDrawing>("drawing");
    QTest::addColumn<QRectF>("panel");
    const std::tuple<const char*, YDrawing, const pictures::Picture&> drawings[] = {
        {"anti-HBc IgM field", YDrawing::IgMField, pictures::kIgMFig},
        {"anti-HBe field", YDrawing::AntiHBeField, pictures::kAntiHBeFig},
        {"anti-HBc IgG figure", YDrawing::IgGFigure, pictures::kIgGFig},
        {"anti-HBc IgG background", YDrawing::IgGBackground, pictures::kIgGBackground},
        {"anti-HBs on particles", YDrawing::AntiHBsParticles, pictures::kAntiHBsFig},
    };
    for (const auto& [name, drawing, pic] : drawings) {
        const QRectF now = figures::markerLayoutGeometry(sizeOf(pic), *figures::markerLayoutOf(pic)).widePanelInside;
        for (const auto& [variant, size] : panelVariants(now.size()))
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(name), QLatin1String(variant))))
                << drawing << QRectF(now.topLeft(), size);
    }
}

void TestPictures::antibodiesStandApart()
{
    // Every Y reads on its own: judged by the outlines as drawn, a clear gap
    // lies between any two (the layouts keep 5 px; flattened curves come out
    // a little short of it), and none touches a label, a leader or a shape it
    // does not bind.
    const qreal apart = 4.5, clear = 2.0;
    QFETCH(YDrawing, drawing);
    QFETCH(QRectF, panel);
    const YScene s = sceneOf(drawing, panel);
    QVERIFY(!s.ys.empty());
    std::vector<QPainterPath> outlines;
    for (const SceneY& a : s.ys) {
        const QPainterPath shape = figures::draw::antibodyShape(a.y.foot, a.y.height, a.y.angle);
        const QString where = QStringLiteral("the Y at (%1, %2)").arg(a.y.foot.x(), 0, 'f', 1).arg(a.y.foot.y(), 0, 'f', 1);
        QVERIFY2(a.room.contains(shape.boundingRect()), qPrintable(where + QStringLiteral(" leaves its part of the panel")));
        for (size_t i = 0; i < outlines.size(); ++i) {
            const qreal gap = gapBetween(outlines[i], shape, apart);
            QVERIFY2(gap >= apart, qPrintable(where + QStringLiteral(" stands %1 px from the one at (%2, %3)")
                                                          .arg(gap, 0, 'f', 2)
                                                          .arg(s.ys[i].y.foot.x(), 0, 'f', 1)
                                                          .arg(s.ys[i].y.foot.y(), 0, 'f', 1)));
        }
        for (const QRectF& t : s.labels) {
            const qreal gap = gapBetween(box(t), shape, clear);
            QVERIFY2(gap >= clear, qPrintable(where + QStringLiteral(" stands %1 px from a label").arg(gap, 0, 'f', 2)));
        }
        for (size_t k = 0; k < s.shapes.size(); ++k) {
            if (int(k) == a.binds)
                continue;
            const qreal gap = gapBetween(s.shapes[k], shape, clear);
            QVERIFY2(gap >= clear, qPrintable(where + QStringLiteral(" stands %1 px from a shape it does not bind").arg(gap, 0, 'f', 2)));
        }
        outlines.push_back(shape);
    }
}

namespace {

// Draws a registered figure and notes the sizes of the particles it draws.
struct LoggedFigure {
    std::vector<qreal> virions, spheres, filaments;
};

LoggedFigure drawLogged(const figures::Entry& e)
{
    QImage image(e.picture->width, e.picture->height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const figures::draw::ParticleLog log;
    e.draw(p, image.size());
    return {log.virions, log.spheres, log.filaments};
}

QString sizes(const std::vector<qreal>& v)
{
    QStringList s;
    for (qreal x : v)
        s << QString::number(x, 'f', 1);
    return s.join(QStringLiteral(", "));
}

}  // namespace

void TestPictures::particlesKeepOneScale_data()
{
    // Every figure that draws subviral particles; on these plates the virion is a
    // large view of its own, set apart from the particles, not at their scale.
    forms::installFonts();
    const QSet<QString> virionApart{QString::fromLatin1(pictures::kHBsAgFig1.file),
                                    QString::fromLatin1(pictures::kHBsAgFig2.file)};
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("virionApart");
    for (size_t i = 0; i < figures::registry().size(); ++i) {
        const figures::Entry& e = figures::registry()[i];
        const LoggedFigure f = drawLogged(e);
        if (f.spheres.empty() && f.filaments.empty())
            continue;
        const QString file = QString::fromLatin1(e.picture->file);
        QTest::newRow(e.picture->file) << int(i) << virionApart.contains(file);
    }
}

void TestPictures::particlesKeepOneScale()
{
    // Spherical and filamentous particles are both about 22 nm across: a
    // sphere's diameter is a filament's width. Beside the 42 nm virion, at one
    // scale, they are about half its diameter.
    QFETCH(int, entry);
    QFETCH(bool, virionApart);
    forms::installFonts();
    const LoggedFigure f = drawLogged(figures::registry().at(size_t(entry)));
    QVERIFY2(!f.spheres.empty() && !f.filaments.empty(), "the figure shows only one kind of particle");
    std::vector<qreal> all = f.spheres;
    all.insert(all.end(), f.filaments.begin(), f.filaments.end());
    const auto [lo, hi] = std::minmax_element(all.begin(), all.end());
    QVERIFY2(*hi - *lo <= std::max(1.0, *lo * 0.05),
             qPrintable(QStringLiteral("sphere diameters %1 px, filament widths %2 px")
                            .arg(sizes(f.spheres), sizes(f.filaments))));
    if (virionApart)
        return;
    const qreal particle = (*lo + *hi) / 2;
    for (qreal v : f.virions) {
        const qreal share = particle / v;
        QVERIFY2(share >= 0.4 && share <= 0.6,
                 qPrintable(QStringLiteral("particles %1 px beside a virion %2 px across: %3 of it")
                                .arg(particle, 0, 'f', 1).arg(v, 0, 'f', 1).arg(share, 0, 'f', 2)));
    }
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
