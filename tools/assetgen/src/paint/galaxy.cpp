// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint/galaxy.h"

#include "rng.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Caches the sines and cosines of the view's rotation and position angle. It holds a reference to
// the view, so it must not outlive it.
struct Projection {
    const GalaxyView &v;
    double cr, sr, cp, sp;
    explicit Projection(const GalaxyView &view)
        : v(view), cr(std::cos(view.rotation)), sr(std::sin(view.rotation)), cp(std::cos(view.posAngle)),
          sp(std::sin(view.posAngle))
    {
    }
    // picture -> galaxy plane
    void toPlane(double x, double y, double &u, double &w) const
    {
        // Dividing by radius puts the galaxy's visible edge near plane radius 1, which is the
        // scale outerFade and the sampling ranges assume.
        double dx = (x - v.cx) / v.radius, dy = (y - v.cy) / v.radius;
        double a = dx * cp + dy * sp, b = -dx * sp + dy * cp; // undo the position angle
        b /= v.tilt;                                          // undo the tilt
        u = a * cr + b * sr;                                  // undo the arm rotation
        w = -a * sr + b * cr;
    }
    // galaxy plane -> picture
    void toPicture(double u, double w, double &x, double &y) const
    {
        // Applies the three steps of toPlane in reverse order and direction, so a point mapped to
        // the plane and back returns to where it started.
        double a = u * cr - w * sr, b = u * sr + w * cr;
        b *= v.tilt;
        double dx = a * cp - b * sp, dy = a * sp + b * cp;
        x = v.cx + dx * v.radius;
        y = v.cy + dy * v.radius;
    }
};

constexpr double kPitch = 0.36;        // radians, about 20.6 degrees
constexpr double kR0 = 0.07;
const double kTanPitch = std::tan(kPitch);

// Inverts the logarithmic spiral r = kR0·e^(θ·tan pitch). The arm passes angle 0 at r = kR0, and
// at r ≈ 0.19 (kR0·e) it has turned 1/tan 0.36 ≈ 2.66 rad. r is floored at 1e-4 so log never sees
// zero.
double armAngle(double r) { return std::log(std::max(r, 1e-4) / kR0) / kTanPitch; }

double wrapHalf(double a, double period)
{
    // fmod keeps the sign of a, and the two corrections bring the result into [−period/2,
    // period/2]. For example, a = 2.0 with period π becomes 2.0 − π ≈ −1.14.
    a = std::fmod(a, period);
    if (a < -period / 2) a += period;
    if (a > period / 2) a -= period;
    return a;
}

// A logistic cut-off: 0.5 at r = 0.90, about 0.90 at r = 0.80 and about 0.10 at r = 1.0.
double outerFade(double r) { return 1.0 / (1.0 + std::exp((r - 0.90) / 0.045)); }

struct Sample {
    Rgb light;
    double arm = 0;
};

