// SPDX-License-Identifier: GPL-3.0-or-later
// Floating-point light buffers for the space pictures: light is added up linearly and
// only turned into 8-bit colour at the end, so stars, glows and nebulae blend naturally.
#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

struct Rgb {
    float r = 0, g = 0, b = 0;
    Rgb() = default;
    Rgb(float r_, float g_, float b_) : r(r_), g(g_), b(b_) {}
    Rgb operator*(float k) const { return {r * k, g * k, b * k}; }
    Rgb operator+(const Rgb &o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb &operator+=(const Rgb &o) { r += o.r; g += o.g; b += o.b; return *this; }
};

class LightBuffer {
public:
    LightBuffer(int w, int h) : w_(w), h_(h), px_(size_t(w) * h) {}
    int width() const { return w_; }
    int height() const { return h_; }
    Rgb &at(int x, int y) { return px_[size_t(y) * w_ + x]; }
    const Rgb &at(int x, int y) const { return px_[size_t(y) * w_ + x]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    // a point light spread over the four neighbouring pixels (sub-pixel position)
    void addPoint(double x, double y, const Rgb &c);
    // a round gaussian glow of the given radius (sigma in pixels)
    void addGlow(double x, double y, double sigma, const Rgb &c);
    // a star: a sharp point with a soft halo, brighter stars get faint diffraction spikes
    void addStar(double x, double y, double brightness, const Rgb &tint);
    void scale(float k);
    void blurInto(LightBuffer &dst, int radius) const; // three box passes, close to a gaussian

    // filmic curve: 1 - exp(-exposure * light), then gamma; returns an opaque image
    QImage toImage(double exposure, double gamma = 1.0) const;

private:
    int w_, h_;
    std::vector<Rgb> px_;
};

// Standard star colours, from hot blue to cool red, by a temperature-like index in [0, 1].
Rgb starTint(double t);

// Blurs the alpha channel of an ARGB image into a glow of the given colour.
QImage glowFromAlpha(const QImage &src, int radius, const QColor &colour, double strength);

// Saves a picture and stops the program with a message if that fails.
void savePicture(const QImage &img, const QString &path, int jpegQuality = -1);
