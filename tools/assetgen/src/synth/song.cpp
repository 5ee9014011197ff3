// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/song.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace synth {

// Builds a Track whose voice has the timbre's usual settings from makeVoice. Fields not set here
// keep the Track defaults. The returned reference is to the element just appended.
Track &Song::add(const std::string &name, Timbre t, double gain, double pan, double reverb)
{
    Track tr;
    tr.name = name;
    tr.voice = makeVoice(t);
    tr.gain = gain;
    tr.pan = pan;
    tr.reverb = reverb;
    tracks.push_back(tr);
    return tracks.back();
}

// Each track's notes are rendered into a buffer, then panned and gained, and the result is summed
// into the dry mix and into the reverb and delay sends, while that track's level is measured. The
// delay echoes go 70% to dry and 30% to the reverb send. The reverb return is added, DC is
// removed, and the mix is scaled so its peak is 1.35× the ceiling. The limiter then holds it at
// the ceiling and the edges are faded. levels may be null.
Stereo renderSong(const Song &song, double peakDb, std::vector<TrackLevel> *levels)
{
    std::vector<double> trackEnergy;
    const double spb = song.secondsPerBeat();
    const size_t total = secToSamples(song.lengthSeconds());
    Stereo dry(total), revSend(total), delSend(total);
    for (size_t ti = 0; ti < song.tracks.size(); ++ti) {
        const Track &tr = song.tracks[ti];
        Stereo buf(total);
        for (size_t ni = 0; ni < tr.notes.size(); ++ni) {
            const Note &n = tr.notes[ni];
            const double start = n.beat * spb;
            // A note starting at or after the end is skipped. buf is resized to total below,
            // before it is indexed alongside dry.
            if (start >= song.lengthSeconds()) continue;
            // The track index sits above bit 32, so the low bits come only from the note index.
            // The drum variant seed % 4 therefore cycles with consecutive notes: note 0 gets 1,
            // note 1 gets 2.
            const uint64_t seed = (uint64_t(ti + 1) << 32) ^ uint64_t(ni * 2654435761u + 17);
            // The gate is held to at least 10 ms, so zero- or negative-length notes still sound
            // briefly.
            Stereo note = renderNote(tr.voice, n.midi, std::max(0.01, n.len * spb), n.vel, seed);
            buf.mix(note, secToSamples(start));
        }
        buf.resize(total);
        // Linear balance with both sides at full level in the centre. At pan 0.5 the left gain is
        // 0.5 × gain and the right stays at gain; at pan -1 the right is 0.
        const double gl = std::min(1.0, 1.0 - tr.pan) * tr.gain, gr = std::min(1.0, 1.0 + tr.pan) * tr.gain;
        // level while the track plays: 80th percentile of its one-second windows
        std::vector<double> windows;
        double energy = 0;
        for (size_t i = 0; i < total; ++i) {
            const float l = float(buf.l[i] * gl), r = float(buf.r[i] * gr);
            energy += double(l) * l + double(r) * r;
            // A window closes every kRate samples (one second) and at the end. It stores the mean
            // power per sample across both channels. Windows at or below 1e-8, where the track is
            // silent, are left out so rests do not lower the level.
            if ((i + 1) % size_t(kRate) == 0 || i + 1 == total) {
                const double w = energy / (2.0 * kRate);
                if (w > 1e-8) windows.push_back(w);
                energy = 0;
            }
            dry.l[i] += l;
            dry.r[i] += r;
            revSend.l[i] += float(l * tr.reverb);
            revSend.r[i] += float(r * tr.reverb);
            delSend.l[i] += float(l * tr.delay);
            delSend.r[i] += float(r * tr.delay);
        }
        std::sort(windows.begin(), windows.end());
        // With 10 windows the index is 8, the ninth smallest. A track that never sounds gets 0,
        // which the report later shows as -180 dB.
        trackEnergy.push_back(windows.empty() ? 0.0 : windows[windows.size() * 8 / 10]);
    }
    Stereo echoes = pingPongDelay(delSend, song.delayBeats * spb, song.delayFeedback, 3200.0);
    for (size_t i = 0; i < total; ++i) {
        dry.l[i] += echoes.l[i] * 0.7f;
        dry.r[i] += echoes.r[i] * 0.7f;
        revSend.l[i] += echoes.l[i] * 0.3f;
        revSend.r[i] += echoes.r[i] * 0.3f;
    }
    Reverb reverb(song.reverbRoom, song.reverbDamp, 1.0);
    Stereo wet;
    reverb.process(revSend, wet);
    // remove any DC and rumble below 25 Hz
    OnePole dcl, dcr;
    dcl.setLowpass(25.0);
    dcr.setLowpass(25.0);
    for (size_t i = 0; i < total; ++i) {
        // The reverb return is added before the filter, so its low end is cleaned too.
        dry.l[i] = float(dcl.hp(dry.l[i] + wet.l[i] * 2.5 * song.reverbWet));
        dry.r[i] = float(dcr.hp(dry.r[i] + wet.r[i] * 2.5 * song.reverbWet));
    }
    const double ceiling = dbToGain(peakDb);
    const double p = dry.peak();
    // The target peak is 1.35× the ceiling, about 2.6 dB over it, which the limiter then takes
    // down. A silent mix (p = 0) leaves k at 1.
    const double k = p > 0 ? ceiling * 1.35 / p : 1.0;
    dry.scale(k);
    if (levels) {
        levels->clear();
        for (size_t ti = 0; ti < song.tracks.size(); ++ti) {
            // Track levels are scaled by the same k, so they match the normalised mix before
            // limiting.
            const double rms = std::sqrt(trackEnergy[ti]) * k;
            levels->push_back({song.tracks[ti].name, 20.0 * std::log10(std::max(rms, 1e-9))});
        }
    }
    limit(dry, ceiling);
    // The fade-in is 5 ms; the fade-out is the song's value but never under 50 ms.
    fadeEdges(dry, 0.005, std::max(0.05, song.fadeOut));
    return dry;
}

