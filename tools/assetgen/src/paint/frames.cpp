// SPDX-License-Identifier: GPL-3.0-or-later
// The title sequence data/01.jpg … 23.jpg (800 × 400).
//
// 01: a calm view: our home world in the foreground, a spiral galaxy far behind.
// 02 … 20: hyperspace windows flare up one after another and a Torvan fleet drops out
//          of them, flagship last, closing in on the planet (100 ms a frame).
// 21 … 23: a burst of light and the title "NEBRAX" over the fleet (960 ms each).
// The story replay runs 21 down to 01, so read backwards the title fades, the fleet
// is swallowed by hyperspace again and the calm view is left.
#include "paint/galaxy.h"
#include "paint/glyphs.h"
#include "paint/pictures.h"
#include "paint/raster.h"
#include "rng.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

constexpr int W = 800, H = 400;

// ---------------------------------------------------------------- background

void addNebula(LightBuffer &buf)
{
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            double u = x / 260.0, v = y / 260.0;
            double n = fbm(u, v, 812, 5);
            double m = fbm(u * 2.3 + 4, v * 2.3 - 1, 813, 4);
            double d = std::clamp((n - 0.45) * 2.2, 0.0, 1.0);
            // stronger towards the upper left, away from the galaxy
            double place = std::exp(-std::pow((x - 180) / 320.0, 2) - std::pow((y - 90) / 220.0, 2));
            float k = float(d * d * place * 0.10);
            buf.at(x, y) += Rgb(0.55f, 0.18f, 0.75f) * k + Rgb(0.15f, 0.30f, 0.85f) * float(k * m * 1.4);
        }
    }
}

struct Planet {
    double cx = 150, cy = 720, r = 420;
};

// draws the planet over the light buffer (it hides what lies behind it)
void addPlanet(LightBuffer &buf, const Planet &pl)
{
    const double lx = 0.62, ly = -0.55, lz = 0.56;
    const double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
    Rng cities(31);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            double dx = (x + 0.5 - pl.cx) / pl.r, dy = (y + 0.5 - pl.cy) / pl.r;
            double d2 = dx * dx + dy * dy;
            double dist = std::sqrt(d2);
            if (d2 < 1.0) {
                double nz = std::sqrt(1.0 - d2);
                double diff = (dx * lx + dy * ly + nz * lz) / ln;
                double lon = std::atan2(dx, nz), lat = std::asin(std::clamp(dy, -1.0, 1.0));
                double land = fbm(lon * 2.2 + 10, lat * 3.0 + 4, 91, 6);
                double cloud = fbm(lon * 4.0 - 3, lat * 9.0, 92, 5);
                Rgb ground = land > 0.54 ? Rgb(0.28f, 0.32f, 0.16f) * float(0.7 + (land - 0.54) * 2.0)
                                         : Rgb(0.03f, 0.10f, 0.30f);
                float cl = float(std::clamp((cloud - 0.5) * 2.6, 0.0, 0.85));
                Rgb surf = ground * (1 - cl) + Rgb(0.85f, 0.88f, 0.95f) * cl;
                double lit = std::clamp(diff * 1.1 + 0.04, 0.0, 1.0);
                Rgb c = surf * float(lit * 1.4);
                // city lights on the night side
                if (diff < -0.02 && land > 0.56 && cl < 0.2 && hashUnit(x, y, 77) < 0.05)
                    c += Rgb(1.0f, 0.75f, 0.35f) * float(0.25 * std::min(1.0, -diff * 6));
                // atmosphere along the rim of the lit side
                double rim = std::pow(1.0 - nz, 3.0);
                c += Rgb(0.30f, 0.55f, 1.0f) * float(rim * std::clamp(diff + 0.35, 0.0, 1.0) * 1.6);
                buf.at(x, y) = c;
            } else if (dist < 1.06) {
                // thin glowing air beyond the limb
                double t = (dist - 1.0) / 0.06;
                double side = std::clamp((dx * lx + dy * ly) / ln / dist + 0.3, 0.0, 1.0);
                buf.at(x, y) += Rgb(0.30f, 0.55f, 1.0f) * float(std::exp(-t * 4.0) * side * 0.9);
            }
        }
    }
}

