// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint/raster.h"

#include <QImageWriter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Spreads the light over the four nearest pixels with bilinear weights that add up to 1; parts
// falling outside the buffer are dropped. For example, x = 10.25 and y = 5.5 give 0.375, 0.125,
// 0.375 and 0.125 to (10,5), (11,5), (10,6) and (11,6).
void LightBuffer::addPoint(double x, double y, const Rgb &c)
{
    double fx = std::floor(x), fy = std::floor(y);
    int ix = int(fx), iy = int(fy);
    float tx = float(x - fx), ty = float(y - fy);
    const float wts[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    const int dx[4] = {0, 1, 0, 1}, dy[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i)
        if (inside(ix + dx[i], iy + dy[i])) at(ix + dx[i], iy + dy[i]) += c * wts[i];
}

void LightBuffer::addGlow(double x, double y, double sigma, const Rgb &c)
{
    // The glow reaches out to 3.2 sigma, and the loop runs to r + 1 because the centre can lie
    // inside a pixel. The weights are not normalised: the peak is 1, so the total light grows with
    // sigma squared. For example, sigma 70 gives r = 224.
    int r = int(std::ceil(sigma * 3.2));
    int cx = int(std::floor(x)), cy = int(std::floor(y));
    double inv = 1.0 / (2 * sigma * sigma);
    for (int py = cy - r; py <= cy + r + 1; ++py) {
        if (py < 0 || py >= h_) continue;
        for (int px = cx - r; px <= cx + r + 1; ++px) {
            if (px < 0 || px >= w_) continue;
            double ddx = px + 0.5 - x, ddy = py + 0.5 - y;
            float wgt = float(std::exp(-(ddx * ddx + ddy * ddy) * inv));
            at(px, py) += c * wgt;
        }
    }
}

void LightBuffer::addStar(double x, double y, double brightness, const Rgb &tint)
{
    // Stars above 0.6 get a small halo, and stars above 2 get a wider halo and four spikes. With
    // brightness 4 each spike is 9 px long and starts at 4 * 0.18 * 0.9² ≈ 0.58, fading
    // quadratically.
    addPoint(x, y, tint * float(brightness));
    if (brightness > 0.6) addGlow(x, y, 0.9, tint * float(brightness * 0.12));
    if (brightness > 2.0) {
        addGlow(x, y, 2.2, tint * float(brightness * 0.02));
        // faint diffraction spikes
        int len = int(3 + brightness * 1.5);
        for (int i = 1; i <= len; ++i) {
            float k = float(brightness * 0.18 * std::pow(1.0 - double(i) / (len + 1), 2.0));
            addPoint(x + i, y, tint * k);
            addPoint(x - i, y, tint * k);
            addPoint(x, y + i, tint * k);
            addPoint(x, y - i, tint * k);
        }
    }
}

void LightBuffer::scale(float k)
{
    for (auto &p : px_) p = p * k;
}

void LightBuffer::blurInto(LightBuffer &dst, int radius) const
{
    // The source is copied first, so a radius below 1 just copies. Each pass slides a window of 2r
    // + 1 samples along a line, with samples clamped at the edges. The results go into `line` and
    // are only written back after the whole row or column, so the window keeps reading values that
    // have not been blurred yet. Three box passes approximate a Gaussian.
    dst = *this;
    if (radius < 1) return;
    std::vector<Rgb> line(size_t(std::max(w_, h_)));
    for (int pass = 0; pass < 3; ++pass) {
        // horizontal
        for (int y = 0; y < h_; ++y) {
            Rgb acc;
            for (int x = -radius; x <= radius; ++x) acc += dst.at(std::clamp(x, 0, w_ - 1), y);
            for (int x = 0; x < w_; ++x) {
                line[size_t(x)] = acc * (1.0f / float(2 * radius + 1));
                const Rgb &add = dst.at(std::min(x + radius + 1, w_ - 1), y);
                const Rgb &sub = dst.at(std::max(x - radius, 0), y);
                acc += add;
                acc += sub * -1.0f;
            }
            for (int x = 0; x < w_; ++x) dst.at(x, y) = line[size_t(x)];
        }
        // vertical
        for (int x = 0; x < w_; ++x) {
            Rgb acc;
            for (int y = -radius; y <= radius; ++y) acc += dst.at(x, std::clamp(y, 0, h_ - 1));
            for (int y = 0; y < h_; ++y) {
                line[size_t(y)] = acc * (1.0f / float(2 * radius + 1));
                const Rgb &add = dst.at(x, std::min(y + radius + 1, h_ - 1));
                const Rgb &sub = dst.at(x, std::max(y - radius, 0));
                acc += add;
                acc += sub * -1.0f;
            }
            for (int y = 0; y < h_; ++y) dst.at(x, y) = line[size_t(y)];
        }
    }
}

QImage LightBuffer::toImage(double exposure, double gamma) const
{
    QImage img(w_, h_, QImage::Format_RGB32);
    auto map = [&](float v) {
        // Light is tone mapped as 1 - exp(-exposure * v), and negative light counts as 0. The
        // result only approaches 1, so bright areas saturate smoothly. For example, v = 1,
        // exposure 1.6 and gamma 1.15 give 0.798, then 0.822, then 210.
        double m = 1.0 - std::exp(-exposure * std::max(0.0f, v));
        if (gamma != 1.0) m = std::pow(m, 1.0 / gamma);
        return std::clamp(int(std::lround(m * 255.0)), 0, 255);
    };
    for (int y = 0; y < h_; ++y) {
        auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w_; ++x) {
            const Rgb &p = at(x, y);
            row[x] = qRgb(map(p.r), map(p.g), map(p.b));
        }
    }
    return img;
}