// Parses a letter a–g in either case, an optional # or b, and a whole octave number with nothing
// after it. It returns 12 × (octave + 1) plus the pitch class, so c4 is 60 and A4 is 69, or -1
// when the name is malformed. Edge spellings cross octaves: Cb4 gives 59 and B#3 gives 60.
int noteNumber(const std::string &name)
{
    if (name.empty()) return -1;
    static const int pcs[7] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
    const char c = char(std::tolower(static_cast<unsigned char>(name[0])));
    if (c < 'a' || c > 'g') return -1;
    int pc = pcs[c - 'a'];
    size_t i = 1;
    if (i < name.size() && name[i] == '#') {
        ++pc;
        ++i;
    } else if (i + 1 < name.size() && name[i] == 'b' && (std::isdigit(static_cast<unsigned char>(name[i + 1])) || name[i + 1] == '-')) {
        --pc;
        ++i;
    }
    if (i >= name.size()) return -1;
    char *end = nullptr;
    const long oct = std::strtol(name.c_str() + i, &end, 10);
    // strtol must read at least one digit and reach the end of the string. "c4x" and "c" both give
    // -1, while "c-1" gives 0.
    if (end == name.c_str() + i || *end != '\0') return -1;
    return int(12 * (oct + 1) + pc);
}

// Splits off an optional /bass, reads the root from the first one or two characters, and looks the
// rest up exactly in the quality table. An unknown quality prints an error and ends the process.
// Am in octave 4 gives 69, 72, 76.
std::vector<int> chordNotes(const std::string &symbol, int octave)
{
    std::string sym = symbol, bass;
    const size_t slash = sym.find('/');
    if (slash != std::string::npos) {
        bass = sym.substr(slash + 1);
        sym = sym.substr(0, slash);
    }
    auto rootOf = [](const std::string &s, size_t &len) {
        len = 1;
        std::string n(1, s[0]);
        if (s.size() > 1 && (s[1] == '#' || s[1] == 'b')) {
            n += s[1];
            len = 2;
        }
        // Appending 4 lets noteNumber parse a bare root, and subtracting 60 leaves the offset from
        // C.
        return noteNumber(n + "4") - 60; // pitch class offset from C, may be -1 or 12
    };
    size_t rl = 0;
    const int root = rootOf(sym, rl);
    const std::string q = sym.substr(rl);
    struct Q {
        const char *name;
        std::vector<int> iv;
    };
    static const Q table[] = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},     {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}},  {"sus4", {0, 5, 7}},       {"sus2", {0, 2, 7}},      {"dim", {0, 3, 6}},
        {"aug", {0, 4, 8}},       {"add9", {0, 4, 7, 14}},   {"m9", {0, 3, 7, 10, 14}}, {"9", {0, 4, 7, 10, 14}},
        {"maj9", {0, 4, 7, 11, 14}}, {"5", {0, 7}},          {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},
        {"madd9", {0, 3, 7, 14}}, {"7sus4", {0, 5, 7, 10}},  {"m7b5", {0, 3, 6, 10}},
    };
    const Q *found = nullptr;
    // The names are all distinct, so at most one entry matches.
    for (const auto &e : table)
        if (q == e.name) found = &e;
    if (!found) {
        std::fprintf(stderr, "unknown chord %s\n", symbol.c_str());
        std::exit(1);
    }
    const int base = 12 * (octave + 1) + root;
    std::vector<int> out;
    if (!bass.empty()) {
        size_t bl = 0;
        int b = 12 * (octave + 1) + rootOf(bass, bl);
        while (b >= base) b -= 12;
        out.push_back(b);
    }
    for (int iv : found->iv) out.push_back(base + iv);
    return out;
}