LightBuffer makeBackground()
{
    LightBuffer buf(W, H);
    addNebula(buf);
    renderStarField(buf, 2600, 0.6, 2005);
    GalaxyView g;
    g.cx = 565;
    g.cy = 140;
    g.radius = 240;
    g.tilt = 0.36;
    g.posAngle = -0.22;
    g.rotation = 1.1;
    g.brightness = 0.42;
    g.coreBrightness = 1.6;
    g.starDensity = 0.5;
    g.seed = 1115;
    renderGalaxy(buf, g);
    addPlanet(buf, Planet());
    return buf;
}

// ---------------------------------------------------------------- the fleet

struct Ship {
    double emerge;   // time step at which it drops out of hyperspace
    double x, y;     // picture position of its stern at that moment
    double length;   // pixels, at that moment
    double vx, vy;   // drift per step
    double grow;     // relative growth per step (it comes closer)
    bool flagship;
    double pitch;    // slight tilt of the hull, radians
};

const Ship kFleet[] = {
    {1.0, 700, 112, 36, -6.5, 1.2, 0.045, false, 0.05},
    {3.0, 620, 62, 42, -7.0, 1.6, 0.05, false, 0.08},
    {4.0, 735, 205, 48, -8.0, 1.0, 0.05, false, 0.02},
    {6.0, 470, 95, 39, -6.0, 1.8, 0.05, false, 0.09},
    {8.0, 640, 160, 98, -7.5, 1.7, 0.055, true, 0.06},
    {10.0, 760, 270, 50, -9.0, 0.8, 0.05, false, 0.0},
    {12.0, 545, 238, 45, -7.0, 1.2, 0.05, false, 0.03},
    {13.0, 400, 150, 36, -6.0, 1.4, 0.05, false, 0.07},
};

// hull outline of a Torvan warship seen from the side, pointing left, stern at (0, 0),
// one unit long
QPainterPath hullPath(bool flagship)
{
    QPainterPath p;
    QPolygonF hull;
    if (!flagship) {
        hull << QPointF(-1.00, 0.02) << QPointF(-0.62, -0.07) << QPointF(-0.30, -0.12) << QPointF(-0.18, -0.20)
             << QPointF(0.00, -0.16) << QPointF(0.00, 0.11) << QPointF(-0.22, 0.14) << QPointF(-0.55, 0.08);
    } else {
        hull << QPointF(-1.00, 0.00) << QPointF(-0.80, -0.05) << QPointF(-0.55, -0.07) << QPointF(-0.42, -0.15)
             << QPointF(-0.20, -0.17) << QPointF(-0.10, -0.24) << QPointF(0.00, -0.22) << QPointF(0.00, 0.15)
             << QPointF(-0.12, 0.19) << QPointF(-0.40, 0.16) << QPointF(-0.70, 0.07);
    }
    p.addPolygon(hull);
    p.closeSubpath();
    // swept fins, top and bottom
    QPolygonF fin;
    if (!flagship)
        fin << QPointF(-0.34, -0.10) << QPointF(-0.02, -0.42) << QPointF(0.06, -0.40) << QPointF(-0.06, -0.14);
    else
        fin << QPointF(-0.46, -0.12) << QPointF(-0.08, -0.46) << QPointF(0.04, -0.44) << QPointF(-0.06, -0.20);
    p.addPolygon(fin);
    p.closeSubpath();
    QPolygonF low;
    low << QPointF(-0.30, 0.10) << QPointF(-0.04, 0.30) << QPointF(0.04, 0.28) << QPointF(-0.06, 0.10);
    p.addPolygon(low);
    p.closeSubpath();
    p.setFillRule(Qt::WindingFill);
    return p.simplified();
}

struct ShipState {
    bool visible = false;
    double x = 0, y = 0, len = 0;
    double stretch = 1;   // > 1 while it is still coming out of hyperspace
    double flash = 0;     // brightness of its hyperspace window
    double fx = 0, fy = 0; // where the window is
};

