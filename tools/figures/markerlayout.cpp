#include "tools/figures/markerlayout.h"

#include "tools/figures/drawings.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace figures {

namespace {

constexpr double kMargin = 6.0;      // surround showing around the dark panel
constexpr double kPad = 8.0;         // dark panel showing around its boxes
constexpr double kGap = 7.0;         // between two boxes
constexpr double kRadius = 16.0;     // the dark panel's corners
constexpr double kStripWidth = 5.0;  // the blue-green strip
constexpr double kSliverWidth = 4.0; // the visible part of the further box

QColor orDefault(const QColor& c, const QColor& fallback) { return c.isValid() ? c : fallback; }

draw::NoteStyle noteStyle(const MarkerLayoutOptions& o)
{
    draw::NoteStyle note;
    note.text = layoutpalette::kNoteText;
    note.face = draw::Face::Sans;
    note.maxPixelSize = o.notePixelSize;
    note.borderWidth = o.borderWidth;
    note.padding = 6.0;
    return note;
}

// The style the notes are drawn in, once the layout knows their common size.
draw::NoteStyle noteStyle(const MarkerLayoutOptions& o, const MarkerLayoutGeometry& g)
{
    draw::NoteStyle note = noteStyle(o);
    if (o.sameNoteSize)
        note.maxPixelSize = g.notePixelSize;
    return note;
}

AcuteChartOptions chartOptions(const MarkerLayoutOptions& o)
{
    AcuteChartOptions chart;
    chart.framing = AcuteFraming::Full;
    chart.bandColour = o.titleBand;
    chart.emphasised = o.emphasised;
    chart.fade = o.fade;
    chart.labels = false;
    chart.axisLanguage = o.weekAxisLanguage;
    chart.textScale = o.chartTextScale;
    return chart;
}

}  // namespace

MarkerLayoutGeometry markerLayoutGeometry(const QSize& size, const MarkerLayoutOptions& o)
{
    MarkerLayoutGeometry g;
    const double w = size.width(), h = size.height();

    double left = o.clippedLeft;
    if (o.leftStrip) {
        g.strip = QRectF(0, 0, kStripWidth, h);
        left = std::max(left, kStripWidth);
    }
    double right = w;
    if (o.rightSliver)
        right -= kSliverWidth + 1;

    const bool twoNotes = !o.secondNote.isEmpty();
    const bool rightNote = !o.rightNote.isEmpty();
    const bool closing = !o.closingNote.isEmpty() && !twoNotes;

    // The full dark panel, before the two-note variant narrows it. An overhanging
    // note narrows it too, so that the note still ends a few pixels inside the picture.
    const double overhang = std::max(0.0, o.rightNoteOverhang);
    const double narrow = std::max(0.0, overhang - (kMargin - 4));
    const QRectF full(left + kMargin, kMargin, right - left - 2 * kMargin - narrow, h - 2 * kMargin);
    const QRectF inner = full.adjusted(kPad, kPad, -kPad, -kPad);

    const double topH = std::round(inner.height() * o.chartHeightShare);
    const double chartW = rightNote || twoNotes ? std::round(inner.width() * o.chartWidthShare) : inner.width();
    g.chart = QRectF(inner.left(), inner.top(), chartW, topH);

    const double closingH = closing ? std::round(inner.height() * o.closingHeightShare) : 0;
    if (closing)
        g.closingNote = QRectF(inner.left(), inner.bottom() - closingH, inner.width(), closingH);

    const double panelTop = g.chart.bottom() + kGap;
    const double panelBottom = closing ? g.closingNote.top() - kGap : inner.bottom();

    if (twoNotes) {
        // The dark panel holds the chart and the wide panel; the notes stand on the
        // surround beside it, as tall together as the dark panel.
        g.darkPanel = QRectF(full.left(), full.top(), chartW + 2 * kPad, full.height());
        const double noteLeft = g.darkPanel.right() + kGap;
        const double noteRight = full.right() + overhang;
        g.rightNote = QRectF(noteLeft, full.top(), noteRight - noteLeft, g.chart.bottom() - full.top());
        g.widePanel = QRectF(inner.left(), panelTop, chartW, panelBottom - panelTop);
        g.secondNote = QRectF(noteLeft, panelTop, noteRight - noteLeft, full.bottom() - panelTop);
    } else {
        g.darkPanel = full;
        const bool tall = rightNote && o.tallRightNote;
        if (rightNote) {
            const double noteLeft = g.chart.right() + kGap;
            g.rightNote = QRectF(noteLeft, inner.top(), (overhang > 0 ? full.right() + overhang : inner.right()) - noteLeft,
                                 tall ? panelBottom - inner.top() : topH);
        }
        g.widePanel = QRectF(inner.left(), panelTop, tall ? chartW : inner.width(), panelBottom - panelTop);
    }
    const double b = o.borderWidth;
    g.widePanelInside = g.widePanel.adjusted(b, b, -b, -b);

    if (o.rightSliver) {
        // The left edge of a box that lies beyond the picture, beside the wide panel.
        g.sliver = QRectF(w - kSliverWidth, g.widePanel.top(), kSliverWidth,
                          (closing ? g.closingNote.bottom() : g.widePanel.bottom()) - g.widePanel.top());
    }
    g.inChart = acuteChartGeometry(g.chart, chartOptions(o));

    // The largest size, up to notePixelSize, at which every note fits its box.
    const draw::NoteStyle note = noteStyle(o);
    g.notePixelSize = o.notePixelSize;
    for (const auto& [box, text] : {std::pair(g.rightNote, o.rightNote), std::pair(g.secondNote, o.secondNote),
                                    std::pair(g.closingNote, o.closingNote)})
        if (!box.isEmpty() && !text.isEmpty())
            g.notePixelSize = std::min(g.notePixelSize, draw::noteFittingSize(box, text, note));
    return g;
}