// Each note is moved by octaves to the lowest position at or above low. If that exceeds high it
// drops one octave and may end below low. Notes that land on the same pitch are kept once, and the
// result is sorted ascending. With low 55 and high 67, Am (69, 72, 76) becomes 57, 60, 64.
std::vector<int> voiceChord(const std::vector<int> &chord, int low, int high)
{
    std::vector<int> out;
    for (int n : chord) {
        int m = n;
        while (m < low) m += 12;
        while (m - 12 >= low) m -= 12;
        if (m > high) m -= 12;
        if (std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
    }
    std::sort(out.begin(), out.end());
    return out;
}

namespace {
// chordBlock and arpeggio use this, so a slash bass is not voiced into their chords.
std::string withoutBass(const std::string &s)
{
    const size_t slash = s.find('/');
    return slash == std::string::npos ? s : s.substr(0, slash);
}
} // namespace

// Reads whitespace-separated tokens, ignoring "|". Trailing ! marks add 0.18 to velocity and ?
// marks subtract 0.25, and they must come last, after any ":len". ":len" sets the length in beats,
// which then holds for later tokens in this call only, starting at 1. "r" is a rest, and "+"
// stacks notes at one position. "c4:0.5! e4 r:1" advances 2 beats. A bad note name ends the
// process.
Line &Line::play(const std::string &notation, int transpose)
{
    std::istringstream in(notation);
    std::string tok;
    double len = 1.0;
    while (in >> tok) {
        if (tok == "|") continue;
        double vel = vel_;
        while (!tok.empty() && (tok.back() == '!' || tok.back() == '?')) {
            vel += tok.back() == '!' ? 0.18 : -0.25;
            tok.pop_back();
        }
        const size_t colon = tok.find(':');
        if (colon != std::string::npos) {
            len = std::atof(tok.c_str() + colon + 1);
            tok = tok.substr(0, colon);
        }
        if (tok != "r") {
            std::stringstream parts(tok);
            std::string one;
            while (std::getline(parts, one, '+')) {
                const int m = noteNumber(one);
                if (m < 0) {
                    std::fprintf(stderr, "bad note '%s' in track %s\n", one.c_str(), t_.name.c_str());
                    std::exit(1);
                }
                // The stored length is shortened by legato_, but the position still advances by
                // the full len. Velocity is kept between 0.05 and 1.3.
                t_.notes.push_back({pos_, len * legato_, double(m + transpose), std::clamp(vel, 0.05, 1.3)});
            }
        }
        pos_ += len;
    }
    return *this;
}

// Every bar must advance exactly beatsPerBar, within 1e-6, or the process ends with a message.
// Each bar is a separate play call, so its note length restarts at 1 beat.
void bars(Track &t, double startBeat, const std::vector<std::string> &barTexts, int transpose, double vel,
          double legato, double beatsPerBar)
{
    Line line(t, startBeat, vel, legato);
    for (size_t i = 0; i < barTexts.size(); ++i) {
        const double before = line.pos();
        line.play(barTexts[i], transpose);
        if (std::fabs(line.pos() - before - beatsPerBar) > 1e-6) {
            std::fprintf(stderr, "track %s, bar %zu from beat %g: '%s' lasts %g beats\n", t.name.c_str(), i + 1,
                         startBeat, barTexts[i].c_str(), line.pos() - before);
            std::exit(1);
        }
    }
}

// X, x, o and g are hits. Any other character except | and space is a rest that still takes a
// step. Dividing by 0.8 makes x land exactly on vel, X on 1.25 × vel and g on 0.375 × vel.
void pattern(Track &t, const std::string &steps, double startBeat, int times, double stepBeats, int midi, double vel)
{
    double pos = startBeat;
    for (int k = 0; k < times; ++k) {
        for (char c : steps) {
            if (c == '|' || c == ' ') continue;
            double v = 0;
            switch (c) {
            case 'X': v = 1.0; break;
            case 'x': v = 0.8; break;
            case 'o': v = 0.5; break;
            case 'g': v = 0.3; break;
            default: break;
            }
            if (v > 0) t.notes.push_back({pos, stepBeats, double(midi), v * vel / 0.8});
            pos += stepBeats;
        }
    }
}

// Every chord's voiced notes start together and last beatsEach × legato. Any slash bass is
// dropped.
void chordBlock(Track &t, const std::vector<std::string> &chords, double startBeat, double beatsEach, int low, int high,
                double vel, double legato)
{
    double pos = startBeat;
    for (const auto &c : chords) {
        for (int n : voiceChord(chordNotes(withoutBass(c)), low, high))
            t.notes.push_back({pos, beatsEach * legato, double(n), vel});
        pos += beatsEach;
    }
}

// k runs on across chords, so the order continues instead of restarting with each chord. An index
// past the voicing's size climbs octaves: with 3 notes, index 4 plays the second note 12 semitones
// up. The first step of each pass through order gets full velocity and the others 0.85. The 1e-9
// keeps rounding in p from adding an extra step.
void arpeggio(Track &t, const std::vector<std::string> &chords, double startBeat, double beatsEach, int low, int high,
              const std::vector<int> &order, double stepBeats, double vel, double legato)
{
    double pos = startBeat;
    size_t k = 0;
    for (const auto &c : chords) {
        const std::vector<int> v = voiceChord(chordNotes(withoutBass(c)), low, high);
        const int n = int(v.size());
        const double end = pos + beatsEach - 1e-9;
        for (double p = pos; p < end; p += stepBeats, ++k) {
            const int idx = order[k % order.size()];
            const int note = v[size_t(idx % n)] + 12 * (idx / n);
            const double accent = (k % order.size() == 0) ? 1.0 : 0.85;
            t.notes.push_back({p, stepBeats * legato, double(note), vel * accent});
        }
        pos += beatsEach;
    }
}

// For a slash chord, notes.front() is the bass and notes[1] the chord's root. x and X play the
// bass, X louder and capped at 1.2. o plays it an octave up, f plays a fifth above the chord root,
// and F plays a fourth below it. "-" lengthens the track's last note by one step, even one from an
// earlier chord or call. | and space are skipped without taking time, and other characters rest.
// The rhythm restarts with each chord.
void bassLine(Track &t, const std::vector<std::string> &chords, double startBeat, double beatsEach, int octave,
              const std::string &rhythm, double stepBeats, double vel, double legato)
{
    double pos = startBeat;
    for (const auto &c : chords) {
        const std::vector<int> notes = chordNotes(c, octave);
        // A slash bass more than 7 semitones under the chord root moves up an octave. In octave 2,
        // C/E's E rises from 28 to 40, while C/G's G stays at 31.
        const int root = notes.front() + (c.find('/') != std::string::npos && notes.front() < notes[1] - 7 ? 12 : 0);
        const int chordRoot = c.find('/') != std::string::npos ? notes[1] : notes[0];
        double p = pos;
        const double end = pos + beatsEach - 1e-9;
        size_t i = 0;
        while (p < end) {
            const char ch = rhythm[i % rhythm.size()];
            ++i;
            if (ch == '|' || ch == ' ') continue;
            int n = -1;
            switch (ch) {
            case 'x': n = root; break;
            case 'X': n = root; break;
            case 'o': n = root + 12; break;
            case 'f': n = chordRoot + 7; break;
            case 'F': n = chordRoot - 5; break;
            default: break;
            }
            if (ch == '-' && !t.notes.empty()) t.notes.back().len += stepBeats;
            if (n >= 0) t.notes.push_back({p, stepBeats * legato, double(n), ch == 'X' ? std::min(1.2, vel * 1.2) : vel});
            p += stepBeats;
        }
        pos += beatsEach;
    }
}

} // namespace synth