ShipState stateAt(const Ship &s, double t)
{
    ShipState st;
    st.fx = s.x + s.length * 0.1;
    st.fy = s.y;
    const double dt = t - s.emerge;
    // the window opens two steps before the ship comes through and closes two after
    if (dt >= -2.0 && dt <= 2.0) st.flash = dt < 0 ? (dt + 2.5) / 2.5 : std::max(0.0, 1.0 - dt / 2.2);
    if (dt < 0) return st;
    st.visible = true;
    st.stretch = dt < 0.5 ? 4.5 : (dt < 1.5 ? 2.0 : (dt < 2.5 ? 1.25 : 1.0));
    double scale = 1.0 + s.grow * dt;
    st.len = s.length * scale;
    st.x = s.x + s.vx * dt * scale;
    st.y = s.y + s.vy * dt * scale;
    return st;
}

void drawShip(QPainter &p, const Ship &s, const ShipState &st, double dim)
{
    if (!st.visible) return;
    p.save();
    p.translate(st.x, st.y);
    p.rotate(s.pitch * 57.2958);
    p.scale(st.len * st.stretch, st.len);
    QPainterPath hull = hullPath(s.flagship);
    QLinearGradient g(0, -0.25, 0, 0.2);
    g.setColorAt(0.0, QColor(0x66, 0x5C, 0x70));
    g.setColorAt(0.35, QColor(0x3A, 0x30, 0x42));
    g.setColorAt(0.7, QColor(0x1C, 0x14, 0x20));
    g.setColorAt(1.0, QColor(0x0C, 0x08, 0x0E));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(hull);
    // crimson armour band and the rim light of the galaxy on the upper edge
    p.setBrush(QColor(0x90, 0x10, 0x18));
    QPolygonF band;
    band << QPointF(-0.85, 0.02) << QPointF(-0.05, -0.02) << QPointF(-0.05, 0.03) << QPointF(-0.70, 0.05);
    p.drawPolygon(band);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xB0, 0xC8, 0xFF, 150), 0.012));
    p.drawLine(QPointF(-0.95, 0.0), QPointF(-0.30, -0.11));
    // red edges of the fins
    p.setPen(QPen(QColor(0xD0, 0x20, 0x20), 0.016));
    if (s.flagship) {
        p.drawLine(QPointF(-0.46, -0.12), QPointF(-0.08, -0.46));
    } else {
        p.drawLine(QPointF(-0.34, -0.10), QPointF(-0.02, -0.42));
    }
    p.drawLine(QPointF(-0.30, 0.10), QPointF(-0.04, 0.30));
    // rows of red ports
    if (st.len > 22) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0x40, 0x30));
        const int n = s.flagship ? 9 : 5;
        for (int i = 0; i < n; ++i) {
            double x = -0.70 + i * (0.62 / n);
            p.drawRect(QRectF(x, -0.035, 0.022, 0.018));
        }
    }
    p.restore();
    if (dim < 1.0) {
        // the title burst washes the fleet out a little
        p.save();
        p.translate(st.x, st.y);
        p.rotate(s.pitch * 57.2958);
        p.scale(st.len * st.stretch, st.len);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, int((1.0 - dim) * 255)));
        p.drawPath(hullPath(s.flagship));
        p.restore();
    }
}