// Gives the light at one point of the galaxy plane, along with arm strength times fade.
// renderGalaxy uses that second value to decide where knots and resolved stars go.
Sample evaluate(double u, double w, uint32_t seed)
{
    const double r = std::sqrt(u * u + w * w);
    const double th = std::atan2(w, u);
    const double fade = outerFade(r);

    // wobble of the arms so they are not perfect spirals
    const double wob = (fbm(u * 2.2 + 3.1, w * 2.2 - 1.7, seed + 11, 3) - 0.5) * 0.9
                       + (fbm(u * 7.0 - 1.3, w * 7.0 + 6.1, seed + 13, 2) - 0.5) * 0.35;
    // The period is π because the two arms lie half a turn apart, so dphi is the angular distance
    // to the nearer arm.
    const double dphi = wrapHalf(th - armAngle(r) + wob, kPi);
    const double sig = 0.30 + 0.10 * r;
    // A narrow core plus a broad, weaker halo around each arm. The r/0.12 factor ramps the arms in
    // from zero at the centre.
    double arm = (std::exp(-(dphi * dphi) / (sig * sig)) + 0.30 * std::exp(-(dphi * dphi) / 0.9))
                 * std::min(1.0, r / 0.12);

    // a second, weaker pair of arms that branches off and breaks up
    const double dphi2 = wrapHalf(th - std::log(std::max(r, 1e-4) / 0.05) / std::tan(0.36) + kPi / 2 + wob * 1.3, kPi);
    // Spurs start at r 0.22 and reach full strength at r 0.42; the fbm factor below breaks them
    // into patches.
    double spur = std::exp(-(dphi2 * dphi2) / (0.22 * 0.22)) * std::clamp((r - 0.22) / 0.2, 0.0, 1.0);
    spur *= std::clamp((fbm(u * 3.5 + 9, w * 3.5 + 2, seed + 23, 3) - 0.38) * 3.0, 0.0, 1.0) * 0.55;

    const double clump = fbm(u * 11.0 + 5.5, w * 11.0 - 2.5, seed + 31, 5);
    const double fine = fbm(u * 34.0, w * 34.0, seed + 37, 3);
    const double armTex = std::pow(std::clamp(clump * 1.6 - 0.35, 0.0, 1.5), 2.0) * (0.55 + 0.9 * fine) * 1.3;

    const double disk = std::exp(-r / 0.26) * fade;
    const double armLight = (arm + spur) * armTex * fade * (0.45 + 1.3 * std::exp(-r / 0.3));

    // bulge and a short bar
    const double bulge = 1.6 * std::exp(-(r * r) / (0.045 * 0.045)) + 0.6 * std::exp(-r / 0.075);
    const double ba = 0.45;
    const double bu = u * std::cos(ba) + w * std::sin(ba), bw = -u * std::sin(ba) + w * std::cos(ba);
    const double bar = 0.35 * std::exp(-(bu * bu) / (0.16 * 0.16) - (bw * bw) / (0.045 * 0.045));

    Rgb light = Rgb(0.95f, 0.85f, 0.72f) * float(disk * 0.55) + Rgb(0.62f, 0.74f, 1.0f) * float(armLight * 0.85)
                + Rgb(1.0f, 0.86f, 0.62f) * float(bulge + bar);

    // dust: a lane on the inner edge of each arm plus filaments over the disc
    const double laneOff = dphi - sig * 1.15 - 0.12 * (fbm(u * 9, w * 9, seed + 43, 2) - 0.5);
    const double lane = 0.8 * std::exp(-(laneOff * laneOff) / (0.13 * 0.13)) * std::clamp((r - 0.10) / 0.2, 0.0, 1.0);
    const double filament = std::clamp((fbm(u * 14 - 3, w * 14 + 8, seed + 41, 4) - 0.48) * 3.0, 0.0, 1.0);
    double dust = (lane * (0.15 + 1.1 * filament) + 0.22 * filament * std::exp(-r / 0.35)) * fade;
    dust = std::clamp(dust, 0.0, 0.92);
    // Blue is dimmed most and red least, so dust both darkens and reddens. At the 0.92 cap about
    // 43 % of the red and 25 % of the blue survive.
    light.r *= float(1 - 0.62 * dust);
    light.g *= float(1 - 0.72 * dust);
    light.b *= float(1 - 0.82 * dust);

    return {light, arm * fade};
}

} // namespace

