#include "tools/figures/markerlayout.h"

#include "tools/figures/drawings.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace figures {

namespace {

constexpr double kMargin = 6.0;      // surround showing around the dark panel
constexpr double kPad = 8.0;         // dark panel showing around its boxes
constexpr double kGap = 7.0;         // between two boxes
constexpr double kRadius = 16.0;     // the dark panel's corners
constexpr double kStripWidth = 5.0;  // the blue-green strip
constexpr double kSliverWidth = 4.0; // the visible part of the further box

QColor orDefault(const QColor& c, const QColor& fallback) { return c.isValid() ? c : fallback; }

// The largest whole pixel size, up to `start`, at which `text` fits the inside
// of a note box; the same inset and wrapping as the note box uses.
double fittingSize(QPainter& p, const QRectF& box, const QString& text, const draw::NoteStyle& style, double start)
{
    if (box.isEmpty() || text.isEmpty())
        return start;
    const double inset = style.borderWidth + style.padding;
    const QRectF inside = box.adjusted(inset, inset * 0.8, -inset, -inset * 0.8);
    p.save();
    p.setPen(style.text);  // a painter without a pen measures no text
    int px = int(start);
    for (; px > 5; --px) {
        p.setFont(draw::font(style.face, px));
        const QRectF need = p.boundingRect(inside, style.align | Qt::TextWordWrap, text);
        if (need.height() <= inside.height() + 0.01 && need.width() <= inside.width() + 0.01)
            break;
    }
    p.restore();
    return px;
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
        // The dark panel holds the chart and the wide panel; the notes stand on the surround.
        g.darkPanel = QRectF(full.left(), full.top(), chartW + 2 * kPad, full.height());
        const double noteLeft = g.darkPanel.right() + kGap;
        const double noteRight = full.right() + overhang;
        g.rightNote = QRectF(noteLeft, inner.top(), noteRight - noteLeft, topH);
        g.widePanel = QRectF(inner.left(), panelTop, chartW, panelBottom - panelTop);
        g.secondNote = QRectF(noteLeft, panelTop, noteRight - noteLeft, panelBottom - panelTop);
    } else {
        g.darkPanel = full;
        if (rightNote) {
            const double noteLeft = g.chart.right() + kGap;
            g.rightNote = QRectF(noteLeft, inner.top(), (overhang > 0 ? full.right() + overhang : inner.right()) - noteLeft, topH);
        }
        g.widePanel = QRectF(inner.left(), panelTop, inner.width(), panelBottom - panelTop);
    }
    const double b = o.borderWidth;
    g.widePanelInside = g.widePanel.adjusted(b, b, -b, -b);

    if (o.rightSliver) {
        // The left edge of a box that lies beyond the picture, beside the wide panel.
        g.sliver = QRectF(w - kSliverWidth, g.widePanel.top(), kSliverWidth,
                          (closing ? g.closingNote.bottom() : g.widePanel.bottom()) - g.widePanel.top());
    }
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

    AcuteChartOptions chart;
    chart.framing = AcuteFraming::Full;
    chart.bandColour = o.titleBand;
    chart.emphasised = o.emphasised;
    chart.fade = o.fade;
    chart.labels = false;
    chart.axisLanguage = o.weekAxisLanguage;
    chart.textScale = o.chartTextScale;
    drawAcuteChart(p, g.chart, chart);

    draw::NoteStyle note;
    note.text = layoutpalette::kNoteText;
    note.face = draw::Face::Sans;
    note.maxPixelSize = o.notePixelSize;
    note.borderWidth = o.borderWidth;
    note.padding = 6.0;

    if (o.sameNoteSize) {
        double px = o.notePixelSize;
        px = std::min(px, fittingSize(p, g.rightNote, o.rightNote, note, o.notePixelSize));
        px = std::min(px, fittingSize(p, g.secondNote, o.secondNote, note, o.notePixelSize));
        px = std::min(px, fittingSize(p, g.closingNote, o.closingNote, note, o.notePixelSize));
        note.maxPixelSize = px;
    }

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

}  // namespace figures
