// SPDX-License-Identifier: GPL-3.0-or-later
// Small deterministic random source. The standard library's distributions are not
// specified bit for bit, so everything random in the generator goes through this one.
#pragma once
#include <cmath>
#include <cstdint>

class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

    uint64_t next()
    {
        // splitmix64
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // uniform in [0, 1)
    double uni() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double a, double b) { return a + (b - a) * uni(); }
    int below(int n) { return int(uni() * n); }
    bool chance(double p) { return uni() < p; }
    // standard normal (Box-Muller, one value per call)
    double gauss()
    {
        double u = uni();
        if (u < 1e-300) u = 1e-300;
        double v = uni();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
    }

private:
    uint64_t s_;
};

// Stateless hash of lattice points, the base of the value noise.
inline uint32_t hash3(int32_t x, int32_t y, uint32_t seed)
{
    uint32_t h = seed * 0x27d4eb2dU;
    h ^= uint32_t(x) * 0x85ebca6bU;
    h = (h << 13) | (h >> 19);
    h ^= uint32_t(y) * 0xc2b2ae35U;
    h *= 0x165667b1U;
    h ^= h >> 15;
    h *= 0x85ebca6bU;
    h ^= h >> 13;
    h *= 0xc2b2ae35U;
    h ^= h >> 16;
    return h;
}
inline double hashUnit(int32_t x, int32_t y, uint32_t seed) { return hash3(x, y, seed) * (1.0 / 4294967296.0); }

// Smooth value noise in [0, 1) and its fractal sum.
inline double valueNoise(double x, double y, uint32_t seed)
{
    double fx = std::floor(x), fy = std::floor(y);
    int32_t ix = int32_t(fx), iy = int32_t(fy);
    double tx = x - fx, ty = y - fy;
    tx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
    ty = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
    double a = hashUnit(ix, iy, seed), b = hashUnit(ix + 1, iy, seed);
    double c = hashUnit(ix, iy + 1, seed), d = hashUnit(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}
inline double fbm(double x, double y, uint32_t seed, int octaves, double gain = 0.5, double lacunarity = 2.0)
{
    double sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(x, y, seed + 7919u * uint32_t(i));
        norm += amp;
        amp *= gain;
        x = x * lacunarity + 17.31;
        y = y * lacunarity - 9.77;
    }
    return sum / norm;
}