void renderGalaxy(LightBuffer &buf, const GalaxyView &view)
{
    Projection proj(view);
    // Only pixels within 1.25 radii of the centre, clipped to the buffer, are evaluated; outerFade
    // has made the light negligible beyond that.
    const double reach = view.radius * 1.25;
    const int x0 = std::max(0, int(view.cx - reach)), x1 = std::min(buf.width() - 1, int(view.cx + reach));
    const int y0 = std::max(0, int(view.cy - reach)), y1 = std::min(buf.height() - 1, int(view.cy + reach));
    const float core = float(view.coreBrightness);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // 2 x 2 samples per pixel keep the fine texture from aliasing
            Rgb acc;
            for (int s = 0; s < 4; ++s) {
                double u, w;
                // The four samples sit at offsets 0.25 and 0.75: bit 0 of s picks the x offset and
                // bit 1 picks the y offset. The sum is averaged by the 0.25 below.
                proj.toPlane(x + 0.25 + 0.5 * (s & 1), y + 0.25 + 0.5 * (s >> 1), u, w);
                Sample smp = evaluate(u, w, view.seed);
                acc += smp.light;
            }
            buf.at(x, y) += acc * float(0.25 * view.brightness);
        }
    }
    // extra light in the very core
    buf.addGlow(view.cx, view.cy, view.radius * 0.018, Rgb(1.0f, 0.95f, 0.85f) * float(2.0 * core * view.brightness));
    buf.addGlow(view.cx, view.cy, view.radius * 0.05, Rgb(1.0f, 0.85f, 0.6f) * float(0.35 * core * view.brightness));

    Rng rng(view.seed * 7 + 3);
    const double scale = view.radius / 300.0;
    // star-forming knots and young clusters along the arms
    for (int i = 0; i < 1100; ++i) {
        double r = rng.range(0.14, 0.86);
        int k = rng.below(2);
        // k picks one of the two arms half a turn apart, and the Gaussian term scatters the knot
        // across the arm's width.
        double th = armAngle(r) + k * kPi + rng.gauss() * 0.16 - 0.05;
        double u = r * std::cos(th), w = r * std::sin(th);
        // A candidate is kept only if a uniform draw is at most the arm strength plus 0.15, so
        // knots cluster on the arms while a few fall between them.
        if (rng.uni() > evaluate(u, w, view.seed).arm + 0.15) continue;
        double x, y;
        proj.toPicture(u, w, x, y);
        if (rng.chance(0.4)) {
            buf.addGlow(x, y, rng.range(0.6, 1.6) * scale, Rgb(1.0f, 0.32f, 0.5f) * float(rng.range(0.10, 0.28) * view.brightness));
        } else if (rng.chance(0.5)) {
            buf.addGlow(x, y, rng.range(0.5, 1.1) * scale, Rgb(0.6f, 0.75f, 1.0f) * float(rng.range(0.12, 0.35) * view.brightness));
        } else {
            buf.addStar(x, y, rng.range(0.3, 1.2) * view.brightness, starTint(rng.uni() * 0.25));
        }
    }
    // resolved stars of the disc, denser in the arms
    const int stars = int(5000 * view.starDensity);
    for (int i = 0; i < stars; ++i) {
        // Taking the square root of a uniform draw spreads the stars evenly over the disc's area
        // instead of bunching them at the centre.
        double r = std::sqrt(rng.uni()) * 0.95, th = rng.range(0, 2 * kPi);
        double u = r * std::cos(th), w = r * std::sin(th);
        Sample smp = evaluate(u, w, view.seed);
        double p = 0.12 + smp.arm * 0.9;
        if (rng.uni() > p) continue;
        double x, y;
        proj.toPicture(u, w, x, y);
        // Cubing a uniform draw skews brightness towards faint values, between 0.05 and 0.95
        // before scaling.
        double b = std::pow(rng.uni(), 3.0) * 0.9 + 0.05;
        buf.addStar(x, y, b * view.brightness, starTint(rng.uni() * 0.8));
    }
}

void renderStarField(LightBuffer &buf, int count, double brightness, uint32_t seed)
{
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double x = rng.range(0, buf.width()), y = rng.range(0, buf.height());
        double m = rng.uni();
        // The sixth power keeps nearly all stars near the 0.05 floor; a rare draw instead gives a
        // bright star of 1.5–4.0.
        double b = 0.05 + 0.6 * std::pow(m, 6.0);
        if (rng.chance(0.008)) b = rng.range(1.5, 4.0);
        buf.addStar(x, y, b * brightness, starTint(rng.uni()));
    }
}
