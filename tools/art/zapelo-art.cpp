// zapelo-art: draws every picture of the game (scenes, characters, relation
// symbols, buttons, marks, icon frames, welcome and results pictures) and the
// contact sheet that shows them working together.
//
//   zapelo-art draw  <ressources-dir> <work-dir>
//       writes the BMP files and every picture's 2x drawing (NAME@2x.png)
//       into <ressources-dir> and, into <work-dir>, the PNG frames that
//       tools/regenerate-ressources.sh turns into GIF and ICO;
//   zapelo-art sheet <ressources-dir> <contact-sheet.png>
//       reads the finished files back (BMP, GIF, ICO, PNG) and draws the sheet.
//
// Run with QT_QPA_PLATFORM=offscreen. No randomness except a fixed-seed
// generator, so the same fonts give the same pictures byte for byte.

#include "geometrie_plateau.hpp"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Game geometry (see ressources/README.md)

constexpr int kScene = 180; // a scene is kScene x kScene
constexpr int kCell = 90;   // a character is drawn inside the top-left kCell x kCell
constexpr int kCharFile = 100;

struct HotSpot {
    char letter;
    int dy; // feet at y = 90 - dy
    int dx; // anchor at x = dx
};
// The hot spots and drop points are the game's own, from the board's geometry.
const std::array<HotSpot, 13> kHot = [] {
    std::array<HotSpot, 13> table{};
    const char* lettres = "@ABCDEFGHIJKL";
    for (std::size_t i = 0; i < table.size(); ++i) {
        const PointChaud point = Fn_PointChaud(lettres[i]);
        table[i] = {lettres[i], point.decalageY, point.decalageX};
    }
    return table;
}();
const std::array<QPoint, 12> kDrop = [] {
    std::array<QPoint, 12> table{};
    for (int s = 0; s < 12; ++s) {
        table[static_cast<std::size_t>(s)] = {Fn_PointDeChute(s).x, Fn_PointDeChute(s).y};
    }
    return table;
}();

bool isForeground(int s) {
    return Fn_SceneAAvantPlan(s);
}
int standLine(int s) {
    return kDrop[s].y() + kCell;
}
const HotSpot& hot(char letter) {
    for (const auto& h : kHot)
        if (h.letter == letter)
            return h;
    std::fprintf(stderr, "no hot spot for %c\n", letter);
    std::exit(1);
}

// fa04B: its top-left kPieceW x kPieceH is drawn at kPieceAt over scene 4.
constexpr int kPieceW = 94, kPieceH = 40;
constexpr QPoint kPieceAt{46, 115};

// ---------------------------------------------------------------------------
// Colours

const QColor kSky(190, 232, 250);
const QColor kSheetBg(240, 255, 255);
const QColor kInk(40, 40, 60);
const QColor kRed(220, 30, 30);
const QColor kCream(255, 250, 225);

struct TreeLook {
    QColor trunk, trunkDark, clump, clumpDark, clumpLight, inner, fruit;
    int fruitKind; // 0 apple, 1 flower, 2 orange, 3 plum
    double trunkX; // trunk centre at the foot
    double sway;   // phase of the trunk's gentle curve
};
const std::array<TreeLook, 4> kTrees{{
    {{150, 98, 52},
     {110, 70, 36},
     {72, 170, 72},
     {46, 128, 54},
     {124, 204, 96},
     {196, 234, 164},
     {228, 44, 44},
     0,
     25,
     0.0},
    {{176, 150, 124},
     {128, 104, 86},
     {92, 180, 100},
     {56, 140, 80},
     {150, 214, 130},
     {206, 238, 186},
     {255, 120, 185},
     1,
     27,
     1.7},
    {{184, 96, 58},
     {136, 64, 38},
     {128, 182, 48},
     {88, 140, 36},
     {178, 218, 92},
     {226, 240, 172},
     {255, 150, 28},
     2,
     23,
     3.1},
    {{112, 76, 50},
     {78, 50, 32},
     {48, 160, 124},
     {28, 118, 92},
     {104, 204, 166},
     {190, 230, 214},
     {140, 70, 176},
     3,
     23,
     4.4},
}};

QColor grass() {
    return {118, 198, 78};
}
QColor grassDark() {
    return {80, 160, 60};
}
QColor soil() {
    return {176, 124, 74};
}

// ---------------------------------------------------------------------------
// Small helpers

class Lcg { // fixed-seed generator: same numbers on every machine
public:
    explicit Lcg(unsigned seed) : s_(seed) {}
    double next() {
        s_ = s_ * 1664525u + 1013904223u;
        return (s_ >> 8) / double(1u << 24);
    }
    double range(double a, double b) { return a + (b - a) * next(); }

private:
    unsigned s_;
};

QImage newArgb(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage newRgb(int w, int h, const QColor& c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

void smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

QFont uiFont(int px, bool bold = true) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void save(const QImage& img, const QString& path) {
    // 24-bit wherever white is the see-through colour; PNG keeps alpha where it has one
    QImage out = img;
    if (path.endsWith(QStringLiteral(".bmp")) || !img.hasAlphaChannel())
        out = img.convertToFormat(QImage::Format_RGB888);
    if (!out.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

QImage load(const QString& path) {
    QImage img(path);
    img.setDevicePixelRatio(
        1); // Qt reads "@2x" in a name as a pixel ratio of 2: here a pixel is a pixel
    if (img.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    return img;
}

// Where white means see-through: an anti-aliased drawing on a transparent
// background becomes opaque where alpha >= 128 (its colour un-premultiplied,
// with pure white nudged to 254) and pure white elsewhere. So no light fringe.
QImage flattenOnWhite(const QImage& src) {
    QImage in = src.convertToFormat(QImage::Format_ARGB32); // un-premultiplied
    QImage out = newRgb(in.width(), in.height(), Qt::white);
    for (int y = 0; y < in.height(); ++y)
        for (int x = 0; x < in.width(); ++x) {
            QRgb c = in.pixel(x, y);
            if (qAlpha(c) < 128)
                continue;
            int r = qRed(c), g = qGreen(c), b = qBlue(c);
            if (r >= 254 && g >= 254 && b >= 254)
                r = g = b = 254;
            out.setPixel(x, y, qRgb(r, g, b));
        }
    return out;
}

// For pictures only ever shown on one known light colour (the relation
// symbols on the sheet): the soft edge is blended with that colour, and only
// the pixels left nearly untouched become see-through white.
QImage flattenOnMatte(const QImage& src, const QColor& matte) {
    QImage in = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out = newRgb(in.width(), in.height(), Qt::white);
    for (int y = 0; y < in.height(); ++y)
        for (int x = 0; x < in.width(); ++x) {
            QRgb c = in.pixel(x, y);
            const int a = qAlpha(c);
            if (a < 40)
                continue;
            auto mix = [&](int pre, int bg) { return std::min(254, pre + bg * (255 - a) / 255); };
            out.setPixel(x, y,
                         qRgb(mix(qRed(c), matte.red()), mix(qGreen(c), matte.green()),
                              mix(qBlue(c), matte.blue())));
        }
    return out;
}

// Draws src at `at`, leaving out every pixel equal to `key` (the game's rule).
void drawKeyed(QImage& dst, const QImage& src, QPoint at, QRgb key, QRect part = {}) {
    QImage s = src.convertToFormat(QImage::Format_RGB32);
    if (part.isNull())
        part = s.rect();
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) {
            QRgb c = s.pixel(x, y) | 0xff000000u;
            if (c == (key | 0xff000000u))
                continue;
            int dx = at.x() + x - part.left(), dy = at.y() + y - part.top();
            if (dx < 0 || dy < 0 || dx >= dst.width() || dy >= dst.height())
                continue;
            dst.setPixel(dx, dy, c);
        }
}

QRect opaqueBox(const QImage& img, int minAlpha = 128) {
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) >= minAlpha) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0)
        return {};
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// A leaf: an almond from `base` pointing at angle `deg`, `len` long.
QPainterPath leafPath(QPointF base, double deg, double len, double width) {
    QPainterPath path;
    path.moveTo(0, 0);
    path.quadTo(len * 0.5, -width, len, 0);
    path.quadTo(len * 0.5, width, 0, 0);
    QTransform t;
    t.translate(base.x(), base.y());
    t.rotate(deg);
    return t.map(path);
}

void drawLeaf(QPainter& p, QPointF base, double deg, double len, double width, QColor fill,
              QColor vein) {
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(leafPath(base, deg, len, width));
    QPen pen(vein, std::max(1.0, width * 0.18));
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    double r = qDegreesToRadians(deg);
    p.drawLine(base, base + QPointF(std::cos(r), std::sin(r)) * len * 0.8);
    p.setPen(Qt::NoPen);
}

// ---------------------------------------------------------------------------
// Emoji sprites (Noto Color Emoji), cropped, premultiplied

// At pixel size 128 the colour emoji font draws its own 128-px bitmaps, not a
// resampled copy: every sprite below is in these units.
constexpr int kEmojiPx = 128;

QImage emoji(const QString& text, int px = kEmojiPx) {
    QImage img = newArgb(px * 3 / 2, px * 3 / 2);
    QPainter p(&img);
    smooth(p);
    QFont f(QStringLiteral("Noto Color Emoji"));
    f.setPixelSize(px);
    p.setFont(f);
    p.drawText(img.rect(), Qt::AlignCenter, text);
    p.end();
    QRect box = opaqueBox(img, 1);
    if (box.isNull()) {
        std::fprintf(stderr, "the colour emoji font drew nothing for an emoji\n");
        std::exit(1);
    }
    return img.copy(box);
}

// Zapelo's red cap, drawn over a head whose top centre is `top` and width `w`.
void drawCap(QPainter& p, QPointF top, double w, bool brimLeft) {
    const QColor capRed(226, 28, 36), capDark(160, 14, 22), gold(255, 204, 0);
    double r = w / 2;
    QPainterPath dome;
    dome.moveTo(top.x() - r, top.y() + r * 0.62);
    dome.cubicTo(top.x() - r, top.y() - r * 0.55, top.x() + r, top.y() - r * 0.55, top.x() + r,
                 top.y() + r * 0.62);
    dome.quadTo(top.x(), top.y() + r * 0.35, top.x() - r, top.y() + r * 0.62);
    p.setPen(QPen(capDark, std::max(1.0, w / 30)));
    p.setBrush(capRed);
    p.drawPath(dome);
    // brim
    double bx = brimLeft ? top.x() - r * 1.55 : top.x() + r * 0.15;
    QRectF brim(bx, top.y() + r * 0.42, r * 1.4, r * 0.34);
    p.drawEllipse(brim);
    // button and a yellow Z
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawEllipse(QPointF(top.x(), top.y() - r * 0.22), r * 0.11, r * 0.11);
    QFont f = uiFont(int(std::round(r * 0.62)));
    p.setFont(f);
    p.setPen(gold);
    p.drawText(QRectF(top.x() - r * 0.5, top.y() - r * 0.12, r, r * 0.66), Qt::AlignCenter,
               QStringLiteral("Z"));
}

// A figure in emoji units: the sprite, and the row its feet stand on. Only the
// birds and the koala have parts below that row (a tail, dangling legs): on a
// branch they hang behind it, as a perched animal's do.
struct Figure {
    QImage sprite;
    double perch;
};

Figure plainFigure(const QImage& sprite) {
    return {sprite, double(sprite.height())};
}

// Draws `part` centred on `at`, `scale` times its size.
void drawPart(QPainter& p, const QImage& part, QPointF at, double scale) {
    const QSizeF size(part.width() * scale, part.height() * scale);
    p.drawImage(QRectF(at - QPointF(size.width() / 2, size.height() / 2), size), part);
}

QPainterPath ellipsePath(QPointF centre, double rx, double ry, double degrees = 0) {
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), rx, ry);
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(degrees);
    return t.map(path);
}

