// SPDX-License-Identifier: GPL-3.0-or-later
// The building blocks of the synthesiser: oscillators, envelopes, filters, delay and
// reverb. Everything runs at 44.1 kHz in double precision and is fully deterministic.
#pragma once
#include "rng.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace synth {

constexpr double kRate = 44100.0;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

inline double midiToHz(double m) { return 440.0 * std::pow(2.0, (m - 69.0) / 12.0); }
inline size_t secToSamples(double s) { return size_t(std::llround(std::max(0.0, s) * kRate)); }
inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

// A stereo signal.
struct Stereo {
    std::vector<float> l, r;
    Stereo() = default;
    explicit Stereo(size_t n) : l(n, 0.0f), r(n, 0.0f) {}
    size_t size() const { return l.size(); }
    void resize(size_t n) { l.resize(n, 0.0f); r.resize(n, 0.0f); }
    // adds `src` starting at sample `at`, growing this signal when needed
    void mix(const Stereo &src, size_t at, double gain = 1.0);
    void mixMono(const std::vector<float> &src, size_t at, double gain, double pan); // pan -1 left .. +1 right
    double peak() const;
    void scale(double k);
};

// Band-limited oscillators (polyBLEP) with a running phase in [0, 1).
class Osc {
public:
    enum Shape { Sine, Saw, Square, Triangle, Pulse };
    explicit Osc(Shape s = Sine, double phase = 0.0) : shape_(s), phase_(phase) {}
    void setPulseWidth(double w) { pw_ = w; }
    double next(double hz);

private:
    Shape shape_;
    double phase_;
    double pw_ = 0.5;
    double triState_ = 0.0;
};

// Attack, decay, sustain, release; times in seconds. `gate` is how long the key is held.
struct Adsr {
    double a = 0.005, d = 0.1, s = 0.8, r = 0.1;
    double at(double t, double gate) const;
    double length(double gate) const { return gate + r; }
};

// Zavalishin's state variable filter (trapezoidal), stable under fast modulation.
class Svf {
public:
    void set(double hz, double q);
    // returns the low-pass output; band- and high-pass are kept in bp() and hp()
    double process(double x);
    double bp() const { return bp_; }
    double hp() const { return hp_; }
    void reset() { ic1_ = ic2_ = 0; }

private:
    double g_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0, bp_ = 0, hp_ = 0;
};

// One-pole filters for gentle tone shaping.
struct OnePole {
    double z = 0, a = 0;
    void setLowpass(double hz) { a = std::exp(-kTwoPi * hz / kRate); }
    double lp(double x) { z = x * (1 - a) + z * a; return z; }
    double hp(double x) { return x - lp(x); }
};

class Noise {
public:
    explicit Noise(uint64_t seed) : rng_(seed) {}
    double white() { return rng_.uni() * 2.0 - 1.0; }
    // pink-ish noise (Paul Kellet's economy filter)
    double pink();

private:
    Rng rng_;
    double b0_ = 0, b1_ = 0, b2_ = 0;
};

// Stereo reverb after the classic Schroeder-Moorer design: eight damped combs and
// four all-passes per side, the right side slightly detuned for width.
class Reverb {
public:
    Reverb(double roomSize, double damping, double width = 1.0);
    void process(const Stereo &in, Stereo &out); // out gets the wet signal only

private:
    struct Comb {
        std::vector<double> buf;
        size_t pos = 0;
        double store = 0;
    };
    struct Allpass {
        std::vector<double> buf;
        size_t pos = 0;
    };
    double feedback_, damp_, width_;
    Comb combL_[8], combR_[8];
    Allpass apL_[4], apR_[4];
};

// Stereo ping-pong delay with a darkening feedback path; returns the wet signal.
Stereo pingPongDelay(const Stereo &in, double seconds, double feedback, double tone);

// Gives a signal at most `ceiling` peak while keeping its shape: look-ahead gain riding.
void limit(Stereo &sig, double ceiling, double lookaheadSec = 0.006, double releaseSec = 0.12);

// Raised-cosine fades at both ends.
void fadeEdges(Stereo &sig, double inSec, double outSec);

// gentle saturation, close to tanh but much cheaper
inline double softClip(double x)
{
    if (x > 3.0) return 1.0;
    if (x < -3.0) return -1.0;
    const double x2 = x * x;
    return x * (27.0 + x2) / (27.0 + 9.0 * x2);
}

} // namespace synth