Rgb starTint(double t)
{
    // 0 hot blue-white, 0.5 white-yellow, 1 orange-red
    t = std::clamp(t, 0.0, 1.0);
    if (t < 0.5) {
        double k = t / 0.5;
        return {float(0.70 + 0.30 * k), float(0.80 + 0.18 * k), float(1.0 - 0.12 * k)};
    }
    double k = (t - 0.5) / 0.5;
    return {1.0f, float(0.98 - 0.38 * k), float(0.88 - 0.55 * k)};
}

// Uses only the source's alpha. It blurs it with three box passes, each horizontal then vertical,
// then fills the colour using the blurred alpha times strength, clamped to 1 and premultiplied.
// For example, a blurred 0.5 at strength 1.8 gives alpha 230.
QImage glowFromAlpha(const QImage &src, int radius, const QColor &colour, double strength)
{
    const int w = src.width(), h = src.height();
    QImage a = src.convertToFormat(QImage::Format_ARGB32);
    std::vector<float> buf(size_t(w) * h), tmp(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        for (int x = 0; x < w; ++x) buf[size_t(y) * w + x] = qAlpha(row[x]) / 255.0f;
    }
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            float acc = 0;
            for (int x = -radius; x <= radius; ++x) acc += buf[size_t(y) * w + std::clamp(x, 0, w - 1)];
            for (int x = 0; x < w; ++x) {
                tmp[size_t(y) * w + x] = acc / float(2 * radius + 1);
                acc += (x + radius + 1 < w ? buf[size_t(y) * w + x + radius + 1] : 0.0f);
                acc -= (x - radius >= 0 ? buf[size_t(y) * w + x - radius] : 0.0f);
            }
        }
        for (int x = 0; x < w; ++x) {
            float acc = 0;
            for (int y = -radius; y <= radius; ++y) acc += tmp[size_t(std::clamp(y, 0, h - 1)) * w + x];
            for (int y = 0; y < h; ++y) {
                buf[size_t(y) * w + x] = acc / float(2 * radius + 1);
                acc += (y + radius + 1 < h ? tmp[size_t(y + radius + 1) * w + x] : 0.0f);
                acc -= (y - radius >= 0 ? tmp[size_t(y - radius) * w + x] : 0.0f);
            }
        }
    }
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            double al = std::clamp(buf[size_t(y) * w + x] * strength, 0.0, 1.0);
            int ai = int(std::lround(al * 255));
            row[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), ai));
        }
    }
    return out;
}

void savePicture(const QImage &img, const QString &path, int jpegQuality)
{
    QImageWriter writer(path);
    // The format is chosen from the file extension. JPEG falls back to quality 90 when none above
    // 0 is given, as with the catalogue's default of -1.
    if (path.endsWith(".jpg")) {
        writer.setFormat("jpg");
        writer.setQuality(jpegQuality > 0 ? jpegQuality : 90);
        writer.setOptimizedWrite(true);
        if (!writer.write(img.convertToFormat(QImage::Format_RGB32))) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
            // A write failure prints the path and the reason, then ends the whole program with
            // status 1.
            std::exit(1);
        }
        return;
    }
    writer.setFormat("png");
    writer.setCompression(9);
    // PNG keeps the alpha channel only when the image has one, and is written at the highest
    // compression, 9.
    QImage out = img.hasAlphaChannel() ? img.convertToFormat(QImage::Format_ARGB32)
                                       : img.convertToFormat(QImage::Format_RGB32);
    if (!writer.write(out)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        std::exit(1);
    }
}