void fill(QPainter& p, const QPainterPath& path, QColor c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

// A rounded limb from `a` to `b`, `w` thick.
void limb(QPainter& p, QPointF a, QPointF b, double w, QColor c) {
    QPen pen(c, w, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(a, b);
    p.setPen(Qt::NoPen);
}

Figure cropped(const QImage& canvas, double perch) {
    const QRect box = opaqueBox(canvas, 1);
    return {canvas.copy(box), perch - box.top()};
}

// 🐒 with a red cap and a red scarf: the hero.
Figure zapeloFigure() {
    QImage base = emoji(QStringLiteral("🐒"));
    // room above for the cap
    const int pad = base.width() / 8;
    QImage img = newArgb(base.width(), base.height() + pad);
    QPainter p(&img);
    smooth(p);
    p.drawImage(0, pad, base);
    const double k = base.width() / 128.0; // the sprite was measured at 128 px
    // scarf around the neck
    const QColor scarf(226, 28, 36), scarfDark(160, 14, 22);
    p.setPen(QPen(scarfDark, 1.5 * k));
    p.setBrush(scarf);
    QPainterPath band;
    band.moveTo(16 * k, pad + 70 * k);
    band.quadTo(40 * k, pad + 82 * k, 64 * k, pad + 70 * k);
    band.lineTo(64 * k, pad + 78 * k);
    band.quadTo(40 * k, pad + 91 * k, 16 * k, pad + 78 * k);
    band.closeSubpath();
    p.drawPath(band);
    QPainterPath tail;
    tail.moveTo(50 * k, pad + 80 * k);
    tail.lineTo(62 * k, pad + 100 * k);
    tail.lineTo(52 * k, pad + 102 * k);
    tail.lineTo(44 * k, pad + 82 * k);
    tail.closeSubpath();
    p.drawPath(tail);
    drawCap(p, QPointF(38 * k, pad + 17 * k), 58 * k, true);
    p.end();
    const QRect box = opaqueBox(img, 1);
    return plainFigure(img.copy(box));
}

// The frog, fox and koala of the font are heads only: each gets a body drawn
// here in the font's flat colours, so that all thirteen are whole animals.

// 🐸 on a squat body, front feet together, thighs folded on either side.
Figure frogFigure() {
    const QColor green(183, 208, 25), shade(146, 170, 18), belly(236, 238, 168), toe(164, 188, 22);
    QImage c = newArgb(200, 200);
    QPainter p(&c);
    smooth(p);
    // folded hind legs, behind the body
    for (int side : {-1, 1}) {
        fill(p, ellipsePath({100 + side * 42.0, 150}, 24, 17, side * -25.0), shade);
        fill(p, ellipsePath({100 + side * 54.0, 170}, 19, 7), toe);
    }
    fill(p, ellipsePath({100, 138}, 44, 36), green);
    fill(p, ellipsePath({100, 146}, 26, 24), belly);
    // front legs and round toes on the ground
    for (int side : {-1, 1}) {
        limb(p, {100 + side * 20.0, 130}, {100 + side * 14.0, 166}, 13, green);
        for (int t = -1; t <= 1; ++t)
            fill(p, ellipsePath({100 + side * 14.0 + t * 6.5, 170}, 4.5, 4), toe);
    }
    drawPart(p, emoji(QStringLiteral("🐸")), {100, 88}, 0.82);
    p.end();
    return plainFigure(c.copy(opaqueBox(c, 1)));
}

// 🦊 sitting, its big white-tipped tail curled up on its right.
Figure foxFigure() {
    const QColor orange(255, 106, 24), light(255, 148, 17), white(246, 240, 232), sock(60, 52, 48);
    QImage c = newArgb(220, 220);
    QPainter p(&c);
    smooth(p);
    // the tail, behind
    QPainterPath tail;
    tail.moveTo(110, 196);
    tail.cubicTo(150, 200, 190, 180, 186, 130);
    tail.cubicTo(184, 112, 172, 100, 160, 104);
    tail.cubicTo(170, 130, 160, 160, 112, 170);
    tail.closeSubpath();
    fill(p, tail, orange);
    QPainterPath tip;
    tip.moveTo(186, 130);
    tip.cubicTo(184, 112, 172, 100, 160, 104);
    tip.cubicTo(166, 116, 168, 126, 166, 136);
    tip.closeSubpath();
    fill(p, tip, white);
    // haunches, body, chest
    for (int side : {-1, 1})
        fill(p, ellipsePath({90 + side * 27.0, 180}, 22, 17), light);
    QPainterPath body;
    body.moveTo(72, 112);
    body.cubicTo(58, 150, 58, 188, 90, 196);
    body.cubicTo(122, 188, 122, 150, 108, 112);
    body.closeSubpath();
    fill(p, body, orange);
    fill(p, ellipsePath({90, 140}, 15, 26), white);
    // front legs with dark socks
    for (int side : {-1, 1}) {
        limb(p, {90 + side * 10.0, 150}, {90 + side * 11.0, 190}, 12, orange);
        limb(p, {90 + side * 11.0, 180}, {90 + side * 11.5, 192}, 13, sock);
    }
    drawPart(p, emoji(QStringLiteral("🦊")), {90, 76}, 0.8);
    p.end();
    return plainFigure(c.copy(opaqueBox(c, 1)));
}

// 🐨 sitting on its branch, hands on it, legs dangling below.
Figure koalaFigure() {
    const QColor grey(176, 176, 176), shade(150, 150, 152), belly(206, 204, 205), pad(48, 48, 48);
    QImage c = newArgb(220, 220);
    QPainter p(&c);
    smooth(p);
    const double seat = 150;
    // dangling legs, behind the branch on the board
    for (int side : {-1, 1}) {
        limb(p, {100 + side * 22.0, seat - 12}, {100 + side * 25.0, seat + 14}, 22, shade);
        fill(p, ellipsePath({100 + side * 25.0, seat + 22}, 10, 6), pad);
    }
    fill(p, ellipsePath({100, 120}, 48, 38), grey);
    fill(p, ellipsePath({100, 126}, 28, 26), belly);
    // arms reaching down to the branch
    for (int side : {-1, 1}) {
        limb(p, {100 + side * 38.0, 104}, {100 + side * 36.0, seat - 7}, 19, grey);
        fill(p, ellipsePath({100 + side * 36.0, seat - 3}, 11, 5.5), pad);
    }
    drawPart(p, emoji(QStringLiteral("🐨")), {100, 70}, 0.82);
    p.end();
    return cropped(c, seat + 1);
}

// 🦉 with its feet on the branch and its tail feathers below it.
Figure owlFigure() {
    QImage owl = emoji(QStringLiteral("🦉"));
    // the font's owl stands on a grey shadow: gone, since it sits on a branch
    for (int y = owl.height() * 3 / 4; y < owl.height(); ++y)
        for (int x = 0; x < owl.width(); ++x) {
            const QColor c = QColor::fromRgba(owl.pixel(x, y));
            if (c.alpha() && std::abs(c.red() - c.blue()) < 12 &&
                std::abs(c.red() - c.green()) < 12)
                owl.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    const QRect box = opaqueBox(owl, 1);
    owl = owl.copy(box);
    const double w = owl.width(), h = owl.height();
    QImage c = newArgb(int(w) + 20, int(h) + 40);
    QPainter p(&c);
    smooth(p);
    const QColor feather(110, 79, 68), dark(84, 58, 50);
    const double cx = 10 + w * 0.5;
    for (int i = -1; i <= 1; ++i)
        fill(p, ellipsePath({cx + i * 8.0, h + 2}, 8, 15, i * -14.0), i ? dark : feather);
    p.drawImage(QPointF(10, 0), owl);
    p.end();
    return cropped(c, h - 2);
}

// 🦜 without the font's long legs, tilted upright on short toes so that its
// tail hangs down as a perched parrot's does.
Figure parrotFigure() {
    QImage bird = emoji(QStringLiteral("🦜"));
    const double w = bird.width(), h = bird.height();
    // legs: everything low and left of the tail
    for (int y = int(h * 0.8); y < int(h); ++y)
        for (int x = 0; x < int(w * 0.67); ++x)
            bird.setPixel(x, y, qRgba(0, 0, 0, 0));
    QImage c = newArgb(260, 260);
    QPainter p(&c);
    smooth(p);
    const QPointF belly(130, 150);
    p.save();
    p.translate(belly);
    p.rotate(28);
    p.drawImage(QPointF(-w * 0.42, -h * 0.73), bird);
    p.restore();
    const QColor toe(254, 186, 2), toeDark(226, 152, 0);
    for (double x : {-8.0, 10.0}) {
        limb(p, belly + QPointF(x, -6), belly + QPointF(x, 4), 7, toeDark);
        fill(p, ellipsePath(belly + QPointF(x, 6), 9, 4.5), toe);
    }
    p.end();
    return cropped(c, belly.y() + 10.5);
}

Figure castFigure(char letter) {
    switch (letter) {
    case '@':
        return zapeloFigure();
    case 'A':
        return plainFigure(emoji(QStringLiteral("🦔")));
    case 'B':
        return plainFigure(emoji(QStringLiteral("🐢")));
    case 'C':
        return frogFigure();
    case 'D':
        return foxFigure();
    case 'E':
        return plainFigure(emoji(QStringLiteral("🐿")));
    case 'F':
        return plainFigure(emoji(QStringLiteral("🐈")));
    case 'G':
        return plainFigure(emoji(QStringLiteral("🐍")));
    case 'H':
        return koalaFigure();
    case 'I':
        return owlFigure();
    case 'J':
        return parrotFigure();
    case 'K':
        return plainFigure(emoji(QStringLiteral("🦇")));
    case 'L':
        return plainFigure(emoji(QStringLiteral("🦋")));
    default:
        std::fprintf(stderr, "no figure for %c\n", letter);
        std::exit(1);
    }
}

// Zapelo's face under his red cap: the program icon, drawn at each size of the
// icon rather than scaled from the colour font's 128-pixel monkey, so that the
// menus' 256-pixel icon is as sharp as the 16-pixel one. The face keeps the
// font's flat colours, as the frog's, fox's and koala's bodies do.
QImage zapeloHead(int size) {
    const QColor fur(182, 136, 90), skin(255, 205, 136), ink(57, 53, 49), mouth(255, 107, 23);
    QImage img = newArgb(size, size);
    QPainter p(&img);
    smooth(p);
    p.scale(size / 256.0, size / 256.0); // drawn in a 256-unit square
    for (int side : {-1, 1}) {
        fill(p, ellipsePath({128 + side * 94.0, 150}, 30, 30), fur);
        fill(p, ellipsePath({128 + side * 96.0, 150}, 17, 17), skin);
    }
    fill(p, ellipsePath({128, 154}, 86, 86), fur);
    // the pale mask round the eyes and the muzzle, in one piece
    const QPainterPath face = ellipsePath({100, 136}, 34, 33)
                                  .united(ellipsePath({156, 136}, 34, 33))
                                  .united(ellipsePath({128, 186}, 64, 46));
    fill(p, face, skin);
    for (int side : {-1, 1}) {
        fill(p, ellipsePath({128 + side * 27.0, 134}, 10, 13), ink);
        fill(p, ellipsePath({128 + side * 7.0, 163}, 4, 3), ink);
    }
    QPainterPath smile;
    smile.moveTo(92, 184);
    smile.cubicTo(102, 222, 154, 222, 164, 184);
    smile.quadTo(128, 194, 92, 184);
    fill(p, smile, mouth);
    drawCap(p, QPointF(128, 38), 156, true);
    p.end();
    return img;
}

// The teacher's window's icon: a sheet of the class, a coloured track per pupil
// with one row marked red as a stuck pupil is, and Zapelo's head at its corner, so
// that the menu shows it beside the game's own and tells them apart at 16 pixels.
QImage suiviIcon(int size) {
    const QColor paper(255, 255, 255), edge(57, 53, 49), stuck(240, 120, 120);
    const std::array<std::pair<QColor, double>, 4> rows{{{QColor(122, 193, 66), 150},
                                                         {QColor(66, 133, 244), 112},
                                                         {QColor(149, 97, 226), 64},
                                                         {QColor(244, 143, 36), 132}}};
    QImage img = newArgb(size, size);
    QPainter p(&img);
    smooth(p);
    p.scale(size / 256.0, size / 256.0); // drawn in a 256-unit square
    QPainterPath sheet;
    sheet.addRoundedRect(QRectF(14, 10, 196, 236), 18, 18);
    fill(p, sheet, edge);
    QPainterPath inside;
    inside.addRoundedRect(QRectF(26, 22, 172, 212), 9, 9);
    fill(p, inside, paper);
    double y = 40;
    for (std::size_t i = 0; i < rows.size(); ++i, y += 46) {
        if (i == 2) {
            QPainterPath band;
            band.addRoundedRect(QRectF(26, y - 9, 172, 44), 6, 6);
            fill(p, band, stuck);
        }
        QPainterPath bar;
        bar.addRoundedRect(QRectF(40, y, rows[i].second, 26), 8, 8);
        fill(p, bar, rows[i].first);
    }
    // the head drawn at its own size, on whole pixels
    p.drawImage(QRectF(128, 128, 128, 128), zapeloHead(size / 2));
    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// Character pictures

// Every portrait has the same amount of figure (kFigureArea opaque pixels in
// the 100 x 100 file), so that the owl and the hedgehog look as big as each
// other on the sheet. Where it stands is fixed by the game's hot spot: feet
// on y = 90 - DecalageY, the feet's centre within kFootSlack of DecalageX. Inside
// that slack the figure is pulled towards the middle of the 100 x 100 portrait.
constexpr double kFigureArea = 3000;
constexpr int kFootSlack = 12;
constexpr int kFigureMax = 78; // widest or tallest a figure may be
constexpr int kTopMargin = 4;
// how far right of DecalageX a figure may reach: scene 8 drops characters at
// x 129, and its crown's rim starts about 44 px further right
constexpr int kMaxReach = 46;

struct Placement {
    double scale; // emoji units to 1x pixels
    int offX;     // where the scaled sprite's left edge goes, at 1x
};

int countOpaque(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) >= 128;
    return n;
}

QImage scaledSprite(const Figure& f, double scale) {
    return f.sprite.scaled(int(std::round(f.sprite.width() * scale)),
                           int(std::round(f.sprite.height() * scale)), Qt::IgnoreAspectRatio,
                           Qt::SmoothTransformation);
}

// The last row of the scaled sprite that the feet stand on.
int perchRow(const Figure& f, const QImage& scaled, double scale) {
    if (f.perch >= f.sprite.height() - 0.5)
        return opaqueBox(scaled).bottom();
    return int(std::round(f.perch * scale)) - 1;
}

// Centre of the feet: the figure's pixels in the few rows above its perch row.
double feetCentre(const QImage& scaled, int perch) {
    const int band = std::max(2, scaled.height() / 10);
    long sum = 0, n = 0;
    for (int y = std::max(0, perch - band); y <= perch; ++y)
        for (int x = 0; x < scaled.width(); ++x)
            if (qAlpha(scaled.pixel(x, y)) >= 128) {
                sum += x;
                ++n;
            }
    return n ? double(sum) / n : scaled.width() / 2.0;
}

Placement place(char letter, const Figure& f) {
    const HotSpot& h = hot(letter);
    const int feetY = kCell - h.dy;
    const QImage natural = scaledSprite(f, 0.5);
    double scale = 0.5 * std::sqrt(kFigureArea / countOpaque(natural));
    const double above = f.perch, below = f.sprite.height() - f.perch;
    scale = std::min({scale, double(kFigureMax) / f.sprite.width(),
                      double(kFigureMax) / f.sprite.height(), (feetY - kTopMargin) / above});
    if (below > 0.5)
        scale = std::min(scale, (kCell - feetY) / below);
    const QImage scaled = scaledSprite(f, scale);
    const QRect box = opaqueBox(scaled);
    const int anchored = int(std::lround(h.dx - feetCentre(scaled, perchRow(f, scaled, scale))));
    const int centred = int(std::lround(kCharFile / 2.0 - (box.left() + box.right() + 1) / 2.0));
    int offX = std::clamp(centred, anchored - kFootSlack, anchored + kFootSlack);
    offX = std::min(offX, h.dx + kMaxReach - box.right());
    offX = std::clamp(offX, 2 - box.left(), kCell - 2 - box.right());
    return {scale, offX};
}

// A character picture at `k` times the game's size: the figure on pure white,
// inside the top-left k*90 x k*90, its feet on the row above k*(90 - DecalageY).
QImage makeCharacter(char letter, const Figure& f, const Placement& at, int k) {
    const int feetY = kCell - hot(letter).dy;
    const QImage scaled = scaledSprite(f, at.scale * k);
    const QImage flat = flattenOnWhite(scaled);
    const int offY = k * feetY - 1 - perchRow(f, scaled, at.scale * k);
    QImage out = newRgb(k * kCharFile, k * kCharFile, Qt::white);
    for (int y = 0; y < flat.height(); ++y)
        for (int x = 0; x < flat.width(); ++x) {
            const QRgb c = flat.pixel(x, y);
            const int tx = x + k * at.offX, ty = y + offY;
            if ((c & 0xffffffu) != 0xffffffu && tx < k * kCell && ty < k * kCell)
                out.setPixel(tx, ty, c);
        }
    return out;
}

// ---------------------------------------------------------------------------
// Scenes

// Keep-out mask of a scene: every pixel that some character placed on the
// scene's drop point may cover (all thirteen, so that any placement works).
QImage keepOut(int s, const std::map<char, QImage>& characters) {
    QImage mask = newRgb(kScene, kScene, Qt::black);
    for (const auto& [letter, pic] : characters) {
        const HotSpot& h = hot(letter);
        QPoint at(kDrop[s].x() - h.dx, kDrop[s].y() + h.dy);
        for (int y = 0; y < kCharFile; ++y)
            for (int x = 0; x < kCharFile; ++x) {
                if ((pic.pixel(x, y) & 0xffffffu) == 0xffffffu)
                    continue;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) {
                        int mx = at.x() + x + dx, my = at.y() + y + dy;
                        if (mx >= 0 && my >= 0 && mx < kScene && my < kScene)
                            mask.setPixel(mx, my, qRgb(255, 255, 255));
                    }
            }
    }
    return mask;
}

bool touches(const QImage& mask, const QRectF& r) {
    QRect ri = r.toAlignedRect().intersected(mask.rect());
    for (int y = ri.top(); y <= ri.bottom(); ++y)
        for (int x = ri.left(); x <= ri.right(); ++x)
            if (qRed(mask.pixel(x, y)) > 0)
                return true;
    return false;
}

struct SceneCtx {
    int s, col, row;
    const TreeLook& look;
    const QImage* mask; // null where characters are drawn over everything
    // may a decoration with this bounding box be drawn? (foreground scenes:
    // only where no character can stand)
    bool free(const QRectF& r) const { return !mask || !touches(*mask, r); }
    const std::map<char, QImage>& characters;
};

// The crown's rim on a foreground scene: a clump of leaves there passes in
// front of whoever stands on the branch. So that the rim stays closed, a clump
// may cover a little of a character, up to kRimShare of each one's pixels.
class RimBudget {
public:
    static constexpr double kRimShare = 0.05;

    explicit RimBudget(const SceneCtx& c) {
        for (const auto& [letter, pic] : c.characters) {
            const HotSpot& h = hot(letter);
            Body b;
            const QPoint at(kDrop[c.s].x() - h.dx, kDrop[c.s].y() + h.dy);
            for (int y = 0; y < kCell; ++y)
                for (int x = 0; x < kCell; ++x)
                    if ((pic.pixel(x, y) & 0xffffffu) != 0xffffffu)
                        b.pixels.push_back(at + QPoint(x, y));
            b.covered.assign(b.pixels.size(), false);
            m_bodies.push_back(std::move(b));
        }
    }

    // Takes the disc if every character keeps its share; says whether it did.
    bool take(QPointF centre, double radius) {
        auto inside = [&](QPoint q) {
            return QLineF(centre, q + QPointF(0.5, 0.5)).length() <= radius;
        };
        for (const auto& b : m_bodies) {
            std::size_t n = 0;
            for (std::size_t i = 0; i < b.pixels.size(); ++i)
                n += b.covered[i] || inside(b.pixels[i]);
            if (n > kRimShare * b.pixels.size())
                return false;
        }
        for (auto& b : m_bodies)
            for (std::size_t i = 0; i < b.pixels.size(); ++i)
                b.covered[i] = b.covered[i] || inside(b.pixels[i]);
        return true;
    }

private:
    struct Body {
        std::vector<QPoint> pixels;
        std::vector<bool> covered;
    };
    std::vector<Body> m_bodies;
};

// Trunk of tree `col`, in column coordinates: y from 0 (top of the treetop
// scene) to 540 (bottom of the ground scene), so the three scenes join.
double trunkCentre(const TreeLook& t, double y) {
    return t.trunkX + 3.0 * std::sin(y / 70.0 + t.sway) - 3.0 * std::sin(480 / 70.0 + t.sway);
}
double trunkHalf(double y) {
    double h = 9.5 + 6.5 * std::clamp((y - 40.0) / 440.0, 0.0, 1.0);
    if (y > 440)
        h += 8.0 * std::pow((y - 440.0) / 45.0, 2.0); // the foot widens
    return h;
}

void drawTrunk(QPainter& p, const TreeLook& t, double yTop, double yBottom) {
    QPolygonF left, right, shade;
    for (double y = yTop; y <= yBottom + 0.1; y += 2) {
        left << QPointF(trunkCentre(t, y) - trunkHalf(y), y);
        right << QPointF(trunkCentre(t, y) + trunkHalf(y), y);
        shade << QPointF(trunkCentre(t, y) + trunkHalf(y) * 0.35, y);
    }
    QPolygonF body = left;
    for (int i = right.size() - 1; i >= 0; --i)
        body << right[i];
    p.setPen(Qt::NoPen);
    p.setBrush(t.trunk);
    p.drawPolygon(body);
    QPolygonF dark = shade;
    for (int i = right.size() - 1; i >= 0; --i)
        dark << right[i];
    p.setBrush(t.trunkDark);
    p.drawPolygon(dark);
    // bark marks at fixed heights of the column (they cross scene borders cleanly)
    QPen pen(t.trunkDark, 2.0);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (double y : {70.0, 150.0, 205.0, 262.0, 318.0, 352.0, 405.0, 448.0}) {
        if (y < yTop + 4 || y > yBottom - 4)
            continue;
        double cx = trunkCentre(t, y) - trunkHalf(y) * 0.35;
        QPainterPath arc;
        arc.moveTo(cx - 4, y);
        arc.quadTo(cx, y - 4, cx + 4, y);
        p.drawPath(arc);
    }
    p.setPen(Qt::NoPen);
}

// A branch whose flat top is at y = top, from the trunk to x = tip.
void drawBranch(QPainter& p, const SceneCtx& c, double top, double tip, double yOffset) {
    const TreeLook& t = c.look;
    const double start = trunkCentre(t, top + yOffset);
    const double thick = 15, tipThick = 8;
    QPainterPath b;
    b.moveTo(start, top - 6);
    b.quadTo(start + 8, top, start + 16, top);
    b.lineTo(tip, top);
    b.quadTo(tip + tipThick * 0.7, top + tipThick * 0.5, tip, top + tipThick);
    b.quadTo((start + tip) / 2, top + thick - 2, start + 14, top + thick);
    b.quadTo(start + 6, top + thick + 2, start, top + thick + 10);
    b.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(t.trunk);
    p.drawPath(b);
    // the branch's underside is in shade
    QPainterPath under;
    under.moveTo(start + 14, top + thick - 4);
    under.quadTo((start + tip) / 2, top + thick - 5, tip - 2, top + tipThick - 2);
    under.lineTo(tip, top + tipThick);
    under.quadTo((start + tip) / 2, top + thick - 2, start + 14, top + thick);
    under.closeSubpath();
    p.setBrush(t.trunkDark);
    p.drawPath(under);
    // a knot on top of the branch? No: the top must stay flat where feet stand.
}

// A tuft of leaves standing on the branch (or grass) top at (x, top).
void drawTuft(QPainter& p, const SceneCtx& c, double x, double top, double len) {
    const TreeLook& t = c.look;
    drawLeaf(p, {x, top + 2}, -120, len, len * 0.32, t.clumpDark, t.clump);
    drawLeaf(p, {x + 2, top + 2}, -85, len * 1.1, len * 0.32, t.clump, t.clumpDark);
    drawLeaf(p, {x + 4, top + 2}, -50, len * 0.9, len * 0.32, t.clumpLight, t.clumpDark);
}

void drawLeafySpray(QPainter& p, const SceneCtx& c, QPointF at, double size, int seed) {
    Lcg rng(seed);
    const TreeLook& t = c.look;
    for (int i = 0; i < 5; ++i) {
        double a = -160 + i * 40 + rng.range(-10, 10);
        QColor fill = (i % 2) ? t.clump : t.clumpLight;
        drawLeaf(p, at, a, size * rng.range(0.8, 1.1), size * 0.3, fill, t.clumpDark);
    }
}

void drawCloud(QPainter& p, QPointF at, double w) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 253, 255));
    p.drawEllipse(QPointF(at.x(), at.y()), w * 0.3, w * 0.2);
    p.drawEllipse(QPointF(at.x() + w * 0.25, at.y() - w * 0.08), w * 0.26, w * 0.24);
    p.drawEllipse(QPointF(at.x() + w * 0.5, at.y()), w * 0.28, w * 0.18);
    p.drawRect(QRectF(at.x(), at.y(), w * 0.5, w * 0.18));
}

