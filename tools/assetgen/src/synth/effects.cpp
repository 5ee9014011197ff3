// SPDX-License-Identifier: GPL-3.0-or-later
// The sound effects: short, each with a character of its own.
#include "synth/effects.h"

#include "synth/song.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// A mono signal built sample by sample.
struct Mono {
    std::vector<float> s;
    explicit Mono(double seconds) : s(secToSamples(seconds), 0.0f) {}
    size_t size() const { return s.size(); }
    // Converts a sample index to seconds.
    static double t(size_t i) { return double(i) / kRate; }
};

Stereo toStereo(const Mono &m)
{
    Stereo out(m.size());
    for (size_t i = 0; i < m.size(); ++i) out.l[i] = out.r[i] = m.s[i];
    return out;
}

// Level, trim and click guards for an effect.
Stereo finish(Stereo s, double peakDb, double maxSeconds, double fadeOut = 0.02)
{
    // Trims first and then normalises, so the peak that sets the level is one that is kept; for
    // example -6 dB gives gain 0.501/p. A silent signal (p = 0) is left unscaled. The 2 ms fade-in
    // and the fade-out guard both ends against clicks.
    s.resize(std::min(s.size(), secToSamples(maxSeconds)));
    const double p = s.peak();
    if (p > 0) s.scale(dbToGain(peakDb) / p);
    fadeEdges(s, 0.002, fadeOut);
    return s;
}

// a short echo tail so effects sit in a space
Stereo withRoom(const Stereo &dry, double wet, double room = 0.5)
{
    // A fresh reverb for each call, so no state carries from one effect to the next. 0.6 s of
    // silence is appended because Reverb::process writes only as many samples as it is given. The
    // wet signal is added on top of the dry one.
    Reverb rv(room, 0.5, 1.0);
    Stereo padded = dry;
    padded.resize(dry.size() + secToSamples(0.6));
    Stereo w;
    rv.process(padded, w);
    for (size_t i = 0; i < padded.size(); ++i) {
        padded.l[i] += float(w.l[i] * wet);
        padded.r[i] += float(w.r[i] * wet);
    }
    return padded;
}

Stereo click()
{
    Mono m(0.06);
    Noise n(11);
    Svf hp;
    hp.set(4000, 0.7);
    double ph = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        const double t = Mono::t(i);
        // The tone slides from 2400 Hz down to 1600 Hz over the first 10 ms; at 5 ms it is 2000
        // Hz. The phase is accumulated so the slide stays continuous.
        ph += (2400.0 - 800.0 * std::min(1.0, t / 0.01)) / kRate;
        // Called only to advance the filter; the line below reads its high-pass output.
        hp.process(n.white());
        m.s[i] = float(std::sin(kTwoPi * ph) * std::exp(-t / 0.007) + hp.hp() * std::exp(-t / 0.0018) * 0.8);
    }
    return finish(toStereo(m), -7.0, 0.06, 0.01);
}

