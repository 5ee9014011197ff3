// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/dsp.h"

#include <algorithm>
#include <deque>

namespace synth {

// Grows this signal to at + src.size() before adding, so a source that runs past the end extends
// it instead of being cut off. Samples are added, not replaced, and the result is rounded to float
// per sample.
void Stereo::mix(const Stereo &src, size_t at, double gain)
{
    if (at + src.size() > size()) resize(at + src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        l[at + i] += float(src.l[i] * gain);
        r[at + i] += float(src.r[i] * gain);
    }
}

// Constant-power pan: the angle goes from 0 at pan -1 to π/2 at pan +1. At pan 0 it is π/4, both
// gains are 0.707 × gain, and the squared gains add up to gain². Pan values outside [-1, 1] are
// clamped.
void Stereo::mixMono(const std::vector<float> &src, size_t at, double gain, double pan)
{
    if (at + src.size() > size()) resize(at + src.size());
    const double a = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
    const double gl = std::cos(a) * gain, gr = std::sin(a) * gain;
    for (size_t i = 0; i < src.size(); ++i) {
        l[at + i] += float(src[i] * gl);
        r[at + i] += float(src[i] * gr);
    }
}

// Largest absolute sample over both channels; 0 for an empty signal.
double Stereo::peak() const
{
    double p = 0;
    for (size_t i = 0; i < size(); ++i) p = std::max({p, double(std::fabs(l[i])), double(std::fabs(r[i]))});
    return p;
}

void Stereo::scale(double k)
{
    for (size_t i = 0; i < size(); ++i) {
        l[i] = float(l[i] * k);
        r[i] = float(r[i] * k);
    }
}

namespace {
// Smooths the jump of a waveform at phase 0/1. `dt` is the phase step per sample. Just after the
// wrap (t < dt) it returns 2u - u² - 1 with u = t/dt, going from -1 to 0. Just before the wrap it
// returns u² + 2u + 1 with u = (t-1)/dt in (-1, 0), going from 0 to 1. Everywhere else it returns
// 0.
double polyBlep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
} // namespace

double Osc::next(double hz)
{
    // The phase step is capped at 0.45 per sample, so a single subtraction of 1 keeps the phase in
    // [0, 1). A negative frequency gives a step of 0 and freezes the phase. Example: 441 Hz gives
    // dt = 0.01.
    const double dt = std::clamp(hz / kRate, 0.0, 0.45);
    double v = 0;
    switch (shape_) {
    case Sine:
        v = std::sin(kTwoPi * phase_);
        break;
    case Saw:
        v = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
        break;
    case Square:
    case Pulse: {
        // A pulse has a rising edge at phase 0 and a falling edge at phase w. t2 shifts the phase
        // so that the falling edge lands on the wrap point; for w = 0.5 and phase 0.5, t2 becomes
        // 1.0 and wraps to 0. The edge can then be corrected with the same blep, subtracted
        // because it falls.
        const double w = shape_ == Square ? 0.5 : std::clamp(pw_, 0.05, 0.95);
        v = phase_ < w ? 1.0 : -1.0;
        v += polyBlep(phase_, dt);
        double t2 = phase_ + 1.0 - w;
        if (t2 >= 1.0) t2 -= 1.0;
        v -= polyBlep(t2, dt);
        break;
    }
    case Triangle:
        v = 4.0 * std::fabs(phase_ - 0.5) - 1.0;
        break;
    }
    // The sample is taken from the phase before it advances, so the first call returns the value
    // at the starting phase.
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return v;
}

// The attack rises linearly over at least 2 ms. The decay then falls exponentially toward `s` with
// time constant d/5, so after `d` seconds only e^-5 (about 0.7 %) of the excess is left. After
// `gate`, the level reached so far falls quadratically to 0 over at least 4 ms. Example: s 0.8,
// gate 1, r 0.1 gives 0.8 × 0.5² = 0.2 at t = 1.05.
double Adsr::at(double t, double gate) const
{
    if (t < 0) return 0;
    const double att = std::max(a, 0.002);
    auto held = [&](double u) {
        if (u < att) return u / att;
        return s + (1.0 - s) * std::exp(-(u - att) * 5.0 / std::max(d, 1e-4));
    };
    if (t < gate) return held(t);
    const double rel = std::max(r, 0.004);
    const double x = (t - gate) / rel;
    if (x >= 1.0) return 0;
    return held(gate) * (1.0 - x) * (1.0 - x);
}

void Svf::set(double hz, double q)
{
    // The cutoff is clamped below 0.45 × the rate so tan stays finite. g is the prewarped
    // integrator gain and k = 1/q is the damping; q is floored at 0.1, so k is at most 10.
    // Example: hz = rate/4 and q = 1 give g = 1, k = 1 and a1 = a2 = a3 = 1/3.
    hz = std::clamp(hz, 10.0, kRate * 0.45);
    g_ = std::tan(kPi * hz / kRate);
    k_ = 1.0 / std::max(q, 0.1);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

// The two integrator states are kept when set() changes the coefficients, so cutoff sweeps do not
// click. Band- and high-pass are only updated here, so bp() and hp() must be read after process().
double Svf::process(double x)
{
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    bp_ = v1;
    hp_ = x - k_ * v1 - v2;
    return v2;
}

// Three leaky integrators with different decays, plus the raw white sample, summed and scaled by
// 0.25. Each call draws one white sample from the generator.
double Noise::pink()
{
    const double w = white();
    b0_ = 0.99765 * b0_ + w * 0.0990460;
    b1_ = 0.96300 * b1_ + w * 0.2965164;
    b2_ = 0.57000 * b2_ + w * 1.0526913;
    return (b0_ + b1_ + b2_ + w * 0.1848) * 0.25;
}

// Feedback is 0.7 + 0.28 × roomSize, so room 0.5 gives 0.84 and room 1 gives 0.98; damping is
// scaled to at most 0.4 for damping 1. The right-hand buffers are 23 samples longer than the left
// ones so the two sides decorrelate.
Reverb::Reverb(double roomSize, double damping, double width)
    : feedback_(roomSize * 0.28 + 0.7), damp_(damping * 0.4), width_(width)
{
    static const int combs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int aps[4] = {556, 441, 341, 225};
    const int spread = 23;
    for (int i = 0; i < 8; ++i) {
        combL_[i].buf.assign(size_t(combs[i]), 0.0);
        combR_[i].buf.assign(size_t(combs[i] + spread), 0.0);
    }
    for (int i = 0; i < 4; ++i) {
        apL_[i].buf.assign(size_t(aps[i]), 0.0);
        apR_[i].buf.assign(size_t(aps[i] + spread), 0.0);
    }
}

// `out` is rebuilt at the input's length, so any tail past the input is dropped and callers must
// pad the input with silence. The comb and all-pass states persist between calls.
void Reverb::process(const Stereo &in, Stereo &out)
{
    out = Stereo(in.size());
    // Width 1 gives wet1 = 1 and wet2 = 0, keeping the sides apart; width 0 gives 0.5 and 0.5, a
    // mono wet signal.
    const double wet1 = width_ / 2 + 0.5, wet2 = (1 - width_) / 2;
    // Reads the delayed sample, low-passes it into `store` by `damp_`, and writes the input plus
    // the damped feedback back in.
    auto comb = [&](Comb &c, double x) {
        const double y = c.buf[c.pos];
        c.store = y * (1 - damp_) + c.store * damp_;
        c.buf[c.pos] = x + c.store * feedback_;
        if (++c.pos == c.buf.size()) c.pos = 0;
        return y;
    };
    auto allpass = [](Allpass &a, double x) {
        const double b = a.buf[a.pos];
        const double y = -x + b;
        a.buf[a.pos] = x + b * 0.5;
        if (++a.pos == a.buf.size()) a.pos = 0;
        return y;
    };
    for (size_t n = 0; n < in.size(); ++n) {
        // The reverb is fed a mono sum scaled down to 0.015, to leave headroom for the eight
        // summed combs.
        const double x = (double(in.l[n]) + double(in.r[n])) * 0.015;
        double yl = 0, yr = 0;
        for (int i = 0; i < 8; ++i) {
            yl += comb(combL_[i], x);
            yr += comb(combR_[i], x);
        }
        for (int i = 0; i < 4; ++i) {
            yl = allpass(apL_[i], yl);
            yr = allpass(apR_[i], yr);
        }
        out.l[n] = float(yl * wet1 + yr * wet2);
        out.r[n] = float(yr * wet1 + yl * wet2);
    }
}

// The input is summed to mono and fed only into the left line. The left line also takes the
// filtered right output, and the right line takes only the filtered left output. Echoes therefore
// alternate: left after d samples, right after 2d, left after 3d, each one darker by another
// low-pass pass. The wet output has the input's length; no tail is added.
Stereo pingPongDelay(const Stereo &in, double seconds, double feedback, double tone)
{
    const size_t d = std::max<size_t>(1, secToSamples(seconds));
    const size_t n = in.size();
    Stereo out(n);
    std::vector<double> bl(d, 0.0), br(d, 0.0);
    OnePole fl, fr;
    fl.setLowpass(tone);
    fr.setLowpass(tone);
    size_t pos = 0;
    for (size_t i = 0; i < n; ++i) {
        const double wl = bl[pos], wr = br[pos];
        const double x = (double(in.l[i]) + double(in.r[i])) * 0.5;
        bl[pos] = x + fl.lp(wr) * feedback;
        br[pos] = fr.lp(wl) * feedback;
        out.l[i] = float(wl);
        out.r[i] = float(wr);
        if (++pos == d) pos = 0;
    }
    return out;
}

// For each sample, works out the gain that keeps it at the ceiling, for example 0.5 for a peak of
// 2 with ceiling 1. The gain is then spread ahead of each peak and released slowly. An empty
// signal returns at once.
void limit(Stereo &sig, double ceiling, double lookaheadSec, double releaseSec)
{
    const size_t n = sig.size();
    if (n == 0) return;
    const size_t look = std::max<size_t>(1, secToSamples(lookaheadSec));
    std::vector<double> need(n);
    for (size_t i = 0; i < n; ++i) {
        const double p = std::max(std::fabs(double(sig.l[i])), std::fabs(double(sig.r[i])));
        need[i] = p > ceiling ? ceiling / p : 1.0;
    }
    // smallest gain needed anywhere in the next `look` samples (monotonic deque)
    std::vector<double> ahead(n);
    std::deque<size_t> q;
    // Walks backward with a deque whose front holds the smallest `need` in [i, i + look). Larger
    // values behind a new entry are popped, and indices outside the window are dropped from the
    // front. Each index enters and leaves once, so the pass takes linear time.
    for (size_t i = n; i-- > 0;) {
        while (!q.empty() && need[q.back()] >= need[i]) q.pop_back();
        q.push_back(i);
        while (q.front() >= i + look) q.pop_front();
        ahead[i] = need[q.front()];
    }
    // average over the last `look` samples: the gain glides down before each peak
    std::vector<double> gain(n);
    double acc = 0;
    // The running sum holds at most `look` values; near the start it divides by i + 1 instead.
    // Taking the minimum with ahead[i] keeps the averaged gain from exceeding what this sample
    // needs.
    for (size_t i = 0; i < n; ++i) {
        acc += ahead[i];
        if (i >= look) acc -= ahead[i - look];
        gain[i] = acc / double(std::min(i + 1, look)) ;
        gain[i] = std::min(gain[i], ahead[i]);
    }
    // slow release
    const double rel = 1.0 / std::max(1.0, releaseSec * kRate);
    // g drops to gain[i] at once but rises back toward 1 by 4 × rel of the gap per sample. With
    // 0.12 s that is about 1/1323 per sample, roughly a 30 ms time constant. g never exceeds
    // gain[i], so the ceiling holds.
    double g = 1.0;
    for (size_t i = 0; i < n; ++i) {
        g = std::min(gain[i], g + (1.0 - g) * rel * 4.0);
        sig.l[i] = float(sig.l[i] * g);
        sig.r[i] = float(sig.r[i] * g);
    }
}

void fadeEdges(Stereo &sig, double inSec, double outSec)
{
    const size_t n = sig.size();
    // Fade lengths are clamped to the signal length, so a length of 0 skips its loop and avoids a
    // division by zero. On a very short signal the two fades can overlap, and both apply.
    const size_t fi = std::min(n, secToSamples(inSec)), fo = std::min(n, secToSamples(outSec));
    for (size_t i = 0; i < fi; ++i) {
        const double k = 0.5 - 0.5 * std::cos(kPi * double(i) / double(fi));
        sig.l[i] = float(sig.l[i] * k);
        sig.r[i] = float(sig.r[i] * k);
    }
    for (size_t i = 0; i < fo; ++i) {
        const double k = 0.5 - 0.5 * std::cos(kPi * double(i) / double(fo));
        sig.l[n - 1 - i] = float(sig.l[n - 1 - i] * k);
        sig.r[n - 1 - i] = float(sig.r[n - 1 - i] * k);
    }
}

} // namespace synth