void drawFlower(QPainter& p, QPointF at, QColor petal, double r) {
    p.setPen(QPen(QColor(60, 140, 50), 1.5));
    p.drawLine(at, at + QPointF(0, r * 2.2));
    p.setPen(Qt::NoPen);
    p.setBrush(petal);
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * M_PI / 5 - M_PI / 2;
        p.drawEllipse(at + QPointF(std::cos(a), std::sin(a)) * r * 0.75, r * 0.55, r * 0.55);
    }
    p.setBrush(QColor(255, 210, 40));
    p.drawEllipse(at, r * 0.42, r * 0.42);
}

void drawFruit(QPainter& p, const TreeLook& t, QPointF at) {
    p.setPen(Qt::NoPen);
    switch (t.fruitKind) {
    case 0: // apple
        p.setBrush(t.fruit);
        p.drawEllipse(at, 5.5, 5);
        p.setBrush(QColor(255, 160, 150));
        p.drawEllipse(at + QPointF(-2, -2), 1.6, 1.4);
        p.setPen(QPen(QColor(100, 60, 30), 1.3));
        p.drawLine(at + QPointF(0, -4), at + QPointF(1, -7));
        break;
    case 1: // flower
        drawFlower(p, at, t.fruit, 6);
        break;
    case 2: // orange
        p.setBrush(t.fruit);
        p.drawEllipse(at, 5.5, 5.5);
        p.setBrush(QColor(255, 200, 110));
        p.drawEllipse(at + QPointF(-2, -2), 1.5, 1.5);
        p.setBrush(QColor(60, 140, 50));
        p.drawEllipse(at + QPointF(1, -5), 2.2, 1.2);
        break;
    default: // plum
        p.setBrush(t.fruit);
        p.drawEllipse(at, 4.5, 6);
        p.setBrush(QColor(200, 150, 230));
        p.drawEllipse(at + QPointF(-1.5, -2.5), 1.3, 1.6);
        break;
    }
    p.setPen(Qt::NoPen);
}