// three quick blips up (open) or down (close) over a filtered swoosh
Stereo panelSweep(bool up)
{
    const double len = 0.5;
    Mono m(len);
    Noise n(up ? 21 : 22);
    Svf bp;
    const int steps[3] = {0, 7, 12};
    const double base = 660.0;
    Osc sq(Osc::Square, 0.0);
    Svf tone;
    tone.set(2600, 0.8);
    for (size_t i = 0; i < m.size(); ++i) {
        const double t = Mono::t(i);
        const double x = std::min(1.0, t / 0.35);
        // The swoosh's centre frequency moves between 300 Hz and 3600 Hz (a factor of 12) over
        // 0.35 s, rising for open and falling for close. The filter is retuned every 16 samples.
        const double sweep = up ? 300.0 * std::pow(12.0, x) : 3600.0 * std::pow(1.0 / 12.0, x);
        if ((i & 15) == 0) bp.set(sweep, 3.0);
        bp.process(n.white());
        const double swoosh = bp.bp() * std::sin(kPi * std::min(1.0, t / 0.42)) * 0.55;
        // One blip every 70 ms, with k capped at 2 so the last blip rings on with a 90 ms decay.
        // Steps of 0, 7 and 12 semitones on 660 Hz give about 660, 989 and 1320 Hz, in reverse
        // order for close.
        const int k = std::min(2, int(t / 0.07));
        const int step = up ? steps[k] : steps[2 - k];
        const double local = t - k * 0.07;
        const double blipEnv = k < 3 && local < 0.07 ? std::exp(-local / 0.025) * std::min(1.0, local / 0.002) : 0.0;
        const double lastRing = k == 2 ? std::exp(-local / 0.09) : blipEnv;
        const double blip = tone.process(sq.next(base * std::pow(2.0, step / 12.0))) * lastRing * 0.5;
        m.s[i] = float(swoosh + blip);
    }
    return finish(withRoom(toStereo(m), 0.25), -4.0, len + 0.2, 0.06);
}

Stereo ping()
{
    Mono m(1.3);
    double pc = 0, pm = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        const double t = Mono::t(i);
        double y = 0;
        // the ping and two fainter returns, like a sonar
        const double starts[3] = {0.0, 0.21, 0.42};
        const double gains[3] = {1.0, 0.32, 0.12};
        // Each return has a 2 ms attack and a 0.28 s decay and is summed into one amplitude
        // envelope.
        for (int k = 0; k < 3; ++k) {
            const double u = t - starts[k];
            if (u < 0) continue;
            y += gains[k] * std::exp(-u / 0.28) * std::min(1.0, u / 0.002);
        }
        pm += 1320.0 * 2.01 / kRate;
        pc += 1320.0 / kRate;
        // Phase modulation at 2.01 × the carrier, with an index of 0.6 that fades over 0.15 s, so
        // the ping starts metallic and settles to a pure tone.
        const double shimmer = std::sin(kTwoPi * pm) * 0.6 * std::exp(-t / 0.15);
        m.s[i] = float(std::sin(kTwoPi * pc + shimmer) * y);
        // Both phases are wrapped each sample so they stay small and keep their precision.
        pc -= std::floor(pc);
        pm -= std::floor(pm);
    }
    return finish(withRoom(toStereo(m), 0.35, 0.7), -3.0, 1.35, 0.15);
}

Stereo alert()
{
    // two-tone klaxon, three cycles
    const double len = 1.3;
    Mono m(len);
    Osc a(Osc::Square, 0.0), b(Osc::Saw, 0.3);
    Svf lp;
    lp.set(3200, 0.9);
    double pitch = 740.0;
    for (size_t i = 0; i < m.size(); ++i) {
        const double t = Mono::t(i);
        const int half = int(t / 0.2);
        // The target switches between 740 and 554 Hz every 0.2 s.
        const double target = (half % 2 == 0) ? 740.0 : 554.0;
        // 0.004 per sample is a time constant of 250 samples, about 5.7 ms.
        pitch += (target - pitch) * 0.004; // quick slide between the two tones
        // A 10 ms attack, then a fade to zero between 1.1 and 1.2 s, leaving the last 0.1 s
        // silent.
        const double env = std::min(1.0, t / 0.01) * std::clamp((1.2 - t) / 0.1, 0.0, 1.0);
        const double trem = 0.85 + 0.15 * std::sin(kTwoPi * 28.0 * t);
        // The saw runs at 1.5 × the pitch, a fifth above, and a 28 Hz tremolo moves the level by
        // ±15 %.
        m.s[i] = float(lp.process(a.next(pitch) * 0.6 + b.next(pitch * 1.5) * 0.25) * env * trem);
    }
    return finish(withRoom(toStereo(m), 0.15), -3.0, len, 0.05);
}