MarkerLayoutGeometry drawMarkerLayout(QPainter& p, const QSize& size, const MarkerLayoutOptions& o)
{
    const MarkerLayoutGeometry g = markerLayoutGeometry(size, o);
    p.save();

    p.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), o.surround);
    if (!g.strip.isEmpty())
        p.fillRect(g.strip, layoutpalette::kStrip);

    p.setPen(Qt::NoPen);
    p.setBrush(layoutpalette::kPanel);
    p.drawRoundedRect(g.darkPanel, kRadius, kRadius);

    drawAcuteChart(p, g.chart, chartOptions(o));

    draw::NoteStyle note = noteStyle(o, g);

    const QColor rightBorder = orDefault(o.rightNoteBorder, layoutpalette::kNoteBorder);
    if (!g.rightNote.isEmpty()) {
        note.border = rightBorder;
        draw::noteBox(p, g.rightNote, o.rightNote, note);
    }
    if (!g.secondNote.isEmpty()) {
        note.border = orDefault(o.secondNoteBorder, rightBorder);
        draw::noteBox(p, g.secondNote, o.secondNote, note);
    }
    if (!g.closingNote.isEmpty()) {
        note.border = orDefault(o.closingNoteBorder, layoutpalette::kNoteBorder);
        draw::noteBox(p, g.closingNote, o.closingNote, note);
    }

    // The wide panel: white, bordered in the emphasised curve's colour.
    const double b = o.borderWidth;
    p.setPen(QPen(orDefault(o.panelBorder, markerColour(o.emphasised)), b, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    p.drawRect(g.widePanel.adjusted(b / 2, b / 2, -b / 2, -b / 2));
    if (o.panel) {
        p.save();
        p.setClipRect(g.widePanelInside, Qt::IntersectClip);
        o.panel(p, g.widePanelInside);
        p.restore();
    }

    if (!g.sliver.isEmpty()) {
        p.setPen(QPen(layoutpalette::kNoteBorder, 1.5));
        p.setBrush(Qt::white);
        // Drawn past the picture's right edge, so only its left border and white show.
        p.drawRect(g.sliver.adjusted(0.75, 0, 10, 0));
    }

    p.restore();
    return g;
}

std::vector<QStringList> markerLayoutNoteLines(const QSize& size, const MarkerLayoutOptions& o)
{
    const MarkerLayoutGeometry g = markerLayoutGeometry(size, o);
    const draw::NoteStyle note = noteStyle(o, g);
    std::vector<QStringList> paragraphs;
    for (const auto& [box, text] : {std::pair(g.rightNote, o.rightNote), std::pair(g.secondNote, o.secondNote),
                                    std::pair(g.closingNote, o.closingNote)})
        if (!box.isEmpty() && !text.isEmpty())
            for (const QStringList& lines : draw::noteLines(box, text, note))
                paragraphs.push_back(lines);
    return paragraphs;
}

std::vector<MarkerLayoutEntry>& markerLayouts()
{
    static std::vector<MarkerLayoutEntry> entries;
    return entries;
}

std::optional<MarkerLayoutOptions> markerLayoutOf(const pictures::Picture& picture)
{
    for (const MarkerLayoutEntry& e : markerLayouts())
        if (std::strcmp(e.picture->file, picture.file) == 0)
            return e.options();
    return std::nullopt;
}

}  // namespace figures