// A round clump of leaves (the crown's edge), with a highlight.
void drawClump(QPainter& p, const TreeLook& t, QPointF at, double r) {
    p.setPen(Qt::NoPen);
    p.setBrush(t.clumpDark);
    p.drawEllipse(at + QPointF(1.5, 2), r, r);
    p.setBrush(t.clump);
    p.drawEllipse(at, r, r);
    p.setBrush(t.clumpLight);
    p.drawEllipse(at + QPointF(-r * 0.3, -r * 0.3), r * 0.45, r * 0.4);
}

double groundTop(int s, double x) {
    const int sl = standLine(s);
    const double edge = 122;
    const double d = std::abs(x - kDrop[s].x());
    if (d <= 50)
        return sl;
    double u = std::clamp((d - 50) / 40.0, 0.0, 1.0);
    u = u * u * (3 - 2 * u);
    return sl + (edge - sl) * u;
}

void drawGroundScene(QPainter& p, const SceneCtx& c) {
    const TreeLook& t = c.look;
    const int s = c.s;
    // clouds high up (the ground row shows the sky above the grass)
    for (auto [x, y, w] : std::vector<std::tuple<double, double, double>>{
             {18.0 + 40 * c.col, 22.0, 34.0}, {120.0 - 15 * c.col, 12.0, 28.0}}) {
        if (c.free(QRectF(x - w * 0.35, y - w * 0.35, w * 1.2, w * 0.6)))
            drawCloud(p, {x, y}, w);
    }
    // a bush at the scene's right edge, behind
    QRectF bush(150, 92, 40, 40);
    if (c.free(bush)) {
        p.setBrush(QColor(86, 170, 70));
        p.drawEllipse(QPointF(168, 112), 18, 16);
        p.setBrush(QColor(110, 190, 80));
        p.drawEllipse(QPointF(160, 106), 10, 9);
    }
    // trunk foot, from the top of the scene into the ground
    p.save();
    p.translate(0, -360);
    drawTrunk(p, t, 355, 490);
    p.restore();
    // ground
    QPolygonF ground;
    for (double x = 0; x <= kScene + 0.1; x += 2)
        ground << QPointF(x, groundTop(s, x));
    ground << QPointF(kScene, kScene) << QPointF(0, kScene);
    p.setPen(Qt::NoPen);
    p.setBrush(grass());
    p.drawPolygon(ground);
    // a darker band lower down, and soil at the bottom
    QPolygonF band;
    for (double x = 0; x <= kScene + 0.1; x += 2)
        band << QPointF(x, 150 + 3 * std::sin(x / 23.0 + c.col));
    band << QPointF(kScene, kScene) << QPointF(0, kScene);
    p.setBrush(grassDark());
    p.drawPolygon(band);
    QPolygonF dirt;
    for (double x = 0; x <= kScene + 0.1; x += 2)
        dirt << QPointF(x, 170 + 2 * std::sin(x / 17.0));
    dirt << QPointF(kScene, kScene) << QPointF(0, kScene);
    p.setBrush(soil());
    p.drawPolygon(dirt);
    // roots over the grass
    const double foot = 480;
    const double cx = trunkCentre(t, foot), hw = trunkHalf(foot - 8);
    p.setBrush(t.trunk);
    for (int side : {-1, 1}) {
        QPainterPath root;
        root.moveTo(cx + side * (hw - 6), 112);
        root.quadTo(cx + side * (hw + 2), 120, cx + side * (hw + 12), 127);
        root.quadTo(cx + side * (hw - 2), 126, cx + side * (hw - 12), 120);
        root.closeSubpath();
        p.drawPath(root);
    }
    p.setBrush(t.trunkDark);
    p.drawEllipse(QPointF(cx + hw * 0.6, 122), 5, 3);
    // grass blades and flowers along the front
    QPen blade(grassDark(), 2);
    blade.setCapStyle(Qt::RoundCap);
    Lcg rng(100 + s);
    for (double x = 4; x < kScene; x += 9 + 6 * rng.next()) {
        const double gt = groundTop(s, x);
        QRectF r(x - 4, gt - 8, 10, 9);
        if (!c.free(r))
            continue;
        p.setPen(blade);
        p.drawLine(QPointF(x, gt + 2), QPointF(x - 3, gt - 5));
        p.drawLine(QPointF(x + 2, gt + 2), QPointF(x + 3, gt - 6));
    }
    p.setPen(Qt::NoPen);
    const QColor petals[4] = {{255, 90, 90}, {255, 220, 60}, {180, 110, 255}, {255, 140, 40}};
    for (double x : {62.0, 104.0, 146.0}) {
        const double y = 140 + 8 * std::sin(x + c.col);
        drawFlower(p, {x + 4 * c.col, y}, petals[(int(x) / 40 + c.col) % 4], 4);
    }
    // the tree's number on a round stone
    QPointF stone(cx - 2, 152);
    p.setBrush(QColor(120, 110, 100));
    p.drawEllipse(stone + QPointF(1, 2), 14, 13);
    p.setBrush(QColor(250, 244, 220));
    p.setPen(QPen(QColor(120, 110, 100), 1.5));
    p.drawEllipse(stone, 14, 13);
    p.setFont(uiFont(21));
    p.setPen(kInk);
    p.drawText(QRectF(stone.x() - 14, stone.y() - 13, 28, 27), Qt::AlignCenter,
               QString::number(c.col + 1));
    p.setPen(Qt::NoPen);
    // foreground scene: a grass tuft in front of a foot
    if (isForeground(s)) {
        const double x = kDrop[s].x() + 20, gt = groundTop(s, x);
        p.setPen(QPen(QColor(64, 150, 52), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, gt + 1), QPointF(x - 4, gt - 9));
        p.drawLine(QPointF(x + 3, gt + 1), QPointF(x + 3, gt - 11));
        p.drawLine(QPointF(x + 6, gt + 1), QPointF(x + 10, gt - 8));
        p.setPen(Qt::NoPen);
    }
}

void drawMiddleScene(QPainter& p, const SceneCtx& c, QImage* tuftLayer) {
    const TreeLook& t = c.look;
    const int s = c.s;
    const double sl = standLine(s);
    // clouds and a vine, away from where characters stand
    for (auto [x, y, w] : std::vector<std::tuple<double, double, double>>{
             {140.0 - 20 * c.col, 16.0 + 6 * c.col, 30.0}, {60.0 + 25 * c.col, 168.0, 26.0}}) {
        if (c.free(QRectF(x - w * 0.35, y - w * 0.35, w * 1.2, w * 0.6)))
            drawCloud(p, {x, y}, w);
    }
    p.save();
    p.translate(0, -180);
    drawTrunk(p, t, 176, 364);
    p.restore();
    const double tip = 166;
    drawBranch(p, c, sl, tip, 180);
    drawLeafySpray(p, c, {tip + 2, sl + 3}, 13, s);
    // leaves sprouting from the trunk
    const double tx = trunkCentre(t, 180 + 60) - trunkHalf(180 + 60);
    drawLeaf(p, {tx + 2, 60}, -150, 16, 5, t.clump, t.clumpDark);
    drawLeaf(p, {tx + 2, 64}, 160, 13, 4.5, t.clumpLight, t.clumpDark);
    // a tuft standing on the branch, in front of a foot
    if (s == 4 && tuftLayer) {
        // drawn on its own layer so that fa04B can be cut from it exactly
        QPainter q(tuftLayer);
        smooth(q);
        q.setTransform(p.transform());
        drawTuft(q, c, 122, sl, 17);
        q.end();
        p.save();
        p.resetTransform();
        p.drawImage(0, 0, *tuftLayer);
        p.restore();
    } else if (isForeground(s)) {
        drawTuft(p, c, kDrop[s].x() + 20, sl, 13);
    }
}