Stereo engine()
{
    // turbine spooling: rising whine and rumble, then settling
    const double len = 1.35;
    Mono m(len);
    Noise n(31);
    Svf bp, lp;
    Osc saw(Osc::Saw, 0.0), whine(Osc::Sine, 0.0), whine2(Osc::Sine, 0.0);
    for (size_t i = 0; i < m.size(); ++i) {
        const double t = Mono::t(i);
        // Spin rises along a quarter sine to 1 at 0.45 s, then falls linearly to 0.65 by 1.25 s;
        // it drives every pitch and filter frequency below.
        const double spin = t < 0.45 ? std::sin(kPi / 2 * t / 0.45) : 1.0 - 0.35 * std::min(1.0, (t - 0.45) / 0.8);
        if ((i & 15) == 0) {
            bp.set(250.0 + 1400.0 * spin, 2.5);
            lp.set(180.0 + 400.0 * spin, 1.2);
        }
        bp.process(n.white());
        const double rumble = lp.process(saw.next(38.0 + 40.0 * spin));
        const double w = whine.next(400.0 + 900.0 * spin) * 0.18 + whine2.next(803.0 + 1800.0 * spin) * 0.06;
        // A 60 ms attack and a linear fade over the last 0.5 s.
        const double env = std::min(1.0, t / 0.06) * std::clamp((len - t) / 0.5, 0.0, 1.0);
        m.s[i] = float((bp.bp() * 0.9 + rumble * 0.9 + w * spin) * env);
    }
    return finish(withRoom(toStereo(m), 0.2), -2.0, len, 0.05);
}

Stereo shot(bool enemy)
{
    const double len = enemy ? 0.6 : 0.5;
    Mono m(len);
    Noise n(enemy ? 42 : 41);
    Svf hp;
    hp.set(enemy ? 900 : 2200, 0.7);
    double pc = 0, pm = 0;
    Osc sq(Osc::Square, 0.0);
    for (size_t i = 0; i < m.size(); ++i) {
        const double t = Mono::t(i);
        double y;
        if (!enemy) {
            // a bright launch: falling square chirp and the hiss of the motor
            const double f = 180.0 + 1500.0 * std::exp(-t / 0.07);
            hp.process(n.white());
            y = sq.next(f) * std::exp(-t / 0.09) * 0.5 + hp.hp() * std::exp(-t / 0.16) * 0.6;
        } else {
            // a growling FM zap, lower and rougher
            const double f = 70.0 + 420.0 * std::exp(-t / 0.12);
            pm += f * 1.41 / kRate;
            pc += f / kRate;
            const double idx = 5.0 * std::exp(-t / 0.2) + 0.5;
            hp.process(n.white());
            y = softClip(std::sin(kTwoPi * pc + idx * std::sin(kTwoPi * pm)) * 1.8) * std::exp(-t / 0.16) * 0.7
                + hp.bp() * std::exp(-t / 0.1) * 0.4;
            pc -= std::floor(pc);
            pm -= std::floor(pm);
        }
        // A 2 ms attack on both variants, against a click at the start.
        m.s[i] = float(y * std::min(1.0, t / 0.002));
    }
    return finish(withRoom(toStereo(m), 0.2), -2.0, len + 0.15, 0.08);
}

