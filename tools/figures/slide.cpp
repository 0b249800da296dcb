// The text slide on the e-minus variant: the page's figure and the index
// thumbnail are the same slide, laid out afresh at each size so that the
// larger one is as sharp as the smaller.
#include "tools/figures/figures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <vector>

namespace {

// The slide is designed on the page's 521 x 386; every length below is in
// those units and multiplied by the scale of the picture being drawn.
constexpr double kDesignWidth = 521.0;
constexpr double kDesignHeight = 386.0;

const QColor kYellow(0xff, 0xe8, 0x3c);
const QColor kPaleYellow(0xff, 0xf3, 0xa8);
const QColor kRed(0xe3, 0x1e, 0x24);
const QColor kWhite(0xff, 0xff, 0xff);

// Key phrases sit between asterisks; a no-break space (U+00A0) keeps a marker's
// name on one line.
const char* const kPoints[] = {
    "Nel 1989 \u00e8 stato identificato un virus *identico al classico virus dell\u2019epatite\u00a0B*, "
    "tranne che per una *mutazione puntiforme nella regione pre-core*: al nucleotide\u00a0*1896* "
    "una\u00a0G \u00e8 sostituita da una\u00a0A, creando un *codone di stop*. Questa "
    "mutazione rende l\u2019HBV *incapace di produrre l\u2019HBe\u00a0Ag*.",
    "Il mutante \u00e8 associato a un\u2019*epatite cronica pi\u00f9 grave*, positiva per "
    "*HBs\u00a0Ag, anti-HBe e HBV-DNA*, con una *risposta pi\u00f9 debole alla terapia con "
    "interferone*.",
    "I mutanti, incapaci di produrre l\u2019HBe\u00a0Ag, *sfuggono alla risposta immunitaria* "
    "dell\u2019ospite, vengono *selezionati* e diventano la *popolazione dominante*.",
};

QFont face(const QPainter& p, const char* family, double pixels, bool bold, bool italic = false)
{
    QFont f(QString::fromLatin1(family));
    // Pixel sizes as fractions: the two pictures must scale smoothly, not in whole pixels.
    f.setPointSizeF(pixels * 72.0 / p.device()->logicalDpiY());
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

struct Run {
    QString text;
    bool key;  // yellow italic
};

// A word is the text between two spaces; it may change style inside, as in "*HBe Ag*,".
using Word = std::vector<Run>;

std::vector<Word> parseWords(const QString& marked)
{
    std::vector<Word> words(1);
    bool key = false;
    QString pending;
    auto flush = [&] {
        if (!pending.isEmpty())
            words.back().push_back({pending, key});
        pending.clear();
    };
    for (const QChar c : marked) {
        if (c == u'*') {
            flush();
            key = !key;
        } else if (c == u' ') {
            flush();
            if (!words.back().empty())
                words.emplace_back();
        } else {
            pending += c;
        }
    }
    flush();
    if (words.back().empty())
        words.pop_back();
    return words;
}

struct PlacedWord {
    const Word* word;
    double x;  // from the text column's left edge
};

struct Paragraph {
    std::vector<std::vector<PlacedWord>> lines;
};

class PointFonts {
public:
    PointFonts(const QPainter& p, double pixels)
        : plain(face(p, "Liberation Sans", pixels, true)),
          key(face(p, "Liberation Sans", pixels, true, true)),
          plainMetrics(plain, p.device()),
          keyMetrics(key, p.device())
    {
    }

    double width(const Word& w) const
    {
        double total = 0;
        for (const Run& r : w)
            total += (r.key ? keyMetrics : plainMetrics).horizontalAdvance(r.text);
        return total;
    }
    double space() const { return plainMetrics.horizontalAdvance(u' '); }

    QFont plain, key;
    QFontMetricsF plainMetrics, keyMetrics;
};

// Greedy word wrap; a word wider than the column gets a line of its own.
Paragraph wrap(const std::vector<Word>& words, const PointFonts& fonts, double column)
{
    Paragraph para;
    para.lines.emplace_back();
    double x = 0;
    for (const Word& w : words) {
        const double width = fonts.width(w);
        if (!para.lines.back().empty() && x + fonts.space() + width > column) {
            para.lines.emplace_back();
            x = 0;
        }
        if (!para.lines.back().empty())
            x += fonts.space();
        para.lines.back().push_back({&w, x});
        x += width;
    }
    return para;
}

void drawBullet(QPainter& p, QPointF centre, double size)
{
    // A right-pointing triangle, as slide bullets are.
    const QPolygonF tri{{centre.x() - size * 0.45, centre.y() - size * 0.55},
                        {centre.x() + size * 0.55, centre.y()},
                        {centre.x() - size * 0.45, centre.y() + size * 0.55}};
    p.setPen(QPen(kRed.darker(150), size * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kRed);
    p.drawPolygon(tri);
}

// Draws `text` centred on `centreX` with a soft drop shadow, keeping it inside `maxWidth`.
void drawTitleLine(QPainter& p, QFont font, const QString& text, double centreX, double baseline,
                   double maxWidth, const QColor& colour, double shadow)
{
    QFontMetricsF fm(font, p.device());
    if (fm.horizontalAdvance(text) > maxWidth) {
        font.setPointSizeF(font.pointSizeF() * maxWidth / fm.horizontalAdvance(text));
        fm = QFontMetricsF(font, p.device());
    }
    const double x = centreX - fm.horizontalAdvance(text) / 2;
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(QPointF(x + shadow, baseline + shadow), text);
    p.setPen(colour);
    p.drawText(QPointF(x, baseline), text);
}

void drawVarianteSlide(QPainter& p, const QSize& size)
{
    const double w = size.width();
    const double h = size.height();
    const double s = std::min(w / kDesignWidth, h / kDesignHeight);

    // Ground: dark blue shading to near black at the bottom.
    QLinearGradient ground(0, 0, 0, h);
    ground.setColorAt(0.0, QColor(0x1a, 0x2f, 0x94));
    ground.setColorAt(0.45, QColor(0x0f, 0x1c, 0x63));
    ground.setColorAt(1.0, QColor(0x03, 0x04, 0x10));
    p.fillRect(QRectF(0, 0, w, h), ground);

    const double margin = 16 * s;

    // Title box.
    const QRectF box(margin, 12 * s, w - 2 * margin, 74 * s);
    p.setPen(QPen(kRed, 3 * s, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(0x05, 0x0b, 0x38, 150));
    p.drawRect(box);

    const QFont titleFont = face(p, "Liberation Sans", 28 * s, true);
    const QFont subFont = face(p, "Liberation Serif", 18 * s, false, true);
    const double inner = box.width() - 24 * s;
    drawTitleLine(p, titleFont, QStringLiteral("La variante HBV e-minus"), box.center().x(),
                  box.top() + 38 * s, inner, kYellow, 1.6 * s);
    drawTitleLine(p, subFont, QStringLiteral("Il mutante pre-core dell\u2019HBV"), box.center().x(),
                  box.top() + 63 * s, inner, kPaleYellow, 1.2 * s);

    // The three points, in a column right of their bullets.
    const double bulletColumn = 22 * s;
    const QRectF area(margin + 4 * s, box.bottom() + 14 * s, w - 2 * margin - 8 * s,
                      h - box.bottom() - 14 * s - 14 * s);
    const double column = area.width() - bulletColumn - 3 * s;  // room for an italic overhang

    std::vector<std::vector<Word>> words;
    for (const char* point : kPoints)
        words.push_back(parseWords(QString::fromUtf8(point)));

    // Largest type, from 15 design pixels down, at which the three points fit.
    double pixels = 15 * s;
    std::vector<Paragraph> paras;
    double lineHeight = 0, gap = 0, total = 0;
    for (;;) {
        const PointFonts fonts(p, pixels);
        paras.clear();
        int lines = 0;
        for (const auto& ws : words) {
            paras.push_back(wrap(ws, fonts, column));
            lines += int(paras.back().lines.size());
        }
        lineHeight = pixels * 1.25;
        gap = pixels * 0.7;
        total = lines * lineHeight + gap * (paras.size() - 1);
        if (total <= area.height() || pixels <= 6 * s)
            break;
        pixels -= 0.25 * s;
    }
    // Spare height goes between the points first, then above and below the block.
    const double spare = area.height() - total;
    const double extraGap = std::clamp(spare / (paras.size() + 1), 0.0, pixels * 0.8);
    gap += extraGap;
    total += extraGap * (paras.size() - 1);
    double y = area.top() + std::max(0.0, (area.height() - total) / 2);

    const PointFonts fonts(p, pixels);
    const double textLeft = area.left() + bulletColumn;
    for (const Paragraph& para : paras) {
        const double firstBaseline = y + (lineHeight - fonts.plainMetrics.height()) / 2 +
                                     fonts.plainMetrics.ascent();
        drawBullet(p, QPointF(area.left() + bulletColumn * 0.4,
                              firstBaseline - fonts.plainMetrics.xHeight() * 0.62),
                   pixels * 0.72);
        for (std::size_t i = 0; i < para.lines.size(); ++i) {
            const double baseline = firstBaseline + i * lineHeight;
            for (const PlacedWord& pw : para.lines[i]) {
                double x = textLeft + pw.x;
                for (const Run& r : *pw.word) {
                    p.setFont(r.key ? fonts.key : fonts.plain);
                    // A faint shadow lifts the type off the ground, as on a projected slide.
                    p.setPen(QColor(0, 0, 0, 120));
                    p.drawText(QPointF(x + 0.9 * s, baseline + 0.9 * s), r.text);
                    p.setPen(r.key ? kYellow : kWhite);
                    p.drawText(QPointF(x, baseline), r.text);
                    x += (r.key ? fonts.keyMetrics : fonts.plainMetrics).horizontalAdvance(r.text);
                }
            }
        }
        y += para.lines.size() * lineHeight + gap;
    }
}

}  // namespace

QUORVELA_FIGURE_DRAWER(pictures::kVarianteFig, drawVarianteSlide);
QUORVELA_FIGURE_DRAWER(pictures::kIconImage9, drawVarianteSlide);