void drawTopScene(QPainter& p, const SceneCtx& c) {
    const TreeLook& t = c.look;
    const int s = c.s;
    const double sl = standLine(s);
    // the crown: one flat inner colour, edged with leaf clumps
    // scene 8's drop point is far right: its crown reaches the scene's edge, its
    // rim there half cut by it, so that the characters keep clear of the leaves
    const QRectF crown(8, 20, s == 8 ? 172 : 164, 138);
    p.setPen(Qt::NoPen);
    p.setBrush(t.inner);
    p.drawRoundedRect(crown, 46, 46);
    // the trunk rises into the crown; the branch holds the characters
    p.save();
    drawTrunk(p, t, 60, 184);
    p.restore();
    const double tip = (s == 8) ? 172 : 160;
    drawBranch(p, c, sl, tip, 0);
    // a twig up and to the left of the trunk, in the crown's upper part
    QPen twig(t.trunk, 5);
    twig.setCapStyle(Qt::RoundCap);
    p.setPen(twig);
    const double tc = trunkCentre(t, 70);
    if (c.free(QRectF(tc, 40, 30, 35)))
        p.drawLine(QPointF(tc, 75), QPointF(tc + 22, 48));
    p.setPen(Qt::NoPen);
    // clumps all round the crown's edge (left out where they would hide a character)
    QPainterPath edge;
    edge.addRoundedRect(crown, 46, 46);
    const double len = edge.length();
    Lcg rng(200 + s);
    int made = 0;
    RimBudget rim(c);
    for (double d = 0; d < len; d += 17) {
        QPointF at = edge.pointAtPercent(edge.percentAtLength(d));
        double r = rng.range(12, 16);
        at += QPointF(rng.range(-2, 2), rng.range(-2, 2));
        // where a full clump would cover a character, a smaller one further out
        bool fits = false;
        for (double shrink : {1.0, 0.75, 0.55}) {
            const double rr = r * shrink;
            QPointF out =
                at + (at - crown.center()) / QLineF(at, crown.center()).length() * (r - rr);
            out.setX(std::clamp(out.x(), rr + 1, s == 8 ? kScene + 1.0 : kScene - rr - 2.5));
            QRectF box(out.x() - rr, out.y() - rr, 2 * rr + 2, 2 * rr + 2);
            if (c.free(box) || (c.mask && rim.take(out + QPointF(0.75, 1), rr + 2.5))) {
                at = out;
                r = rr;
                fits = true;
                break;
            }
        }
        if (!fits)
            continue;
        drawClump(p, t, at, r);
        if (made++ % 3 == 1)
            drawFruit(p, t, at + QPointF(rng.range(-4, 4), rng.range(-2, 5)));
    }
    // scene 8's right rim: small clumps half beyond the edge, clear of the characters
    if (s == 8)
        for (double y = 34; y <= 146; y += 8)
            drawClump(p, t, {kScene + 1.0, y}, 7);
    // a few leaves inside the crown, where nobody stands
    for (int i = 0; i < 40; ++i) {
        QPointF at(rng.range(30, 150), rng.range(40, 150));
        double a = rng.range(0, 360);
        QRectF box(at.x() - 12, at.y() - 12, 24, 24);
        if (!c.free(box) || !crown.adjusted(14, 14, -14, -14).contains(box))
            continue;
        if (std::abs(at.y() - sl) < 16 && at.x() < tip + 10)
            continue; // not on the branch
        drawLeaf(p, at, a, 11, 4, t.clumpLight, t.clump);
    }
    // leaves at the branch tip and a leaf in front of a foot
    drawLeafySpray(p, c, {tip + 1, sl + 3}, 12, s);
    const double fx = kDrop[s].x() + 18;
    drawLeaf(p, {fx, sl + 2}, -70, 12, 4, t.clump, t.clumpDark);
    drawLeaf(p, {fx + 3, sl + 2}, -30, 10, 3.5, t.clumpLight, t.clumpDark);
    // the sun over the last tree
    if (c.col == 3 && c.free(QRectF(150, 0, 30, 22))) {
        p.setBrush(QColor(255, 214, 60));
        p.drawEllipse(QPointF(176, 2), 16, 16);
    }
}

// Scene s at k times its size. What is drawn where is decided on the 1x grid
// (the keep-out mask), so both sizes show the same picture.
QImage drawScene(int s, const std::map<char, QImage>& characters, QImage* tuftLayer, int k) {
    const int col = s % 4, row = s / 4;
    QImage mask;
    if (isForeground(s))
        mask = keepOut(s, characters);
    SceneCtx c{s, col, row, kTrees[col], isForeground(s) ? &mask : nullptr, characters};
    QImage img = newRgb(k * kScene, k * kScene, kSky);
    QPainter p(&img);
    smooth(p);
    p.setClipRect(img.rect());
    p.scale(k, k);
    if (row == 0)
        drawGroundScene(p, c);
    if (row == 1)
        drawMiddleScene(p, c, tuftLayer);
    if (row == 2)
        drawTopScene(p, c);
    p.end();
    // no pure white anywhere in a scene (white is see-through in fa04B)
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xffffffu) == 0xffffffu)
                img.setPixel(x, y, qRgb(254, 254, 254));
    return img;
}

// fa04B: scene 4's pixels where the tuft is, white elsewhere.
QImage makePiece(const QImage& fa04, const QImage& tuftLayer, int k) {
    QImage piece = newRgb(k * kCharFile, k * kCharFile, Qt::white);
    for (int y = 0; y < k * kPieceH; ++y)
        for (int x = 0; x < k * kPieceW; ++x) {
            const int sx = k * kPieceAt.x() + x, sy = k * kPieceAt.y() + y;
            if (qAlpha(tuftLayer.pixel(sx, sy)) >= 128)
                piece.setPixel(x, y, fa04.pixel(sx, sy));
        }
    return piece;
}

// ---------------------------------------------------------------------------
// Relation symbols (43 px high, white see-through), read at a glance on the
// sheet: a tree, its number, a red cross for "not", and two faces for the two
// characters of a line: orange for the portrait on the left of the symbol,
// blue for the one on its right, always in that order (orange first: left of
// or above blue).

constexpr int kSymH = 43;

const QColor kCrossRed(225, 30, 30);
const QColor kFaceFirst(255, 150, 30);
const QColor kFaceSecond(70, 140, 255);
const QColor kTreeGreen(70, 170, 70);
const QColor kDigitBlue(20, 70, 170);

int symbolWidth(char letter) {
    switch (letter) {
    case 'M':
    case 'N':
    case 'O':
    case 'P':
        return 58;
    case 'S':
        return 40;
    case 'Q':
        return 42;
    case 'T':
        return 50;
    case 'V':
        return 60;
    default: // U X Y Z R W
        return 64;
    }
}

// A round-crowned tree standing on y = 42 (a pixel above the picture's edge),
// crown of radius r centred at (cx, crownY), shaded on its lower right.
void symTree(QPainter& p, double cx, double r, double crownY) {
    const double tw = std::max(6.0, r * 0.55);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 90, 45));
    p.drawRoundedRect(QRectF(cx - tw / 2, crownY, tw, kSymH - 1 - crownY), 1.5, 1.5);
    p.setBrush(kTreeGreen.darker(125));
    p.drawEllipse(QPointF(cx, crownY), r, r);
    p.setBrush(kTreeGreen);
    p.drawEllipse(QPointF(cx - 1.2, crownY - 1.2), r - 1.6, r - 1.6);
}

// A character as a round face with eyes and a smile, outlined in dark ink.
void symFace(QPainter& p, QPointF at, QColor c, double r = 8) {
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(c);
    p.drawEllipse(at, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(at + QPointF(-r * 0.36, -r * 0.18), r * 0.16, r * 0.2);
    p.drawEllipse(at + QPointF(r * 0.36, -r * 0.18), r * 0.16, r * 0.2);
    QPen smile(kInk, 1.2, Qt::SolidLine, Qt::RoundCap);
    p.setPen(smile);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(at.x() - r * 0.5, at.y() - r * 0.25, r, r * 0.8), -30 * 16, -120 * 16);
    p.setPen(Qt::NoPen);
}

// "Not": a thick red X from corner to corner of `r`, edged with the sheet's
// colour so that it stays one clean shape over the tree.
void symCross(QPainter& p, QRectF r) {
    for (const auto& [colour, width] : {std::pair{kSheetBg, 7.5}, std::pair{kCrossRed, 4.5}}) {
        QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
    }
    p.setPen(Qt::NoPen);
}

void symArrow(QPainter& p, QPointF from, QPointF to, QColor c, double w, bool both) {
    QLineF line(from, to);
    const double head = w * 2.0;
    QLineF unit = line.unitVector();
    QPointF u(unit.dx(), unit.dy());
    QLineF body(both ? from + u * head * 0.8 : from, to - u * head * 0.8);
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(body);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    auto tipAt = [&](QPointF tip, QPointF dir) {
        QPointF n(-dir.y(), dir.x());
        QPolygonF tri;
        tri << tip << tip - dir * head + n * head * 0.75 << tip - dir * head - n * head * 0.75;
        p.drawPolygon(tri);
    };
    tipAt(to, u);
    if (both)
        tipAt(from, -u);
}

void symDigit(QPainter& p, int n, QRectF box) {
    QFont f = uiFont(38);
    QPainterPath path;
    QFontMetricsF fm(f);
    const QString text = QString::number(n);
    const double w = fm.horizontalAdvance(text);
    path.addText(QPointF(box.center().x() - w / 2,
                         box.top() + (box.height() + fm.ascent() - fm.descent()) / 2),
                 f, text);
    p.setPen(Qt::NoPen);
    p.setBrush(kDigitBlue);
    p.drawPath(path);
}

void drawSymbol(QPainter& p, char letter) {
    // M-P: tree n; U, X, Y, Z: the tree crossed out, its number left whole beside it
    auto treeNumber = [&](int n, bool crossed) {
        symTree(p, 16, 14.5, 16);
        if (crossed)
            symCross(p, {4.5, 4.5, 23.5, 33.5});
        symDigit(p, n, QRectF(crossed ? 33 : 30, 0, 28, kSymH));
    };
    // S and T: both in one tree, one high and one low
    auto oneTree = [&](double cx, bool crossed) {
        symTree(p, cx, 18, 19);
        if (crossed)
            symCross(p, {cx - 19.5, 4.5, 39, 33.5});
        symFace(p, {cx, 13.5}, kFaceFirst);
        symFace(p, {cx, 33.5}, kFaceSecond);
    };
    switch (letter) {
    case 'M':
    case 'N':
    case 'O':
    case 'P':
        treeNumber(letter - 'M' + 1, false);
        break;
    case 'U':
        treeNumber(1, true);
        break;
    case 'X':
    case 'Y':
    case 'Z':
        treeNumber(letter - 'X' + 2, true);
        break;
    case 'S':
        oneTree(20, false);
        break;
    case 'T': // S crossed out; the faces stay in front of the cross
        oneTree(25, true);
        break;
    case 'V': // two trees side by side, a short double arrow between them
        symTree(p, 15, 14, 15);
        symTree(p, 45, 14, 15);
        symFace(p, {15, 15}, kFaceFirst);
        symFace(p, {45, 15}, kFaceSecond);
        symArrow(p, {19.5, 34}, {40.5, 34}, QColor(30, 150, 60), 3.5, true);
        break;
    case 'W': // a tree between theirs
        for (double cx : {12.0, 32.0, 52.0})
            symTree(p, cx, 11, 13);
        symFace(p, {12, 13}, kFaceFirst);
        symFace(p, {52, 13}, kFaceSecond);
        break;
    case 'R': // the first further left: a big arrow from the second's tree to the first's
        symTree(p, 12, 11, 13);
        symTree(p, 52, 11, 13);
        symFace(p, {12, 13}, kFaceFirst);
        symFace(p, {52, 13}, kFaceSecond);
        symArrow(p, {48, 33}, {16, 33}, kDigitBlue, 6, false);
        break;
    case 'Q': { // a grey question mark, crossed out: never true
        symCross(p, {6, 5, 30, 33});
        QPainterPath q;
        q.addText(QPointF(0, 0), uiFont(36), QStringLiteral("?"));
        const QRectF b = q.boundingRect();
        p.setPen(QPen(kSheetBg, 3));
        p.setBrush(QColor(110, 110, 110));
        p.drawPath(q.translated(21 - b.center().x(), 21.5 - b.center().y()));
        p.setPen(Qt::NoPen);
        break;
    }
    default:
        std::fprintf(stderr, "no symbol for %c\n", letter);
        std::exit(1);
    }
}

QImage makeSymbol(char letter, int k) {
    QImage img = newArgb(k * symbolWidth(letter), k * kSymH);
    QPainter p(&img);
    smooth(p);
    p.scale(k, k);
    drawSymbol(p, letter);
    p.end();
    return flattenOnMatte(img, kSheetBg);
}

// ---------------------------------------------------------------------------
// Marks and buttons (PNG frames; GIF made by convert)