Stereo impact(bool heavy)
{
    const double len = heavy ? 1.35 : 0.55;
    Mono m(len);
    Noise n(heavy ? 52 : 51);
    Svf lp, ring1, ring2, ring3;
    // Three high-Q band-passes struck by a 4 ms noise burst ring at their own frequencies and make
    // the metallic clank.
    ring1.set(430, 30);
    ring2.set(1130, 30);
    ring3.set(1870, 30);
    double ph = 0;
    // A separate generator, so the crackles do not change the sequence drawn from `n`.
    Rng crackle(heavy ? 53 : 54);
    for (size_t i = 0; i < m.size(); ++i) {
        const double t = Mono::t(i);
        if ((i & 15) == 0) lp.set(heavy ? 300.0 + 4000.0 * std::exp(-t / 0.25) : 400.0 + 2500.0 * std::exp(-t / 0.06), 0.8);
        const double noise = lp.process(n.white()) * std::exp(-t / (heavy ? 0.45 : 0.1));
        const double f = heavy ? 28.0 + 60.0 * std::exp(-t / 0.12) : 45.0 + 70.0 * std::exp(-t / 0.05);
        ph += f / kRate;
        const double boom = std::sin(kTwoPi * ph) * std::exp(-t / (heavy ? 0.5 : 0.16));
        const double strike = t < 0.004 ? n.white() : 0.0;
        ring1.process(strike);
        ring2.process(strike);
        ring3.process(strike);
        const double metal = (ring1.bp() + ring2.bp() * 0.8 + ring3.bp() * 0.6) * (heavy ? 6.0 : 4.0);
        double y = noise * 1.2 + boom * 1.1 + metal;
        // At the start about 176 crackles per second (0.004 × 44100), thinning with a 0.5 s time
        // constant; each adds a random value in [-1, 1].
        if (heavy && crackle.uni() < 0.004 * std::exp(-t / 0.5)) y += crackle.range(-1.0, 1.0);
        m.s[i] = float(softClip(y * (heavy ? 1.6 : 1.2)) * std::min(1.0, t / 0.001));
    }
    return finish(withRoom(toStereo(m), heavy ? 0.35 : 0.2, 0.6), heavy ? -1.0 : -2.0, len, heavy ? 0.25 : 0.06);
}

// one orchestral stab: brass, strings, low octaves, timpani and a cymbal
void stab(Song &s, double beat, const std::string &chord, double lenBeats, double vel, bool cymbal)
{
    // The track indices follow the order of the add() calls in stabSong: brass, strings, low,
    // timpani, taiko, crash.
    chordBlock(s.tracks[0], {chord}, beat, lenBeats, 55, 79, vel, 1.0);  // brass
    chordBlock(s.tracks[1], {chord}, beat, lenBeats, 60, 84, vel, 1.0);  // strings
    // The chord's first note; the low strings play it and the octave below, and the timpani play
    // the octave below.
    const int root = chordNotes(chord, 2).front();
    s.tracks[2].notes.push_back({beat, lenBeats, double(root), vel});      // low strings
    s.tracks[2].notes.push_back({beat, lenBeats, double(root - 12), vel});
    s.tracks[3].notes.push_back({beat, 0.5, double(root - 12), vel});      // timpani
    s.tracks[4].notes.push_back({beat, 0.5, 60, vel});                     // taiko
    if (cymbal) s.tracks[5].notes.push_back({beat, 1, 60, vel * 0.8});
}

// Six tracks, added in the order that stab() indexes them; adding or reordering tracks shifts
// those indices.
Song stabSong()
{
    Song s;
    s.bpm = 120;
    s.reverbRoom = 0.85;
    s.reverbDamp = 0.4;
    auto &brass = s.add("brass", Timbre::Brass, 0.9, 0.0, 0.35);
    brass.voice.env = {0.012, 0.25, 0.6, 0.35};
    brass.voice.glide = 0.0;
    auto &str = s.add("strings", Timbre::Strings, 0.7, 0.0, 0.4);
    str.voice.env = {0.01, 0.3, 0.6, 0.4};
    auto &low = s.add("low", Timbre::Strings, 0.7, 0.0, 0.3);
    low.voice.env = {0.01, 0.3, 0.6, 0.4};
    s.add("timpani", Timbre::Timpani, 1.0, 0.0, 0.3);
    s.add("taiko", Timbre::Taiko, 0.8, 0.0, 0.3);
    s.add("crash", Timbre::Crash, 0.4, 0.0, 0.3);
    return s;
}

