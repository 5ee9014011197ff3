// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/instruments.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

namespace synth {

// Sets the envelope and, for some timbres, the vibrato and glide; brightness and detune keep the
// Voice defaults of 1. The four numbers go to Adsr in the order listed. Every percussion timbre
// falls to the default case, but renderRaw sends those to drum(), which never reads env, so that
// envelope does not shape any drum sound.
Voice makeVoice(Timbre t)
{
    Voice v;
    v.timbre = t;
    switch (t) {
    case Timbre::Pad: v.env = {0.6, 1.0, 0.9, 1.2}; break;
    case Timbre::Strings: v.env = {0.22, 0.5, 0.9, 0.45}; v.vibrato = 0.12; break;
    case Timbre::Brass: v.env = {0.05, 0.35, 0.8, 0.25}; v.vibrato = 0.06; v.glide = 0.04; break;
    case Timbre::Lead: v.env = {0.012, 0.25, 0.8, 0.18}; v.vibrato = 0.16; break;
    case Timbre::Pluck: v.env = {0.002, 0.28, 0.25, 0.15}; break;
    case Timbre::Bell: v.env = {0.002, 1.6, 0.0, 1.0}; break;
    case Timbre::EPiano: v.env = {0.003, 2.0, 0.35, 0.35}; break;
    case Timbre::Bass: v.env = {0.004, 0.25, 0.7, 0.07}; break;
    case Timbre::SubBass: v.env = {0.01, 0.3, 0.9, 0.1}; break;
    case Timbre::Choir: v.env = {0.45, 0.8, 0.9, 0.9}; v.vibrato = 0.1; break;
    case Timbre::Flute: v.env = {0.06, 0.3, 0.85, 0.2}; v.vibrato = 0.14; break;
    default: v.env = {0.001, 0.2, 0.0, 0.05}; break;
    }
    return v;
}

namespace {

// Holds one note's output buffer, sized from a length in seconds. n is filled from out.size(),
// which works only because out is declared before n and so is built first. put narrows both
// channels to float.
struct Render {
    Stereo out;
    size_t n;
    explicit Render(double seconds) : out(secToSamples(seconds)), n(out.size()) {}
    void put(size_t i, double l, double r)
    {
        out.l[i] = float(l);
        out.r[i] = float(r);
    }
};

// Slowly changing values (envelopes, pitch) are computed every 16 samples and
// interpolated in between; the audio stays smooth and rendering is much faster.
template <class F>
std::vector<double> controlCurve(size_t n, F f)
{
    // f is sampled at block edges 0, 16/kRate, 32/kRate and so on, about n/16 + 1 calls instead of
    // n.
    constexpr size_t kStep = 16;
    std::vector<double> out(n);
    double prev = f(0.0);
    for (size_t i = 0; i < n; i += kStep) {
        const size_t j = std::min(n, i + kStep);
        const double next = f(double(j) / kRate);
        // Inside a block the value moves linearly from f at its start toward f at its end. For
        // example, k = i + 8 gets the midpoint. The last, shorter block still divides by kStep, so
        // with n = 40 the samples 32 to 39 cover only 8/16 of the way to f(40/kRate).
        for (size_t k = i; k < j; ++k) out[k] = prev + (next - prev) * double(k - i) / double(kStep);
        prev = next;
    }
    return out;
}

// pitch in Hz at time t, with scoop and delayed vibrato
double pitchAt(const Voice &v, double midi, double t)
{
    double m = midi;
    // The scoop starts 0.6 semitone flat and reaches the written pitch linearly at t = glide. With
    // Brass's glide of 0.04 s, a note at t = 0.02 s is 0.3 semitone flat.
    if (v.glide > 0 && t < v.glide) m -= 0.6 * (1.0 - t / v.glide);
    if (v.vibrato > 0) {
        // Vibrato is silent for the first 0.25 s and reaches full depth at 0.65 s. For example, at
        // t = 0.45 s fadeIn is 0.5, so the 5.3 Hz wobble swings ±half of v.vibrato semitones.
        const double fadeIn = std::clamp((t - 0.25) / 0.4, 0.0, 1.0);
        m += v.vibrato * fadeIn * std::sin(kTwoPi * 5.3 * t);
    }
    return midiToHz(m);
}

// Stacks `voices` saw oscillators, each with a seeded random start phase and a symmetric detune
// and pan. The sum goes through one Svf per channel, whose cutoff is recomputed every 16 samples
// from the key, velocity, brightness, an onset boost and an optional slow drift. The envelope
// amplitude is applied after the filter.
Stereo unisonSaws(const Voice &v, double midi, double gate, double vel, uint64_t seed, int voices, double cents,
                  double cutoffBase, double cutoffKey, double q, double envAmount, double envTime, bool drift)
{
    // The buffer is the envelope's length for this gate plus 10 ms, so the release tail fits.
    Render r(v.env.length(gate) + 0.01);
    Rng rng(seed);
    std::vector<Osc> osc;
    std::vector<double> det, pan;
    for (int i = 0; i < voices; ++i) {
        osc.emplace_back(Osc::Saw, rng.uni());
        // Spread runs evenly from -1 to 1. With 5 voices it is -1, -0.5, 0, 0.5, 1. A single voice
        // gets 0, which also avoids dividing by voices - 1 = 0.
        const double spread = voices > 1 ? (double(i) / (voices - 1) * 2.0 - 1.0) : 0.0;
        // Detune is in semitones: spread times cents / 100, scaled by the voice's detune. For
        // Pad's 14 cents the outer saws sit ±0.14 semitone from the note.
        det.push_back(spread * cents * v.detune / 100.0);
        pan.push_back(spread * 0.8);
    }
    Svf fl, fr;
    const double f0 = midiToHz(midi);
    // This is drawn after all the oscillator phases, so it depends on both the seed and the voice
    // count.
    const double lfoPhase = rng.uni() * kTwoPi;
    std::vector<double> ratio, gl, gr;
    for (int k = 0; k < voices; ++k) {
        ratio.push_back(std::pow(2.0, det[size_t(k)] / 12.0));
        // Constant-power panning: spread times 0.8 maps to an angle between 0.1π/2 and 0.9π/2. The
        // centre voice gets π/4, so gl = gr ≈ 0.707.
        const double a = (pan[size_t(k)] + 1.0) * kPi / 4.0;
        gl.push_back(std::cos(a));
        gr.push_back(std::sin(a));
    }
    const std::vector<double> amp = controlCurve(r.n, [&](double t) { return v.env.at(t, gate) * vel; });
    const std::vector<double> hz = controlCurve(r.n, [&](double t) { return pitchAt(v, midi, t); });
    // The sum of uncorrelated voices grows in RMS with the square root of their count, so dividing
    // by it keeps 3, 4 and 5 voices near one level.
    const double norm = 1.0 / std::sqrt(double(voices));
    for (size_t i = 0; i < r.n; ++i) {
        // This fires on the same 16-sample grid that controlCurve uses.
        if ((i & 15) == 0) {
            const double t = double(i) / kRate;
            // Velocity 0 opens the filter to 0.55 of the keyed cutoff and velocity 1 to all of it.
            // For Strings the keyed cutoff is 900 Hz + 2.5 × f0.
            double cut = (cutoffBase + cutoffKey * f0) * v.brightness * (0.55 + 0.45 * vel);
            // At t = 0 the cutoff is multiplied by 1 + envAmount, and this falls back toward 1×
            // with time constant envTime. Brass opens at 2.6× and settles after a few tenths of a
            // second.
            cut *= 1.0 + envAmount * std::exp(-t / envTime);
            if (drift) cut *= 1.0 + 0.18 * std::sin(0.9 * t + lfoPhase);
            fl.set(cut, q);
            // The right filter sits 3% higher, so the two channels differ slightly.
            fr.set(cut * 1.03, q);
        }
        double l = 0, rr = 0;
        for (int k = 0; k < voices; ++k) {
            const double s = osc[size_t(k)].next(hz[i] * ratio[size_t(k)]);
            l += s * gl[size_t(k)];
            rr += s * gr[size_t(k)];
        }
        r.put(i, fl.process(l * norm) * amp[i], fr.process(rr * norm) * amp[i]);
    }
    return r.out;
}

// Phase-modulation note: a carrier at f is bent by two sine modulators at f × ratio and f ×
// ratio2. The first index scales with velocity from 0.3 to 1.0 of `index` and decays with
// indexDecay toward a floor of 8% of index. The second decays to zero with decay2. An ampDecay of
// 0 or less disables the extra amplitude decay. Both channels get the same signal.
Stereo fmNote(const Voice &v, double midi, double gate, double vel, double ratio, double index, double indexDecay,
              double ratio2, double index2, double decay2, double ampDecay)
{
    Render r(v.env.length(gate) + 0.01);
    const double f = midiToHz(midi);
    double pc = 0, pm = 0, pm2 = 0;
    const std::vector<double> env = controlCurve(
        r.n, [&](double t) { return v.env.at(t, gate) * (ampDecay > 0 ? std::exp(-t / ampDecay) : 1.0) * vel; });
    const std::vector<double> idx = controlCurve(
        r.n, [&](double t) { return index * (0.3 + 0.7 * vel) * std::exp(-t / indexDecay) + index * 0.08; });
    const std::vector<double> idx2 = controlCurve(r.n, [&](double t) { return index2 * std::exp(-t / decay2); });
    for (size_t i = 0; i < r.n; ++i) {
        // The modulation is in radians and is added straight to the carrier's phase.
        const double m = std::sin(kTwoPi * pm) * idx[i] + std::sin(kTwoPi * pm2) * idx2[i];
        const double s = std::sin(kTwoPi * pc + m);
        pc += f / kRate;
        pm += f * ratio / kRate;
        pm2 += f * ratio2 / kRate;
        // All phases are kept as cycles in [0, 1), so the sine arguments stay small and precise
        // however long the note runs.
        pc -= std::floor(pc);
        pm -= std::floor(pm);
        pm2 -= std::floor(pm2);
        const double y = s * env[i];
        r.put(i, y, y);
    }
    return r.out;
}

// six square waves at inharmonic ratios: the metal of cymbals and hats
struct Metal {
    // The start phases are fixed and not seeded, so every Metal with the same base produces the
    // same waveform.
    std::array<Osc, 6> osc{Osc(Osc::Square, 0.1), Osc(Osc::Square, 0.7), Osc(Osc::Square, 0.3),
                           Osc(Osc::Square, 0.9), Osc(Osc::Square, 0.5), Osc(Osc::Square, 0.2)};
    double base;
    explicit Metal(double b) : base(b) {}
    // Each call advances all six squares one sample. With Metal(41) they run from 82 Hz to about
    // 336.6 Hz. The sum is divided by 6.
    double next()
    {
        static const double ratios[6] = {2.0, 3.0, 4.16, 5.43, 6.79, 8.21};
        double s = 0;
        for (int i = 0; i < 6; ++i) s += osc[size_t(i)].next(base * ratios[i]);
        return s / 6.0;
    }
};

// Renders one drum hit at a fixed length set by each case. Most cases fade the last few tens of
// milliseconds to zero through fadeEnd so the buffer does not end on a jump. The note's frequency
// f is used only by Tom and Timpani. A timbre with no case gets an empty Stereo.
Stereo drum(Timbre t, double midi, double vel, uint64_t seed)
{
    Noise noise(seed);
    const double f = midiToHz(midi);
    auto mono = [](Render &r, size_t i, double y) { r.put(i, y, y); };
    switch (t) {
    case Timbre::Kick: {
        Render r(0.55);
        double ph = 0;
        Svf click;
        click.set(3000, 0.7);
        for (size_t i = 0; i < r.n; ++i) {
            const double tt = double(i) / kRate;
            // The pitch sweeps from 156 Hz at the onset toward 46 Hz. At 35 ms it is about 86.5
            // Hz.
            const double hz = 46.0 + 110.0 * std::exp(-tt / 0.035);
            ph += hz / kRate;
            const double body = std::sin(kTwoPi * ph) * std::exp(-tt / 0.28);
            const double tick = click.process(noise.white()) * std::exp(-tt / 0.004) * 0.5;
            // fadeEnd stays at 1 until the last 50 ms, then falls linearly to 0. At 0.53 s it is
            // 0.4.
            const double fadeEnd = std::min(1.0, (0.55 - tt) / 0.05);
            mono(r, i, softClip((body * 1.3 + tick) * vel) * fadeEnd);
        }
        return r.out;
    }
    case Timbre::Snare: {
        Render r(0.4);
        double p1 = 0, p2 = 0;
        Svf hp;
        hp.set(1800, 0.6);
        for (size_t i = 0; i < r.n; ++i) {
            const double tt = double(i) / kRate;
            p1 += 185.0 / kRate;
            p2 += 330.0 / kRate;
            const double tone = (std::sin(kTwoPi * p1) + 0.6 * std::sin(kTwoPi * p2)) * std::exp(-tt / 0.045);
            // The filter is fed here, and the highpass output used in the next line is read back
            // with hp().
            hp.process(noise.white());
            const double rattle = hp.hp() * std::exp(-tt / 0.11);
            const double fadeEnd = std::min(1.0, (0.4 - tt) / 0.05);
            mono(r, i, (tone * 0.55 + rattle * 0.9) * vel * fadeEnd);
        }
        return r.out;
    }
    case Timbre::HatClosed:
    case Timbre::HatOpen: {
        const bool open = t == Timbre::HatOpen;
        Render r(open ? 0.6 : 0.12);
        Metal metal(41.0);
        Svf bp;
        bp.set(9500, 1.2);
        // Open and closed hats share the sound and differ only in length and decay: 0.6 s with τ
        // 180 ms against 0.12 s with τ 25 ms.
        const double tau = open ? 0.18 : 0.025;
        for (size_t i = 0; i < r.n; ++i) {
            const double tt = double(i) / kRate;
            bp.process(metal.next() * 0.7 + noise.white() * 0.5);
            // The fade is taken from the buffer's actual length because the open and closed
            // lengths differ.
            const double fadeEnd = std::min(1.0, (double(r.n) / kRate - tt) / 0.02);
            mono(r, i, bp.hp() * std::exp(-tt / tau) * vel * 0.9 * fadeEnd);
        }
        return r.out;
    }
    case Timbre::Clap: {
        Render r(0.35);
        Svf bp;
        bp.set(1300, 1.5);
        for (size_t i = 0; i < r.n; ++i) {
            const double tt = double(i) / kRate;
            double env = std::exp(-tt / 0.11);
            // Three 11 ms bursts start at 0, 11 and 22 ms. Each restarts at 1 and decays with τ 4
            // ms, and env takes the larger of the burst and the 110 ms tail, giving the clap's
            // triple attack.
            for (int k = 0; k < 3; ++k) {
                const double s = tt - k * 0.011;
                if (s >= 0 && s < 0.011) env = std::max(env, std::exp(-s / 0.004));
            }
            bp.process(noise.white());
            const double fadeEnd = std::min(1.0, (0.35 - tt) / 0.05);
            mono(r, i, bp.bp() * env * vel * 2.2 * fadeEnd);
        }
        return r.out;
    }
    case Timbre::Crash:
    case Timbre::Ride: {
        const bool crash = t == Timbre::Crash;
        const double len = crash ? 2.6 : 1.2;
        Render r(len);
        Metal metal(crash ? 57.0 : 71.0);
        Svf hp, hp2;
        hp.set(crash ? 4200 : 6500, 0.8);
        hp2.set(crash ? 4400 : 6600, 0.8);
        // A second noise source, seeded one higher, feeds the right channel so the cymbal is wide
        // rather than mono.
        Noise n2(seed + 1);
        const double tau = crash ? 0.9 : 0.45;
        for (size_t i = 0; i < r.n; ++i) {
            const double tt = double(i) / kRate;
            const double m = metal.next();
            hp.process(m * 0.5 + noise.white() * 0.6);
            hp2.process(m * 0.5 + n2.white() * 0.6);
            // The ride adds a 20 ms transient worth 0.3 on top of 0.7 of the slower decay. Both
            // envelopes start at 1.0 total.
            const double env = (crash ? std::exp(-tt / tau) : std::exp(-tt / tau) * 0.7 + 0.3 * std::exp(-tt / 0.02));
            const double fadeEnd = std::min(1.0, (len - tt) / 0.3);
            r.put(i, hp.hp() * env * vel * 0.8 * fadeEnd, hp2.hp() * env * vel * 0.8 * fadeEnd);
        }
        return r.out;
    }
    case Timbre::Tom:
    case Timbre::Timpani:
    case Timbre::Taiko: {
        const bool timp = t == Timbre::Timpani, taiko = t == Timbre::Taiko;
        const double len = timp ? 2.2 : (taiko ? 1.0 : 0.7);
        Render r(len);
        // Taiko is always 62 Hz; Tom and Timpani follow the note.
        const double base = taiko ? 62.0 : f;
        double p1 = 0, p2 = 0, p3 = 0;
        Svf lp;
        lp.set(taiko ? 400 : 1200, 0.7);
        for (size_t i = 0; i < r.n; ++i) {
            const double tt = double(i) / kRate;
            // The pitch starts sharp and settles. Timpani starts 4% high; Tom and Taiko start 70%
            // high, so a 100 Hz tom begins near 170 Hz.
            const double bend = timp ? 1.0 + 0.04 * std::exp(-tt / 0.08) : 1.0 + 0.7 * std::exp(-tt / 0.05);
            p1 += base * bend / kRate;
            p2 += base * 1.51 * bend / kRate;
            p3 += base * 1.99 * bend / kRate;
            const double tau = timp ? 0.8 : (taiko ? 0.38 : 0.22);
            double body = std::sin(kTwoPi * p1) * std::exp(-tt / tau);
            // Only Timpani adds the partials at 1.51× and 1.99×, and they decay faster than the
            // fundamental.
            if (timp) body += (0.5 * std::sin(kTwoPi * p2) + 0.3 * std::sin(kTwoPi * p3)) * std::exp(-tt / (tau * 0.6));
            const double skin = lp.process(noise.white()) * std::exp(-tt / (taiko ? 0.06 : 0.02)) * (taiko ? 1.2 : 0.6);
            const double fadeEnd = std::min(1.0, (len - tt) / 0.1);
            mono(r, i, softClip((body + skin) * vel * 1.1) * fadeEnd);
        }
        return r.out;
    }
    case Timbre::Shaker: {
        Render r(0.12);
        Svf bp;
        bp.set(6500, 1.0);
        for (size_t i = 0; i < r.n; ++i) {
            const double tt = double(i) / kRate;
            const double env = std::min(1.0, tt / 0.012) * std::exp(-tt / 0.035);
            bp.process(noise.white());
            mono(r, i, bp.bp() * env * vel * 1.2);
        }
        return r.out;
    }
    case Timbre::Rim: {
        Render r(0.08);
        Svf bp;
        bp.set(2200, 3.0);
        double ph = 0;
        for (size_t i = 0; i < r.n; ++i) {
            const double tt = double(i) / kRate;
            ph += 820.0 / kRate;
            bp.process(noise.white());
            const double y = (std::sin(kTwoPi * ph) * 0.6 + bp.bp() * 1.5) * std::exp(-tt / 0.012);
            mono(r, i, y * vel);
        }
        return r.out;
    }
    default:
        return Stereo();
    }
}

} // namespace

namespace {
// Brings every timbre to a common level: the melodic ones to about -12 dB RMS for a
// held note at velocity 0.8, the drums to a peak of about -3 dB at full velocity.
// Track gains then say only how loud a part should be in the mix.
double timbreGain(Timbre t)
{
    switch (t) {
    case Timbre::Pad: return 1.26;
    case Timbre::Strings: return 0.98;
    case Timbre::Brass: return 0.86;
    case Timbre::Lead: return 0.61;
    case Timbre::Pluck: return 1.35;
    case Timbre::Bell: return 1.2;
    case Timbre::EPiano: return 0.97;
    case Timbre::Bass: return 1.26;
    case Timbre::SubBass: return 0.52;
    case Timbre::Choir: return 0.33;
    case Timbre::Flute: return 0.65;
    case Timbre::Kick: return 1.0;
    case Timbre::Snare: return 0.49;
    case Timbre::HatClosed: return 1.74;
    case Timbre::HatOpen: return 1.32;
    case Timbre::Clap: return 0.61;
    case Timbre::Crash: return 1.29;
    case Timbre::Ride: return 1.64;
    case Timbre::Tom: return 1.06;
    case Timbre::Timpani: return 0.91;
    case Timbre::Taiko: return 1.0;
    case Timbre::Shaker: return 1.33;
    case Timbre::Rim: return 0.52;
    }
    return 1.0;
}

// Declared here because renderNote, which sits outside the anonymous namespace, calls it before
// its definition.
Stereo renderRaw(const Voice &v, double midi, double gate, double vel, uint64_t seed);
} // namespace

Stereo renderNote(const Voice &v, double midi, double gate, double vel, uint64_t seed)
{
    // Velocity may exceed 1, up to 1.5, because the note helpers emit values up to 1.3. The timbre
    // gain comes after rendering, so the drum cache stores sounds without it.
    Stereo out = renderRaw(v, midi, gate, std::clamp(vel, 0.0, 1.5), seed);
    out.scale(timbreGain(v.timbre));
    return out;
}

namespace {
Stereo renderRaw(const Voice &v, double midi, double gate, double vel, uint64_t seed)
{
    switch (v.timbre) {
    case Timbre::Pad:
        // The arguments after seed are: voice count, cents, cutoff base, cutoff per Hz of key, q,
        // onset boost, boost time, drift. Pad uses 5 voices 14 cents apart, with no onset boost
        // and with drift.
        return unisonSaws(v, midi, gate, vel, seed, 5, 14, 500, 1.2, 0.7, 0.0, 1.0, true);
    case Timbre::Strings:
        return unisonSaws(v, midi, gate, vel, seed, 3, 9, 900, 2.5, 0.6, 0.3, 0.4, false);
    case Timbre::Brass: {
        Stereo s = unisonSaws(v, midi, gate, vel, seed, 3, 6, 200, 2.2, 1.1, 1.6, 0.12, false);
        for (size_t i = 0; i < s.size(); ++i) {
            // Brass is driven 1.6× into softClip for saturation, then divided by 1.3 to bring the
            // level back.
            s.l[i] = float(softClip(s.l[i] * 1.6) / 1.3);
            s.r[i] = float(softClip(s.r[i] * 1.6) / 1.3);
        }
        return s;
    }
    case Timbre::Lead: {
        Render r(v.env.length(gate) + 0.01);
        Osc a(Osc::Pulse, 0.0), b(Osc::Saw, 0.37);
        Svf f;
        const double f0 = midiToHz(midi);
        const std::vector<double> amp = controlCurve(r.n, [&](double t) { return v.env.at(t, gate) * vel; });
        const std::vector<double> pitch = controlCurve(r.n, [&](double t) { return pitchAt(v, midi, t); });
        for (size_t i = 0; i < r.n; ++i) {
            const double t = double(i) / kRate;
            if ((i & 15) == 0) {
                // The cutoff is 7× the fundamental times brightness, 2.5× that at the onset, and
                // capped at 12 kHz. A 440 Hz note opens at 7700 Hz and settles at 3080 Hz. The
                // pulse width sweeps between 0.22 and 0.42 at 0.7 Hz.
                f.set(std::min(12000.0, f0 * 7.0 * v.brightness * (1.0 + 1.5 * std::exp(-t / 0.08))), 1.0);
                a.setPulseWidth(0.32 + 0.1 * std::sin(kTwoPi * 0.7 * t));
            }
            const double hz = pitch[i];
            // The saw runs 0.3% above the pulse, so the two beat slowly against each other.
            const double y = f.process(a.next(hz) * 0.6 + b.next(hz * 1.003) * 0.4) * amp[i];
            r.put(i, y, y);
        }
        return r.out;
    }
    case Timbre::Pluck: {
        Render r(v.env.length(gate) + 0.01);
        Osc a(Osc::Saw, 0.0), b(Osc::Square, 0.5);
        Svf f;
        const double f0 = midiToHz(midi);
        const std::vector<double> amp = controlCurve(r.n, [&](double t) { return v.env.at(t, gate) * vel; });
        for (size_t i = 0; i < r.n; ++i) {
            const double t = double(i) / kRate;
            // The cutoff is updated every 8 samples instead of 16 because this sweep decays in
            // about 90 ms. At brightness and velocity 1 it starts at 15.5 × f0 and settles at 1.5
            // × f0. Pluck uses the fixed f0, so vibrato and glide do not apply.
            if ((i & 7) == 0) f.set(f0 * (1.5 + 14.0 * v.brightness * vel * std::exp(-t / 0.09)), 1.4);
            const double y = f.process(a.next(f0) * 0.7 + b.next(f0 * 0.5) * 0.3) * amp[i];
            r.put(i, y, y);
        }
        return r.out;
    }
    case Timbre::Bell:
        // The arguments after vel are: ratio, index, indexDecay, ratio2, index2, decay2, ampDecay.
        // Bell's 3.5× first modulator gives inharmonic partials.
        return fmNote(v, midi, gate, vel, 3.5, 2.6, 0.6, 1.0, 0.8, 0.25, 1.4);
    case Timbre::EPiano:
        // EPiano's second modulator at 13× dies within about 20 ms and colours only the attack.
        return fmNote(v, midi, gate, vel, 1.0, 1.6, 0.35, 13.0, 0.6, 0.02, 2.5);
    case Timbre::Bass: {
        Render r(v.env.length(gate) + 0.01);
        Osc a(Osc::Saw, 0.0), sub(Osc::Sine, 0.0);
        Svf f;
        const double f0 = midiToHz(midi);
        const std::vector<double> amp = controlCurve(r.n, [&](double t) { return v.env.at(t, gate) * vel; });
        for (size_t i = 0; i < r.n; ++i) {
            const double t = double(i) / kRate;
            // The filter opens to 9 × f0 at the onset and settles to 2 × f0. The unfiltered sine
            // sub keeps the fundamental steady under the sweep.
            if ((i & 7) == 0) f.set(f0 * (2.0 + 7.0 * v.brightness * vel * std::exp(-t / 0.12)), 1.4);
            const double y = f.process(a.next(f0)) * 0.7 + sub.next(f0) * 0.6;
            const double z = softClip(y * 1.3) * amp[i];
            r.put(i, z, z);
        }
        return r.out;
    }
    case Timbre::SubBass: {
        Render r(v.env.length(gate) + 0.01);
        Osc a(Osc::Sine, 0.0), h(Osc::Sine, 0.25);
        const double f0 = midiToHz(midi);
        const std::vector<double> amp = controlCurve(r.n, [&](double t) { return v.env.at(t, gate) * vel; });
        for (size_t i = 0; i < r.n; ++i) {
            // A second harmonic at a quarter level is added before softClip rounds the sum.
            const double y = softClip((a.next(f0) + 0.25 * h.next(f0 * 2)) * 1.2) * amp[i];
            r.put(i, y, y);
        }
        return r.out;
    }
    case Timbre::Choir: {
        // The four saws are left almost unfiltered at 6000 Hz. The three bandpasses that follow,
        // at 730, 1090 and 2440 Hz, add their weighted outputs into out to form the vowel.
        Stereo raw = unisonSaws(v, midi, gate, vel, seed, 4, 16, 6000, 0.0, 0.5, 0.0, 1.0, false);
        static const double formants[3] = {730, 1090, 2440};
        static const double weights[3] = {1.0, 0.55, 0.3};
        Stereo out(raw.size());
        for (int ch = 0; ch < 2; ++ch) {
            std::vector<float> &src = ch ? raw.r : raw.l;
            std::vector<float> &dst = ch ? out.r : out.l;
            for (int k = 0; k < 3; ++k) {
                Svf f;
                // A new filter is built for each formant and channel, so no state carries over
                // between passes. The right channel's formants sit 2% higher.
                f.set(formants[k] * (ch ? 1.02 : 1.0), 6.0);
                for (size_t i = 0; i < src.size(); ++i) {
                    f.process(src[i]);
                    dst[i] += float(f.bp() * weights[k] * 1.6);
                }
            }
        }
        return out;
    }
    case Timbre::Flute: {
        Render r(v.env.length(gate) + 0.01);
        Osc a(Osc::Sine, 0.0), b(Osc::Triangle, 0.0);
        Noise breath(seed);
        Svf bf;
        const double f0 = midiToHz(midi);
        // The breath noise is bandpassed at twice the fundamental with q 4, so it follows the
        // note.
        bf.set(f0 * 2, 4.0);
        const std::vector<double> amp = controlCurve(r.n, [&](double t) { return v.env.at(t, gate) * vel; });
        const std::vector<double> pitch = controlCurve(r.n, [&](double t) { return pitchAt(v, midi, t); });
        for (size_t i = 0; i < r.n; ++i) {
            const double hz = pitch[i];
            bf.process(breath.white());
            const double y = (a.next(hz) * 0.8 + b.next(hz * 2) * 0.12 + bf.bp() * 0.07) * amp[i];
            r.put(i, y, y);
        }
        return r.out;
    }
    default: {
        // drums are rendered once per sound and pitch (four variants of the noise, so
        // rolls do not sound like a machine gun) and scaled by the velocity
        static std::map<std::tuple<int, long, int>, Stereo> cache;
        // The note's seed only chooses one of four variants, rendered with seeds 9001 to 9004. The
        // static map lives for the whole run, so each combination of timbre, pitch and variant is
        // synthesised once at velocity 1 and then scaled.
        const int variant = int(seed % 4);
        // Pitch is keyed in sixteenths of a semitone: midi 60.02 gives 960.32, which rounds to
        // 960, the same entry as midi 60.
        const auto key = std::make_tuple(int(v.timbre), std::lround(midi * 16), variant);
        auto it = cache.find(key);
        if (it == cache.end()) it = cache.emplace(key, drum(v.timbre, midi, 1.0, 9001 + uint64_t(variant))).first;
        Stereo out = it->second;
        out.scale(vel);
        return out;
    }
    }
}
} // namespace

} // namespace synth