QImage makeTick(int k) {
    QImage img = newArgb(32 * k, 32 * k);
    QPainter p(&img);
    smooth(p);
    p.scale(k, k);
    QPen pen(QColor(30, 165, 50), 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    QPolygonF tick;
    tick << QPointF(5, 17) << QPointF(12.5, 25) << QPointF(27, 7);
    p.drawPolyline(tick);
    p.end();
    return img;
}

QImage makeCrossMark(int k) {
    QImage img = newArgb(32 * k, 32 * k);
    QPainter p(&img);
    smooth(p);
    p.scale(k, k);
    QPen pen(QColor(215, 25, 25), 32 * 0.17, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    const double a = 32 * 0.2, b = 32 * 0.8;
    p.drawLine(QPointF(a, a), QPointF(b, b));
    p.drawLine(QPointF(b, a), QPointF(a, b));
    p.end();
    return img;
}

// A see-through PNG for GIF (one bit of alpha): the soft edge is blended with
// a light colour between the sheet's and the window's, the rest see-through.
QImage binaryAlpha(const QImage& src) {
    const QColor matte(236, 246, 246);
    QImage in = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(in.size(), QImage::Format_ARGB32);
    for (int y = 0; y < in.height(); ++y)
        for (int x = 0; x < in.width(); ++x) {
            QRgb c = in.pixel(x, y);
            const int a = qAlpha(c);
            if (a < 64) {
                out.setPixel(x, y, qRgba(255, 255, 255, 0));
                continue;
            }
            auto mix = [&](int pre, int bg) { return pre + bg * (255 - a) / 255; };
            out.setPixel(x, y,
                         qRgb(mix(qRed(c), matte.red()), mix(qGreen(c), matte.green()),
                              mix(qBlue(c), matte.blue())));
        }
    return out;
}

constexpr int kButtonW = 64, kButtonH = 60;

QImage makeButton(const QString& which, int k) {
    QImage img = newRgb(k * kButtonW, k * kButtonH, Qt::white);
    QPainter p(&img);
    smooth(p);
    p.scale(k, k);
    if (which == QStringLiteral("suite")) { // a big green arrow forward
        QPainterPath a;
        a.moveTo(6, 22);
        a.lineTo(32, 22);
        a.lineTo(32, 8);
        a.lineTo(59, 30);
        a.lineTo(32, 52);
        a.lineTo(32, 38);
        a.lineTo(6, 38);
        a.closeSubpath();
        p.setPen(QPen(QColor(20, 110, 40), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(60, 190, 80));
        p.drawPath(a);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(140, 225, 150));
        p.drawRect(QRectF(9, 25, 22, 4));
    } else if (which == QStringLiteral("stop")) { // a red stop sign
        QPolygonF oct;
        for (int i = 0; i < 8; ++i) {
            double a = M_PI / 8 + i * M_PI / 4;
            oct << QPointF(32 + 28 * std::cos(a), 30 + 28 * std::sin(a));
        }
        p.setPen(QPen(QColor(140, 10, 10), 2));
        p.setBrush(QColor(215, 30, 30));
        p.drawPolygon(oct);
        QPolygonF inner;
        for (int i = 0; i < 8; ++i) {
            double a = M_PI / 8 + i * M_PI / 4;
            inner << QPointF(32 + 24 * std::cos(a), 30 + 24 * std::sin(a));
        }
        p.setPen(QPen(QColor(250, 250, 250), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(inner);
        p.setFont(uiFont(15));
        p.setPen(QColor(250, 250, 250));
        p.drawText(QRectF(0, 0, 64, 60), Qt::AlignCenter, QStringLiteral("STOP"));
    } else { // verifier: a magnifying glass over a green tick
        p.setPen(QPen(QColor(120, 80, 40), 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(41, 39), QPointF(57, 55));
        p.setPen(QPen(QColor(60, 60, 80), 4));
        p.setBrush(QColor(225, 245, 255));
        p.drawEllipse(QPointF(26, 24), 19, 19);
        QPen tick(QColor(30, 160, 50), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(tick);
        p.setBrush(Qt::NoBrush);
        QPolygonF t;
        t << QPointF(16, 24) << QPointF(23, 32) << QPointF(36, 15);
        p.drawPolyline(t);
    }
    p.end();
    return img;
}

// The hint's button: a lit bulb, its glass yellow, a few rays above it, a grey
// screw base; opaque on white like the other buttons, narrower, as it stands at the
// right end of the row of characters.
constexpr int kBulbW = 44, kBulbH = 60;

QImage makeBulb(int k) {
    QImage img = newRgb(k * kBulbW, k * kBulbH, Qt::white);
    QPainter p(&img);
    smooth(p);
    p.scale(k, k);
    const QPointF centre(22, 24);
    p.setPen(QPen(QColor(250, 160, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int deg : {-170, -135, -90, -45, -10}) {
        const double a = deg * M_PI / 180;
        const QPointF u(std::cos(a), std::sin(a));
        p.drawLine(centre + 16.5 * u, centre + 21 * u);
    }
    // The glass: a round top narrowing into a neck that meets the base.
    QPainterPath glass;
    glass.moveTo(16, 42);
    glass.cubicTo(16, 36, 9, 32, 9, 24);
    glass.arcTo(QRectF(9, 11, 26, 26), 180, -180);
    glass.cubicTo(35, 32, 28, 36, 28, 42);
    glass.closeSubpath();
    QRadialGradient light(QPointF(19, 20), 16);
    light.setColorAt(0, QColor(255, 253, 215));
    light.setColorAt(1, QColor(255, 215, 40));
    p.setPen(QPen(QColor(175, 120, 10), 1.8));
    p.setBrush(light);
    p.drawPath(glass);
    // The filament, and a shine on the glass.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 110, 20), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF wire;
    wire << QPointF(19, 40) << QPointF(19, 29) << QPointF(20.5, 26) << QPointF(22, 29)
         << QPointF(23.5, 26) << QPointF(25, 29) << QPointF(25, 40);
    p.drawPolyline(wire);
    p.setPen(QPen(QColor(255, 255, 255), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(13, 15, 14, 14), 100 * 16, 60 * 16);
    // The screw base and its tip.
    p.setPen(QPen(QColor(90, 90, 100), 1.2));
    p.setBrush(QColor(170, 172, 180));
    p.drawRoundedRect(QRectF(15.5, 42, 13, 10), 2, 2);
    p.setPen(QPen(QColor(110, 110, 120), 1.2));
    for (double y : {45.5, 48.5})
        p.drawLine(QPointF(16, y), QPointF(28, y - 1.2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 80, 90));
    p.drawRoundedRect(QRectF(18.5, 52, 7, 4), 2, 2);
    p.end();
    return img;
}

// The sign of a board without sound: a loudspeaker with its two waves, crossed out
// by a red stroke edged in white; opaque on white, small, above the sheet's marks.
constexpr int kSansSonW = 28, kSansSonH = 22;

QImage makeMuteSign(int k) {
    QImage img = newRgb(k * kSansSonW, k * kSansSonH, Qt::white);
    QPainter p(&img);
    smooth(p);
    p.scale(k, k);
    QPolygonF speaker;
    speaker << QPointF(3, 8) << QPointF(8, 8) << QPointF(14, 3) << QPointF(14, 19)
            << QPointF(8, 14) << QPointF(3, 14);
    p.setPen(QPen(QColor(40, 40, 50), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(95, 95, 110));
    p.drawPolygon(speaker);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(95, 95, 110), 1.8, Qt::SolidLine, Qt::RoundCap));
    for (double r : {4.5, 8.0})
        p.drawArc(QRectF(14 - r, 11 - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
    // The stroke across it all, from top left to bottom right.
    const QLineF stroke(QPointF(4, 3), QPointF(24, 19));
    p.setPen(QPen(Qt::white, 5.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(stroke);
    p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(stroke);
    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// Welcome and results pictures

// Draws a figure standing on `foot` (the middle of its perch), `height` px
// tall above it; a perched bird's tail hangs below.
void placeFigure(QPainter& p, const Figure& f, QPointF foot, double height) {
    const double s = height / f.perch;
    const double w = f.sprite.width() * s;
    p.drawImage(QRectF(foot.x() - w / 2, foot.y() - height, w, f.sprite.height() * s), f.sprite);
}

using Figures = std::map<char, Figure>;

void bigTree(QPainter& p, const TreeLook& t, double cx, double groundY, double crownY,
             double crownR, int seed) {
    p.setPen(Qt::NoPen);
    p.setBrush(t.trunk);
    QPolygonF trunk;
    trunk << QPointF(cx - 16, groundY) << QPointF(cx - 9, crownY) << QPointF(cx + 9, crownY)
          << QPointF(cx + 16, groundY);
    p.drawPolygon(trunk);
    p.setBrush(t.trunkDark);
    QPolygonF shade;
    shade << QPointF(cx + 5, groundY) << QPointF(cx + 3, crownY) << QPointF(cx + 9, crownY)
          << QPointF(cx + 16, groundY);
    p.drawPolygon(shade);
    Lcg rng(seed);
    // a full crown: no character stands inside it here, so it can be leafy all through
    p.setBrush(t.clumpDark);
    p.drawEllipse(QPointF(cx, crownY + 3), crownR * 0.95, crownR * 0.76);
    for (int i = 0; i < 16; ++i) {
        double a = i * 2 * M_PI / 16;
        QPointF at(cx + std::cos(a) * crownR * 0.85, crownY + std::sin(a) * crownR * 0.68);
        drawClump(p, t, at, crownR * rng.range(0.26, 0.33));
    }
    for (int i = 0; i < 7; ++i) {
        double a = i * 2 * M_PI / 7 + 0.4;
        QPointF at(cx + std::cos(a) * crownR * 0.42, crownY + std::sin(a) * crownR * 0.33);
        drawClump(p, t, at, crownR * rng.range(0.28, 0.34));
    }
    drawClump(p, t, {cx, crownY}, crownR * 0.32);
    for (int i = 0; i < 16; i += 3) {
        double a = i * 2 * M_PI / 16 + 0.2;
        drawFruit(p, t, {cx + std::cos(a) * crownR * 0.7, crownY + std::sin(a) * crownR * 0.55});
    }
}

const QColor kCalm(232, 246, 255);

void drawBunting(QPainter& p, double x0, double x1, double y, int seed) {
    Lcg rng(seed);
    const QColor flags[5] = {
        {240, 70, 70}, {255, 190, 40}, {70, 180, 90}, {60, 140, 230}, {200, 90, 210}};
    p.setPen(QPen(QColor(120, 90, 60), 1.5));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    p.setPen(Qt::NoPen);
    int i = 0;
    for (double x = x0 + 4; x + 16 < x1; x += 22, ++i) {
        QPolygonF f;
        f << QPointF(x, y) << QPointF(x + 16, y) << QPointF(x + 8, y + 18 + rng.range(-1, 1));
        p.setBrush(flags[i % 5]);
        p.drawPolygon(f);
    }
}

void drawTitle(QPainter& p, const QString& text, QRectF box, int px, QColor fill, QColor edge) {
    QFont f = uiFont(px);
    QPainterPath path;
    QFontMetricsF fm(f);
    const double w = fm.horizontalAdvance(text);
    const QPointF at(box.left() + (box.width() - w) / 2,
                     box.top() + (box.height() + fm.ascent() - fm.descent()) / 2);
    path.addText(at, f, text);
    p.setPen(QPen(edge, px / 9.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path.translated(3, 4));
    p.setBrush(fill);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.drawPath(path);
}

QImage makeWelcome(const Figures& cast, int k) {
    QImage img = newRgb(k * 682, k * 363, kCalm);
    QPainter p(&img);
    smooth(p);
    p.scale(k, k);
    // title and subtitle
    drawTitle(p, QStringLiteral("Zapelo"), QRectF(10, 4, 400, 110), 92, QColor(255, 170, 30),
              QColor(150, 70, 10));
    p.setFont(uiFont(20));
    p.setPen(QColor(40, 90, 150));
    p.drawText(QRectF(10, 112, 400, 30), Qt::AlignCenter,
               QString::fromUtf8("Jeu de logique et de décodage"));
    // a jungle on the right: a grassy hill, three trees, friends
    const double ground = 318;
    p.setPen(Qt::NoPen);
    p.setBrush(grass());
    QPainterPath hill;
    hill.moveTo(236, 363);
    hill.cubicTo(244, ground + 8, 300, ground - 4, 420, ground - 6);
    hill.quadTo(560, ground - 8, 682, ground + 2);
    hill.lineTo(682, 363);
    hill.closeSubpath();
    p.drawPath(hill);
    p.setBrush(grassDark());
    QPainterPath low;
    low.moveTo(262, 363);
    low.quadTo(300, 342, 380, 344);
    low.lineTo(682, 346);
    low.lineTo(682, 363);
    low.closeSubpath();
    p.drawPath(low);
    bigTree(p, kTrees[0], 305, ground + 2, 228, 56, 1);
    bigTree(p, kTrees[2], 580, ground, 140, 76, 3);
    bigTree(p, kTrees[1], 445, ground - 2, 192, 58, 2);
    // branches for the hero and the squirrel, a leaf at the squirrel's branch tip
    p.setBrush(kTrees[2].trunk);
    p.drawRoundedRect(QRectF(460, 236, 120, 11), 5, 5);
    p.setBrush(kTrees[1].trunk);
    p.drawRoundedRect(QRectF(364, 262, 80, 10), 5, 5);
    p.setBrush(kTrees[1].trunkDark);
    p.drawRoundedRect(QRectF(366, 268, 76, 4), 2, 2);
    drawLeaf(p, {366, 266}, 200, 16, 5, kTrees[1].clump, kTrees[1].clumpDark);
    drawLeaf(p, {368, 266}, 150, 13, 4.5, kTrees[1].clumpLight, kTrees[1].clumpDark);
    const auto at = [&](char c) -> const Figure& { return cast.at(c); };
    placeFigure(p, at('@'), {515, 237}, 86);
    placeFigure(p, at('I'), {305, 250}, 50);
    placeFigure(p, at('J'), {445, 214}, 44);
    placeFigure(p, at('L'), {610, 110}, 40);
    placeFigure(p, at('A'), {270, ground + 14}, 40);
    placeFigure(p, at('B'), {365, ground + 16}, 40);
    placeFigure(p, at('C'), {498, ground + 16}, 44);
    placeFigure(p, at('D'), {640, ground + 18}, 52);
    placeFigure(p, at('E'), {398, 263}, 46);
    p.end();
    return img;
}

QImage makeFinal(const Figures& cast, int k) {
    QImage img = newRgb(k * 683, k * 364, kCalm);
    QPainter p(&img);
    smooth(p);
    p.scale(k, k);
    drawBunting(p, 175, 540, 4, 5);
    drawTitle(p, QString::fromUtf8("Palmarès"), QRectF(165, 26, 370, 112), 70, QColor(255, 200, 40),
              QColor(160, 60, 120));
    // confetti outside the quiet areas
    Lcg rng(77);
    const QColor conf[5] = {
        {240, 70, 70}, {255, 190, 40}, {70, 180, 90}, {60, 140, 230}, {200, 90, 210}};
    const QRectF quiet[3] = {{170, 145, 475, 180}, {545, 10, 100, 95}, {0, 315, 683, 49}};
    for (int i = 0; i < 240; ++i) {
        QPointF at(rng.range(0, 683), rng.range(0, 320));
        QRectF r(at.x() - 5, at.y() - 5, 10, 10);
        bool ok = true;
        for (const auto& q : quiet)
            ok = ok && !q.intersects(r);
        ok = ok && !QRectF(175, 26, 365, 112).intersects(r);
        ok = ok && !QRectF(0, 160, 175, 160).intersects(r); // podium
        ok = ok && !QRectF(30, 14, 118, 110).intersects(r); // trophy
        if (!ok)
            continue;
        p.save();
        p.translate(at);
        p.rotate(rng.range(0, 180));
        p.setBrush(conf[i % 5]);
        p.drawRect(QRectF(-4, -2, 8, 4));
        p.restore();
    }
    // trophy, and the hero on the podium
    placeFigure(p, plainFigure(emoji(QStringLiteral("🏆"))), {88, 120}, 100);
    const double base = 312;
    const QColor pod(120, 150, 230), podDark(80, 105, 190);
    p.setBrush(pod);
    p.drawRect(QRectF(56, base - 62, 60, 62));
    p.setBrush(podDark);
    p.drawRect(QRectF(10, base - 38, 46, 38));
    p.drawRect(QRectF(116, base - 28, 46, 28));
    p.setFont(uiFont(30));
    p.setPen(QColor(255, 215, 60));
    p.drawText(QRectF(56, base - 62, 60, 62), Qt::AlignCenter, QStringLiteral("1"));
    p.setFont(uiFont(20));
    p.setPen(QColor(235, 235, 245));
    p.drawText(QRectF(10, base - 38, 46, 38), Qt::AlignCenter, QStringLiteral("2"));
    p.drawText(QRectF(116, base - 28, 46, 28), Qt::AlignCenter, QStringLiteral("3"));
    placeFigure(p, cast.at('@'), {86, base - 62}, 78);
    placeFigure(p, cast.at('D'), {33, base - 38}, 52);
    placeFigure(p, cast.at('C'), {139, base - 28}, 44);
    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// draw: every picture

// Every picture at the game's size (k = 1: BMP, and PNG frames for GIF and
// ICO) and at twice that size for 2x screens (k = 2: "name@2x.png" beside it,
// with the same see-through rule as its 1x file).
void drawAtScale(const QString& resDir, const QString& workDir, const Figures& cast,
                 const std::map<char, Placement>& placements, int k) {
    const auto name = [&](const QString& base, const char* ext) {
        return resDir + "/" + base +
               (k == 1 ? QString::fromLatin1(ext) : QStringLiteral("@2x.png"));
    };
    std::map<char, QImage> characters1x;
    for (const auto& [letter, f] : cast) {
        characters1x[letter] = makeCharacter(letter, f, placements.at(letter), 1);
        save(k == 1 ? characters1x[letter] : makeCharacter(letter, f, placements.at(letter), k),
             name(QString(QChar(letter)), ".bmp"));
    }
    for (int s = 0; s < 12; ++s) {
        QImage tuft = newArgb(k * kScene, k * kScene);
        QImage scene = drawScene(s, characters1x, s == 4 ? &tuft : nullptr, k);
        save(scene, name(QStringLiteral("fa%1").arg(s, 2, 10, QLatin1Char('0')), ".bmp"));
        if (s == 4)
            save(makePiece(scene, tuft, k), name(QStringLiteral("fa04B"), ".bmp"));
    }
    for (char l : QByteArrayLiteral("MNOPQRSTUVWXYZ"))
        save(makeSymbol(l, k), name(QString(QChar(l)), ".bmp"));
    // the GIF files are converted from PNG frames; their 2x pictures are PNG already
    const QString frames = k == 1 ? workDir : resDir;
    const QString suffix = k == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png");
    save(binaryAlpha(makeTick(k)), frames + "/oui" + suffix);
    save(binaryAlpha(makeCrossMark(k)), frames + "/non" + suffix);
    for (const char* b : {"suite", "stop", "verifier"})
        save(makeButton(QString::fromLatin1(b), k), frames + "/" + b + suffix);
    save(makeBulb(k), frames + "/ampoule" + suffix);
    save(makeMuteSign(k), frames + "/sans_son" + suffix);
    save(makeWelcome(cast, k), name(QStringLiteral("accueil"), ".bmp"));
    save(makeFinal(cast, k), name(QStringLiteral("final"), ".bmp"));
}

int drawAll(const QString& resDir, const QString& workDir) {
    QDir().mkpath(resDir);
    QDir().mkpath(workDir);
    Figures cast;
    std::map<char, Placement> placements;
    for (const auto& h : kHot) {
        cast[h.letter] = castFigure(h.letter);
        placements[h.letter] = place(h.letter, cast[h.letter]);
    }
    drawAtScale(resDir, workDir, cast, placements, 1);
    drawAtScale(resDir, workDir, cast, placements, 2);
    // the icon holds its own sizes, up to 256 px
    for (int size : {16, 32, 48, 64, 128, 256})
        save(zapeloHead(size).convertToFormat(QImage::Format_ARGB32),
             workDir + QStringLiteral("/icon-%1.png").arg(size, 3, 10, QLatin1Char('0')));
    for (int size : {16, 32, 48, 64, 128, 256})
        save(suiviIcon(size).convertToFormat(QImage::Format_ARGB32),
             workDir + QStringLiteral("/suivi-%1.png").arg(size, 3, 10, QLatin1Char('0')));
    return 0;
}

// ---------------------------------------------------------------------------
// sheet: the contact sheet, from the finished files

struct Sheet {
    QImage img;
    QPainter p;
    int y = 0;
    explicit Sheet(int w, int h) : img(newRgb(w, h, QColor(250, 250, 246))), p(&img) { smooth(p); }
    void heading(const QString& text) {
        y += 14;
        p.setFont(uiFont(20));
        p.setPen(kInk);
        p.drawText(QPointF(16, y + 20), text);
        y += 32;
    }
    void label(double x, double yy, const QString& text, int px = 12, bool bold = false) {
        p.setFont(uiFont(px, bold));
        p.setPen(kInk);
        p.drawText(QPointF(x, yy), text);
    }
};

QImage composeBoard(const std::vector<QImage>& scenes, const QImage& piece,
                    const std::map<char, QImage>& characters, const std::array<char, 12>& who) {
    QImage board = newRgb(4 * kScene, 3 * kScene, Qt::black);
    for (int s = 0; s < 12; ++s) {
        QImage scene = scenes[s].convertToFormat(QImage::Format_RGB32);
        if (who[s]) {
            const HotSpot& h = hot(who[s]);
            const QImage& ch = characters.at(who[s]);
            drawKeyed(scene, ch, {kDrop[s].x() - h.dx, kDrop[s].y() + h.dy}, qRgb(255, 255, 255));
            if (isForeground(s))
                drawKeyed(scene, scenes[s], {0, 0}, scenes[s].pixel(90, 90));
            if (s == 4)
                drawKeyed(scene, piece, kPieceAt, qRgb(255, 255, 255),
                          QRect(0, 0, kPieceW, kPieceH));
        }
        QPainter q(&board);
        q.drawImage((s % 4) * kScene, (2 - s / 4) * kScene, scene);
    }
    return board;
}

// Nearest-pixel shrink, as the game's see-through copy does it.
QImage shrinkNearest(const QImage& src, int side) {
    QImage out = newRgb(side, side, Qt::white);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            out.setPixel(x, y, src.pixel(x * src.width() / side, y * src.height() / side));
    return out;
}

// A portrait as the game shows it on the sheet colour: the top-left 100 x 100
// of the picture into the 72 x 72 box of the row, and that box into 43 x 43.
QImage gamePortrait(const QImage& character, int side) {
    QImage box = shrinkNearest(character.copy(0, 0, kCharFile, kCharFile), 72);
    if (side != 72)
        box = shrinkNearest(box, side);
    QImage on = newRgb(side, side, kSheetBg);
    drawKeyed(on, box, {0, 0}, qRgb(255, 255, 255));
    return on;
}

void outline(QPainter& p, QRectF r, QColor c) {
    QPen pen(c, 1, Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.setPen(Qt::NoPen);
}

int drawSheet(const QString& resDir, const QString& outPath) {
    auto R = [&](const QString& name) { return load(resDir + "/" + name); };
    std::vector<QImage> scenes;
    for (int s = 0; s < 12; ++s)
        scenes.push_back(R(QStringLiteral("fa%1.bmp").arg(s, 2, 10, QLatin1Char('0'))));
    const QImage piece = R(QStringLiteral("fa04B.bmp"));
    std::map<char, QImage> characters;
    for (const auto& h : kHot)
        characters[h.letter] = R(QString(QChar(h.letter)) + ".bmp");

    Sheet sh(1500, 4600);
    QPainter& p = sh.p;
    sh.y = 6;
    sh.p.setFont(uiFont(26));
    sh.p.setPen(kInk);
    sh.p.drawText(QPointF(16, 34), QString::fromUtf8("Zapelo — planche de contrôle des images"));
    sh.y = 44;

    // boards
    const std::array<char, 12> none{};
    const std::array<char, 12> cast{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L'};
    const std::array<char, 12> hero{'@', '@', '@', '@', '@', '@', '@', '@', '@', '@', '@', '@'};
    const std::array<char, 12> mixed{'C', 'D', 'A', 'B', 'G', 'H', 'E', 'F', 'K', 'L', 'I', 'J'};
    const std::array<char, 12> swap{'E', 'I', 'F', 'L', 'A', 'J', 'K', 'B', 'G', 'H', 'C', 'D'};
    const std::array<char, 12> swap2{'H', 'G', 'K', 'J', 'I', 'C', 'L', 'D', 'B', 'A', 'F', 'E'};
    struct B {
        const char* title;
        const std::array<char, 12>* who;
    };
    const B boards[6] = {{"Plateau vide (fa00 en bas à gauche, fa11 en haut à droite)", &none},
                         {"Chacun à sa place (avant-plans 3, 6, 8-11 et fa04B)", &cast},
                         {"Zapelo dans chaque scène", &hero},
                         {"Autre placement", &mixed},
                         {"Personnages hors de leur étage (1)", &swap},
                         {"Personnages hors de leur étage (2)", &swap2}};
    for (int i = 0; i < 6; i += 2) {
        sh.heading(QString::fromUtf8(boards[i].title));
        sh.label(760, sh.y - 12, QString::fromUtf8(boards[i + 1].title), 20, true);
        QImage a = composeBoard(scenes, piece, characters, *boards[i].who);
        QImage b = composeBoard(scenes, piece, characters, *boards[i + 1].who);
        p.drawImage(16, sh.y, a);
        p.drawImage(760, sh.y, b);
        // standing lines and drop points on the empty board
        if (i == 0) {
            for (int s = 0; s < 12; ++s) {
                QPointF d(16 + (s % 4) * kScene + kDrop[s].x(),
                          sh.y + (2 - s / 4) * kScene + standLine(s));
                p.setPen(QPen(QColor(255, 0, 200), 1));
                p.drawLine(d + QPointF(-45, 0), d + QPointF(45, 0));
                p.drawLine(d + QPointF(0, -6), d + QPointF(0, 0));
                p.setFont(uiFont(10));
                p.drawText(QPointF(16 + (s % 4) * kScene + 3, sh.y + (2 - s / 4) * kScene + 12),
                           QString::number(s) + (isForeground(s) ? " av." : ""));
            }
            p.setPen(Qt::NoPen);
        }
        sh.y += 3 * kScene + 8;
    }

    // characters
    sh.heading(QString::fromUtf8(
        "Personnages : fichier 100×100 (cadre 90×90, pieds et ancre en rose) ; sur le ciel "
        "et les feuillages ; en 72×72 et 43×43"));
    {
        int x = 16;
        for (const auto& h : kHot) {
            const QImage& c = characters.at(h.letter);
            p.drawImage(x, sh.y, c);
            outline(p, QRectF(x, sh.y, 100, 100), QColor(180, 180, 180));
            outline(p, QRectF(x, sh.y, 90, 90), QColor(120, 120, 255));
            p.setPen(QPen(QColor(255, 0, 200), 1));
            p.drawLine(QPointF(x + h.dx - 10, sh.y + 90 - h.dy),
                       QPointF(x + h.dx + 10, sh.y + 90 - h.dy));
            p.drawLine(QPointF(x + h.dx, sh.y + 90 - h.dy - 4),
                       QPointF(x + h.dx, sh.y + 90 - h.dy + 4));
            p.setPen(Qt::NoPen);
            sh.label(x + 2, sh.y + 114, QString(QChar(h.letter)), 14, true);
            // on backgrounds
            const QColor bgs[6] = {
                kSky, kTrees[0].inner, kTrees[1].inner, kTrees[2].inner, kTrees[3].inner, kSheetBg};
            for (int k = 0; k < 6; ++k) {
                QImage bg = newRgb(90, 90, bgs[k]);
                drawKeyed(bg, c.copy(0, 0, 90, 90), {0, 0}, qRgb(255, 255, 255));
                p.drawImage(QRectF(x + (k % 2) * 50, sh.y + 122 + (k / 2) * 50, 45, 45), bg);
            }
            p.drawImage(x + 4, sh.y + 276, gamePortrait(c, 72));
            p.drawImage(x + 4, sh.y + 354, gamePortrait(c, 43));
            x += 112;
        }
        sh.y += 410;
    }

    // symbols and sheet lines
    sh.heading(QString::fromUtf8("Symboles M–Z, puis des lignes de fiche « portrait symbole "
                                 "portrait » (161 px) avec oui / non"));
    {
        const QString letters = QStringLiteral("MNOPUXYZSTVWRQ");
        const char* meaning[14] = {"arbre 1", "arbre 2", "arbre 3",  "arbre 4", "pas 1",
                                   "pas 2",   "pas 3",   "pas 4",    "même",    "pas même",
                                   "à côté",  "loin",    "à gauche", "jamais"};
        int x = 16;
        for (int i = 0; i < letters.size(); ++i) {
            QImage sym = R(QString(letters[i]) + QStringLiteral(".bmp"));
            p.drawImage(x, sh.y, sym);
            outline(p, QRectF(x, sh.y, sym.width(), sym.height()), QColor(200, 200, 200));
            sh.label(x, sh.y + 58,
                     letters[i] + QString::fromUtf8(" : ") + QString::fromUtf8(meaning[i]), 11);
            x += sym.width() + 40;
        }
        sh.y += 74;
        // lines on the sheet colour, portraits 43 x 43 from the 72 x 72 box
        const QImage oui = R(QStringLiteral("oui.gif")), non = R(QStringLiteral("non.gif"));
        auto portrait = [&](char l) { return gamePortrait(characters.at(l), 43); };
        const char* lines[14] = {"@M", "AN",  "BO",  "CP",  "DU",  "EX",  "FY",
                                 "GZ", "HSI", "JTK", "LV@", "AWB", "CRD", "EQ"};
        for (int i = 0; i < 14; ++i) {
            const int lx = 16 + (i % 4) * 360, ly = sh.y + (i / 4) * 56;
            QImage line = newRgb(161, 47, kSheetBg);
            const char* l = lines[i];
            QImage sym = R(QString(QChar(l[1])) + ".bmp");
            drawKeyed(line, portrait(l[0]), {5, 2}, qRgb(255, 255, 255));
            drawKeyed(line, sym, {48, 2 + (43 - sym.height()) / 2}, qRgb(255, 255, 255));
            if (l[2])
                drawKeyed(line, portrait(l[2]), {48 + sym.width(), 2}, qRgb(255, 255, 255));
            p.drawImage(lx, ly, line);
            QImage mark = (i % 3 == 2) ? non : oui;
            p.fillRect(QRectF(lx + 166, ly + 7, 32, 32), QColor(212, 208, 200));
            p.drawImage(lx + 166, ly + 7, mark);
            sh.label(lx + 206, ly + 28, QString::fromLatin1(l), 12);
        }
        sh.y += 4 * 56 + 6;
    }

    // marks, buttons, icon
    sh.heading(QString::fromUtf8("oui.gif / non.gif (fond de fiche et gris), boutons 73×69, "
                                 "ampoule 52×68, sans_son 28×22 (1x, 2x), zapelo.ico"));
    {
        int x = 16;
        for (const char* name : {"oui.gif", "non.gif"}) {
            QImage m = R(QString::fromLatin1(name));
            for (QColor bg : {kSheetBg, QColor(212, 208, 200)}) {
                p.fillRect(QRectF(x, sh.y, 40, 40), bg);
                p.drawImage(x + 4, sh.y + 4, m);
                x += 46;
            }
            sh.label(x - 90, sh.y + 56, QString::fromLatin1(name), 11);
            x += 12;
        }
        for (const char* name : {"suite.gif", "verifier.gif", "stop.gif", "ampoule.gif"}) {
            QImage m = R(QString::fromLatin1(name));
            // The bulb's button is narrower, at the end of the row of characters.
            const QSize bouton = m.width() < kButtonW ? QSize(52, 68) : QSize(73, 69);
            p.setPen(QPen(QColor(150, 150, 150), 1));
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(x, sh.y, bouton.width(), bouton.height()), 4, 4);
            p.setPen(Qt::NoPen);
            p.drawImage(x + (bouton.width() - m.width()) / 2,
                        sh.y + (bouton.height() - m.height()) / 2, m);
            sh.label(x, sh.y + 84, QString::fromLatin1(name), 11);
            x += bouton.width() + 17;
        }
        // The sign of a board without sound, as the board shows it at 1x and at 2x.
        x += 20;
        for (const char* name : {"sans_son.gif", "sans_son@2x.png"}) {
            QImage m = R(QString::fromLatin1(name));
            p.drawImage(x, sh.y, m);
            outline(p, QRectF(x, sh.y, m.width(), m.height()), QColor(200, 200, 200));
            sh.label(x, sh.y + 84, QString::fromLatin1(name), 11);
            x += std::max(m.width(), 90) + 12;
        }
        QImageReader ico(resDir + "/zapelo.ico");
        int n = ico.imageCount();
        for (int i = 0; i < n; ++i) {
            ico.jumpToImage(i);
            QImage f = ico.read();
            p.fillRect(QRectF(x, sh.y, f.width(), f.height()), QColor(212, 208, 200));
            p.drawImage(x, sh.y, f);
            sh.label(x, sh.y + f.height() + 14, QString::number(f.width()), 11);
            x += f.width() + 12;
        }
        sh.y += 290;
    }

    // the 2x pictures, at 1:1: what a 2x screen shows
    sh.heading(QString::fromUtf8("Images @2x pour les écrans HiDPI (1:1) : symboles, "
                                 "personnages, fa08@2x, oui@2x et suite@2x"));
    {
        int x = 16;
        for (const char* name : {"U", "T", "W", "S", "R"}) {
            QImage m = R(QString::fromLatin1(name) + QStringLiteral("@2x.png"));
            QImage on = newRgb(m.width(), m.height(), kSheetBg);
            drawKeyed(on, m, {0, 0}, qRgb(255, 255, 255));
            p.drawImage(x, sh.y, on);
            x += m.width() + 14;
        }
        for (const char* name : {"@", "A", "J"}) {
            QImage m = R(QString::fromLatin1(name) + QStringLiteral("@2x.png"));
            p.drawImage(x, sh.y, m);
            outline(p, QRectF(x, sh.y, m.width(), m.height()), QColor(200, 200, 200));
            x += m.width() + 14;
        }
        sh.y += 2 * kCharFile + 14;
        x = 16;
        p.drawImage(x, sh.y, R(QStringLiteral("fa08@2x.png")));
        x += 2 * kScene + 14;
        p.fillRect(QRectF(x, sh.y, 72, 72), QColor(212, 208, 200));
        p.drawImage(x + 4, sh.y + 4, R(QStringLiteral("oui@2x.png")));
        p.drawImage(x, sh.y + 90, R(QStringLiteral("suite@2x.png")));
        sh.y += 2 * kScene + 16;
    }

    // welcome and results, with their quiet areas outlined
    sh.heading(QString::fromUtf8(
        "accueil.bmp et final.bmp (pointillés rouges : zones calmes sous les contrôles)"));
    {
        QImage a = R(QStringLiteral("accueil.bmp")), f = R(QStringLiteral("final.bmp"));
        p.drawImage(16, sh.y, a);
        p.drawImage(16 + 700, sh.y, f);
        for (QRectF r : {QRectF(0, 170, 230, 193), QRectF(630, 0, 52, 45)})
            outline(p, r.translated(16, sh.y), kRed);
        for (QRectF r :
             {QRectF(175, 150, 465, 170), QRectF(550, 15, 90, 85), QRectF(0, 320, 683, 44)})
            outline(p, r.translated(716, sh.y), kRed);
        // what the results window puts there
        p.setFont(uiFont(32));
        p.setPen(QColor(0, 0, 255));
        p.drawText(QRectF(716 + 175, sh.y + 160, 465, 37), Qt::AlignCenter,
                   QString::fromUtf8("Champion : Léa"));
        QFont it = uiFont(11, false);
        it.setItalic(true);
        p.setFont(it);
        p.setPen(Qt::black);
        p.drawText(QRectF(716, sh.y + 336, 683, 20), Qt::AlignCenter,
                   QString::fromUtf8("Zapelo — images et sons faits par nos propres outils"));
        sh.y += 380;
    }
    p.end();
    QImage out = sh.img.copy(0, 0, sh.img.width(), std::min(sh.y + 10, sh.img.height()));
    save(out, outPath);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QStringLiteral("draw"))
        return drawAll(args[2], args[3]);
    if (args.size() == 4 && args[1] == QStringLiteral("sheet"))
        return drawSheet(args[2], args[3]);
    std::fprintf(stderr, "usage: zapelo-art draw <ressources-dir> <work-dir>\n"
                         "       zapelo-art sheet <ressources-dir> <contact-sheet.png>\n");
    return 2;
}