Stereo orchestraHit()
{
    Song s = stabSong();
    stab(s, 0.0, "Cm", 0.5, 1.0, true);
    // Half a beat at 120 bpm is 0.25 s; with the 1.2 s tail the result fits the 1.4 s trim in
    // finish.
    s.beats = 0.5;
    s.tail = 1.2;
    return finish(renderSong(s, -1.0), -1.0, 1.4, 0.5);
}

Stereo orchestraHits()
{
    Song s = stabSong();
    // Stabs at beats 0, 0.5 and 1, that is 0, 0.25 and 0.5 s, rising in velocity, with the cymbal
    // only on the last one.
    stab(s, 0.0, "Bb", 0.3, 0.85, false);
    stab(s, 0.5, "C", 0.3, 0.9, false);
    stab(s, 1.0, "Dm", 0.6, 1.1, true);
    s.beats = 1.6;
    s.tail = 0.8;
    return finish(renderSong(s, -1.0), -1.0, 1.4, 0.4);
}

} // namespace

Stereo engineRhythm(int power)
{
    power = std::clamp(power, 1, 100);
    // Power 1..100 maps to x 0..1. The rate goes from 2 to 12 pulses per second and the pitch from
    // 55 Hz to about 135 Hz; power 50 gives about 6.9 pulses and 86 Hz.
    const double x = (power - 1) / 99.0;
    const double rate = 2.0 + 10.0 * x;              // pulses per second
    const double f = 55.0 * std::pow(2.0, 1.3 * x);  // thrum pitch, rising with the power
    const double len = 1.4;
    Mono m(len);
    // Seeded by the power, so each file has its own noise and is rebuilt identically every time.
    Noise n(uint64_t(1000 + power));
    Osc saw(Osc::Saw, 0.0), sub(Osc::Sine, 0.0);
    Svf lp, hp;
    // The pulse decay is 0.16 s at low rates but shortens to 0.35/rate, about 29 ms at 12 pulses,
    // so pulses stay apart.
    const double decay = std::min(0.16, 0.35 / rate);
    for (size_t i = 0; i < m.size(); ++i) {
        const double t = Mono::t(i);
        // Time since the current pulse began.
        const double since = std::fmod(t, 1.0 / rate);
        const double env = std::min(1.0, since / 0.003) * std::exp(-since / decay);
        // The low-pass opens from 2 × to 12 × the thrum pitch with each pulse and is retuned every
        // 8 samples.
        if ((i & 7) == 0) lp.set(f * (2.0 + 10.0 * env), 1.5);
        hp.set(2500, 0.7);
        hp.process(n.white());
        const double y = lp.process(saw.next(f)) * 0.8 + sub.next(f * 0.5) * 0.5 + hp.hp() * 0.12 * env;
        // A floor of 0.12 keeps the thrum audible between pulses.
        const double hum = 0.12 + 0.88 * env;
        m.s[i] = float(softClip(y * hum * 1.3));
    }
    return finish(toStereo(m), -4.0, len, 0.12);
}

// Twelve named effects followed by p1 to p100, 112 entries in all. Their order matters because
// renderAllSounds derives each sound's seed from its position. Each lambda captures its power by
// value, and no sound is rendered until its function is called.
std::vector<std::pair<std::string, std::function<Stereo()>>> effectList()
{
    std::vector<std::pair<std::string, std::function<Stereo()>>> list = {
        {"click", click},
        {"open", [] { return panelSweep(true); }},
        {"close", [] { return panelSweep(false); }},
        {"ping", ping},
        {"alert", alert},
        {"engine", engine},
        {"shot", [] { return shot(false); }},
        {"shotenemy", [] { return shot(true); }},
        {"hit", [] { return impact(false); }},
        {"heavyhit", [] { return impact(true); }},
        {"orchesterhit", orchestraHit},
        {"orchesterhits", orchestraHits},
    };
    for (int p = 1; p <= 100; ++p) list.push_back({"p" + std::to_string(p), [p] { return engineRhythm(p); }});
    return list;
}

} // namespace synth
