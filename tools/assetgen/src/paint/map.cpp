// SPDX-License-Identifier: GPL-3.0-or-later
// The galaxy map: a face-on spiral, its bright core at the map's centre, dark between
// the arms and towards the edges so that the object markers stand out everywhere.
#include "paint/galaxy.h"
#include "paint/pictures.h"
#include "rng.h"

#include <QPainter>
#include <cmath>

QImage drawGalaxyMap()
{
    // With the centre at 384 and 345 px per model unit, a disc ending near 1 unit leaves about 384
    // - 345 = 39 px of dark margin.
    LightBuffer buf(768, 768);
    GalaxyView view;
    view.cx = 384;
    view.cy = 384;
    view.radius = 345;
    view.rotation = 2.1;
    view.brightness = 0.45;
    view.coreBrightness = 2.2;
    view.starDensity = 1.3;
    view.seed = 2471;
    renderGalaxy(buf, view);
    // The stars are added on top of the galaxy's light before tone mapping, so both pass through
    // the same exposure curve.
    renderStarField(buf, 2600, 0.55, 1105);
    return buf.toImage(1.6, 1.15);
}

void makeGalaxyMap(PictureCatalogue &cat, const QString &resDir)
{
    cat.save(drawGalaxyMap(), resDir, "res", "galaxy.jpg",
             "galaxy map: face-on spiral galaxy, core at (384, 384), 160 ly per pixel", 92);
}

namespace {
// Positions are in the game's own units and are turned into picture pixels by marker().
struct FixedObject {
    bool planet;
    bool human;
    double x, y;
};
// the humans' and the Apa'ars' objects at their fixed places
const FixedObject kFixed[] = {
    {false, true, 2901.2, 3525.6},    {true, false, 9023.6, -27061.4},  {false, true, 1749.8, -5929.8},
    {true, true, 7191.1, -2290.7},    {false, true, 2524.1, 38813.6},   {true, true, 11597.0, -9696.7},
    {false, true, 2357.7, -12129.8},  {true, true, -4303.4, 7723.9},    {false, true, -8992.9, -8690.4},
    {true, true, 0.0, 0.0},           {false, true, -7175.6, 16619.5},  {true, true, -9686.8, 2909.3},
    {false, true, 1431.1, 11092.4},   {true, true, 5198.4, 27207.7},    {true, true, -2874.6, -4833.0},
    {false, true, -18470.0, 3251.7},  {false, true, -2360.0, -19347.6}, {true, true, -2948.2, 29655.8},
    {true, false, 773.1, -23697.7},   {false, true, 9414.7, 17070.0},   {true, true, 35528.1, 42157.6},
    {false, false, 4804.0, -24813.5}, {true, true, 13540.0, 22068.1},   {false, true, -20420.7, -3875.4},
    {true, true, 6975.7, -17955.1},   {false, true, 14300.3, -15442.7}, {false, true, 14123.4, 44469.0},
    {false, true, -16580.8, 13726.0}, {true, true, 10015.5, 7825.2},    {true, true, 516.6, 18509.2},
    {true, false, 5228.3, -11627.7},  {false, false, 10771.7, -18165.3}, {false, true, -6655.5, 33491.5},
    {false, true, 18533.5, 14162.0},  {false, true, 20942.8, 36129.2},  {true, false, 20704.8, -22346.6},
    {false, false, 15345.5, -25973.2}, {false, true, -504.6, 24328.7},  {true, true, 9600.6, 36419.3},
    {false, true, -15074.4, 23598.0}, {true, true, 14147.3, 31755.5},   {false, true, -6112.6, -27910.2},
    {false, true, 16406.5, -5144.9},  {true, true, -5366.4, 22571.8},   {true, true, -5312.6, -15214.1},
    {false, false, 8519.8, -31833.3}, {true, false, 6164.1, -34625.3},  {false, true, -15885.3, -14030.3},
    {false, true, 21315.0, 25082.5},  {false, true, 15008.7, 5727.2},
};

// Maps a point to a sector number row*10 + col on a 10000-unit grid, and requires it within 50000
// of (27000, 0). For example, (27000, 0) gives row nearbyint(4.5) and col nearbyint(4.5), both 4
// under default even-rounding. That makes sector 44, which is not listed, so the core itself is
// rejected.
bool allowedTorvanSector(double x, double y)
{
    const int row = int(std::nearbyint(7.2 - x / 10000)), col = int(std::nearbyint(4.5 - y / 10000));
    const int s = row * 10 + col;
    const bool listed = (s >= 4 && s <= 7) || (s >= 11 && s <= 18) || (s >= 21 && s <= 29) || (s >= 35 && s <= 39)
                        || (s >= 46 && s <= 49) || s == 58 || s == 59 || s == 69;
    return listed && std::hypot(x - 27000, y) <= 50000;
}

void marker(QPainter &p, double x, double y, QColor c)
{
    p.setBrush(c);
    // The game axes are swapped and flipped at 160 units per pixel, and the 9 × 9 box has its
    // corner at the mapped point. For example, (27000, 0) maps to the corner (379.5, 379.5), which
    // puts the circle's centre at (384, 384), the map's core.
    p.drawEllipse(QRectF((60720 - y) / 160.0, (87720 - x) / 160.0, 9, 9));
}
} // namespace

QImage drawGalaxyMapCheck(const QImage &map)
{
    // The marks go onto a converted copy, and the map passed in is not changed.
    QImage img = map.convertToFormat(QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (const auto &o : kFixed) {
        // Human objects are blue and the others green. Planets get the full-intensity shade and
        // everything else a darker one.
        QColor c = o.human ? (o.planet ? QColor(0x0000FF) : QColor(0x0000AA))
                           : (o.planet ? QColor(0x00FF00) : QColor(0x00AA00));
        marker(p, o.x, o.y, c);
    }
    Rng rng(96);
    // 46 random markers plus the 50 fixed ones make 96. Each is redrawn until its point lands in
    // an allowed sector, and the first 16 are bright red.
    for (int i = 0; i < 46; ++i) {
        double x, y;
        do {
            x = 7000 + rng.uni() * 70000;
            y = rng.uni() * 90000 - 50000;
        } while (!allowedTorvanSector(x, y));
        marker(p, x, y, i < 16 ? QColor(0xFF0000) : QColor(0xAA0000));
    }
    // a few extra markers right at the core, the hardest place
    marker(p, 27000, 0, QColor(0xFF0000));
    // These two extra markers sit 1500 and 2500 units from the core point, one to each side.
    marker(p, 28500, 2500, QColor(0x0000AA));
    marker(p, 25500, -2500, QColor(0x00AA00));
    return img;
}