// engine glow, hyperspace windows and the streaks of ships just through
void addShipLights(LightBuffer &light, const Ship &s, const ShipState &st, double dim)
{
    if (st.flash > 0) {
        const double f = st.flash * (s.flagship ? 1.6 : 1.0);
        const double size = s.length * (0.35 + 0.25 * st.flash);
        light.addGlow(st.fx, st.fy, size * 0.18, Rgb(0.8f, 0.9f, 1.0f) * float(3.0 * f));
        light.addGlow(st.fx, st.fy, size * 0.6, Rgb(0.3f, 0.5f, 1.0f) * float(0.6 * f));
        // a long horizontal flare
        for (int i = -int(size * 3); i <= int(size * 3); ++i) {
            double k = std::exp(-std::abs(i) / (size * 0.9));
            light.addPoint(st.fx + i, st.fy, Rgb(0.6f, 0.8f, 1.0f) * float(0.7 * f * k));
        }
    }
    if (!st.visible) return;
    const double c = std::cos(s.pitch), sn = std::sin(s.pitch);
    auto at = [&](double u, double v, double &x, double &y) {
        u *= st.len * st.stretch;
        v *= st.len;
        x = st.x + u * c - v * sn;
        y = st.y + u * sn + v * c;
    };
    double ex, ey;
    at(0.01, -0.02, ex, ey);
    const float e = float(dim * (s.flagship ? 1.3 : 1.0));
    light.addGlow(ex, ey, std::max(1.0, st.len * 0.05), Rgb(1.0f, 0.45f, 0.25f) * (1.6f * e));
    light.addGlow(ex, ey, std::max(1.5, st.len * 0.14), Rgb(1.0f, 0.25f, 0.1f) * (0.25f * e));
    if (st.stretch > 1.0) {
        // streaks behind a ship that is still coming through
        for (int k = -2; k <= 2; ++k) {
            double sx, sy;
            at(0.0, k * 0.06, sx, sy);
            const int n = int(st.len * st.stretch * 1.2);
            for (int i = 0; i < n; ++i)
                light.addPoint(sx + i * c, sy + i * sn, Rgb(0.6f, 0.75f, 1.0f) * float(0.35 * (1.0 - double(i) / n) * (st.stretch - 1.0) / 3.5));
        }
    }
}

QImage composite(const LightBuffer &background, double t, double fleetDim, double burst, double title)
{
    QImage img = background.toImage(1.5, 1.1).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    LightBuffer light(W, H);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        for (const auto &s : kFleet) {
            ShipState st = stateAt(s, t);
            drawShip(p, s, st, fleetDim);
            addShipLights(light, s, st, fleetDim);
        }
    }
    if (burst > 0) {
        light.addGlow(400, 205, 60, Rgb(0.9f, 0.95f, 1.0f) * float(1.2 * burst));
        light.addGlow(400, 205, 170, Rgb(0.3f, 0.5f, 1.0f) * float(0.35 * burst));
        for (int i = -400; i < 400; ++i)
            light.addPoint(400 + i, 205, Rgb(0.6f, 0.8f, 1.0f) * float(1.2 * burst * std::exp(-std::abs(i) / 160.0)));
    }
    QImage overlay = light.toImage(1.0);
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.drawImage(0, 0, overlay);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (title > 0) {
        static const QImage word = drawTitleWord(620, 128, 12);
        p.setOpacity(title);
        p.drawImage(90, 141, word);
        p.setOpacity(1.0);
    }
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace

void makeTitleFrames(PictureCatalogue &cat, const QString &dataDir)
{
    const LightBuffer bg = makeBackground();
    auto name = [](int i) { return QString("%1.jpg").arg(i, 2, 10, QChar('0')); };
    cat.save(composite(bg, -3.0, 1.0, 0, 0), dataDir, "data", name(1),
             "menu picture and last picture of the story replay: home world and the galaxy", 90);
    for (int f = 2; f <= 20; ++f) {
        const double t = f - 2;
        cat.save(composite(bg, t, 1.0, 0, 0), dataDir, "data", name(f),
                 QString("title sequence frame %1: the Torvan fleet drops out of hyperspace").arg(f - 1), 90);
    }
    cat.save(composite(bg, 19.0, 0.75, 1.0, 0.30), dataDir, "data", name(21), "title: burst of light, the title appears", 90);
    cat.save(composite(bg, 19.5, 0.6, 0.55, 0.80), dataDir, "data", name(22), "title: “NEBRAX” over the fleet", 90);
    cat.save(composite(bg, 20.0, 0.55, 0.25, 1.00), dataDir, "data", name(23), "title: “NEBRAX”, stays behind the menu", 90);
}
