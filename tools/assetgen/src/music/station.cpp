// SPDX-License-Identifier: GPL-3.0-or-later
// "station": docked at a friendly station, about 1 min 45 s. F major, 92 bpm, swung.
// Lounge music for the ship's crew ashore: electric piano comping, a walking bass, soft
// ride and rim, and a relaxed melody on the flute.
#include "music/common.h"
#include "music/music.h"

namespace music {

namespace {
// a walking bass: root, a chord tone, the fifth, then a half step into the next root
void walk(Track &t, const std::vector<std::string> &chords, double start)
{
    for (size_t i = 0; i < chords.size(); ++i) {
        const std::vector<int> c = synth::chordNotes(chords[i], 2);
        const int root = c[0];
        // The next bar's root is used for the approach note. The last chord has no successor, so
        // it falls back to its own root.
        const int next = i + 1 < chords.size() ? synth::chordNotes(chords[i + 1], 2)[0] : root;
        // This reads c[1] and c[2], so chordNotes must return at least three notes for every chord
        // name passed in.
        const int third = c[1], fifth = c[2];
        // Even i approaches from a half step above and odd i from below. For example, with next =
        // 43, i = 0 gives 44 and i = 1 gives 42.
        const int approach = next + ((i % 2) ? -1 : 1);
        const double b = start + i * 4.0;
        const double v = 0.75;
        t.notes.push_back({b, 0.9, double(root), v + 0.1});
        // When i % 3 == 1 the figure becomes root, fifth, root + 12; otherwise it is root, third,
        // fifth. For example, bars at i = 1, 4, 7 use the fifth-and-octave shape.
        t.notes.push_back({b + 1, 0.9, double((i % 3 == 1) ? fifth : third), v});
        t.notes.push_back({b + 2, 0.9, double((i % 3 == 1) ? root + 12 : fifth), v});
        t.notes.push_back({b + 3, 0.9, double(approach), v - 0.05});
    }
}
} // namespace

Song station()
{
    Song s;
    s.bpm = 92;
    // 40 bars, matching the five 8-chord sections in chords.
    s.beats = 40 * 4;
    s.tail = 2.6;
    s.fadeOut = 1.5;
    s.reverbRoom = 0.65;
    s.reverbDamp = 0.6;
    s.delayBeats = 1.0;
    s.delayFeedback = 0.3;
    auto bar = [](int n) { return (n - 1) * 4.0; };

    const std::vector<std::string> a1 = {"Fmaj7", "Dm7", "Gm7", "C7", "Fmaj7", "Dm7", "Gm7", "C7"};
    const std::vector<std::string> a2 = {"Fmaj7", "Dm7", "Gm7", "C7", "Am7", "D7", "Gm7", "C7"};
    const std::vector<std::string> b = {"Bbmaj7", "Bbmaj7", "Am7", "D7", "Gm7", "C7", "Fmaj7", "Fmaj7"};
    const std::vector<std::string> outro = {"Bbmaj7", "C7", "Fmaj7", "Dm7", "Gm7", "C7", "Fmaj7", "Fmaj7"};
    const auto chords = cat(cat(cat(cat(a1, a2), b), a2), outro);

    Track &keys = s.add("electric piano", Timbre::EPiano, 0.19, -0.15, 0.3);
    // Skips the last chord (bar 40), which gets the single longer Fmaj7 with a higher top after
    // the loop.
    for (size_t i = 0; i + 1 < chords.size(); ++i) {
        const double b0 = i * 4.0;
        synth::chordBlock(keys, {chords[i]}, b0, 1.1, 53, 67, 0.55, 1.0);
        // 1.66 sits close to 5/3, the last triplet of beat two, matching the swung ride grid.
        synth::chordBlock(keys, {chords[i]}, b0 + 1.66, 0.5, 53, 67, 0.42, 1.0);
        // Odd-indexed bars get a third hit at beat 3.
        if (i % 2) synth::chordBlock(keys, {chords[i]}, b0 + 3.0, 0.66, 53, 67, 0.38, 1.0);
    }
    synth::chordBlock(keys, {"Fmaj7"}, bar(40), 3.5, 53, 69, 0.5, 1.0);

    Track &pad = s.add("pad", Timbre::Pad, 0.08, 0.1, 0.5);
    synth::chordBlock(pad, chords, 0, 4, 57, 72, 0.5, 1.0);

    Track &bass = s.add("bass", Timbre::Bass, 0.32, 0.0, 0.05);
    bass.voice.brightness = 0.35;
    bass.voice.env = {0.006, 0.4, 0.55, 0.1};
    // The walk covers the first 39 chords; bar 40 gets one held note instead of a walking figure.
    walk(bass, std::vector<std::string>(chords.begin(), chords.end() - 1), 0);
    bass.notes.push_back({bar(40), 3.0, 41, 0.8});

    Track &flute = s.add("flute", Timbre::Flute, 0.46, 0.15, 0.45);
    flute.delay = 0.15;
    // These 31 one-bar phrases run from bar 9 to bar 39.
    synth::bars(flute, bar(9),
                {"a4:1.5 c5:0.5 e5:1 c5:1", "d5:1.5 f5:0.5 a5:2", "g5:1 f5:1 d5:1 bb4:1", "c5:1 e5:1 g5:2",
                 "a5:1.5 g5:0.5 e5:1 c5:1", "d5:1 f#5:1 a5:2", "bb5:1 a5:1 g5:1 d5:1", "e5:3 r:1",
                 "d5:1 f5:1 a5:2", "bb5:2 a5:1 f5:1", "e5:1.5 g5:0.5 c6:2", "a5:2 f#5:2",
                 "g5:1.5 bb5:0.5 d6:1 c6:1", "bb5:1 g5:1 e5:2", "f5:4", "r:4",
                 "c5:0.5 e5:0.5 a5:1 g5:1 e5:1", "f5:1.5 d5:0.5 a4:2", "bb4:1 d5:1 f5:1 a5:1", "g5:2 e5:1 c5:1",
                 "e5:1 g5:1 c6:1 a5:1", "f#5:1.5 e5:0.5 d5:2", "d5:1 f5:1 a5:1 g5:1", "e5:2 c5:2",
                 "d5:2 f5:2", "e5:2 g5:2", "a5:4", "f5:4", "bb4:2 d5:2", "e5:2 g5:2", "f5:4"},
                0, 0.7, 0.9);

    Track &vibes = s.add("vibes", Timbre::Bell, 0.27, 0.35, 0.5);
    vibes.delay = 0.3;
    // Chords 16-23 are the b section, so the vibes play bars 17-24.
    synth::arpeggio(vibes, std::vector<std::string>(chords.begin() + 16, chords.begin() + 24), bar(17), 4, 65, 81,
                    {0, 2, 1, 3}, 1.0, 0.5, 1.0);

    // swung ride on a triplet grid, rim on two and four, a soft kick
    Track &ride = s.add("ride", Timbre::Ride, 0.21, 0.3, 0.2);
    // Twelve steps of a third of a beat make one bar. The x marks land on beats 0, 1, 2 and 3, and
    // the o marks at 5/3 and 11/3 give the swing; 35 repeats cover bars 5-39.
    synth::pattern(ride, "x..x.ox..x.o", bar(5), 35, 1.0 / 3.0, 60, 0.6);
    Track &rim = s.add("rim", Timbre::Rim, 1.05, -0.25, 0.25);
    // Steps 3 and 9 fall on beats 1 and 3, which are the second and fourth beats counted from one.
    synth::pattern(rim, "...x.....x..", bar(9), 31, 1.0 / 3.0, 60, 0.55);
    Track &kick = s.add("kick", Timbre::Kick, 0.29, 0.0, 0.05);
    synth::pattern(kick, "x.....x.....", bar(9), 31, 1.0 / 3.0, 60, 0.45);
    Track &shaker = s.add("shaker", Timbre::Shaker, 0.34, 0.4, 0.1);
    synth::pattern(shaker, "x.ox.ox.ox.o", bar(17), 16, 1.0 / 3.0, 60, 0.5);
    return s;
}

} // namespace music
