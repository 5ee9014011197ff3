// SPDX-License-Identifier: GPL-3.0-or-later
// "fight": the tactical battle, about 62 s, restarted every 63 s. E minor with the
// dark Phrygian second, 150 bpm. Hammering strings, toms and taiko, a brass battle theme,
// a choir climb and a final stab.
#include "music/common.h"
#include "music/music.h"

namespace music {

Song fight()
{
    // 38 bars of 4 beats give 152 beats, 60.8 s at 150 bpm.
    Song s;
    s.bpm = 150;
    s.beats = 38 * 4;
    s.tail = 1.6;
    s.fadeOut = 1.0;
    s.reverbRoom = 0.75;
    s.reverbDamp = 0.5;
    s.delayBeats = 0.5;
    // Turns a 1-based bar number into its first beat: bar(3) is 8, bar(37) is 144.
    auto bar = [](int n) { return (n - 1) * 4.0; };

    const std::vector<std::string> drive = {"Em", "Em", "F", "Em", "Em", "Em", "C", "B"};
    const std::vector<std::string> theme = {"Em", "F", "Em", "B", "Em", "C", "Am", "B"};
    const std::vector<std::string> climb = {"C", "D", "Em", "Em", "C", "D", "B", "B"};
    // 1-2 opening, 3-10 drive, 11-18 theme, 19-26 climb, 27-34 theme, 35-36 stabs, 37 final hit
    std::vector<std::string> chords = {"Em", "Em"};
    for (const auto *p : {&drive, &theme, &climb, &theme}) chords = cat(chords, *p);
    // Two opening bars, four 8-bar sections and four closing bars make 38 chords, one per bar, so
    // chords[b - 1] is the chord of bar b.
    chords = cat(chords, {"Em", "Em", "Em", "Em"});
    // Inclusive, 1-based bar range: slice(3, 36) gives the 34 chords of bars 3 to 36.
    auto slice = [&](int from, int to) {
        return std::vector<std::string>(chords.begin() + (from - 1), chords.begin() + to);
    };

    // the string ostinato: root, root, the chord's flat second or third, root
    Track &ost = s.add("ostinato", Timbre::Strings, 0.7, -0.25, 0.2);
    ost.voice.env = {0.004, 0.08, 0.5, 0.06};
    ost.voice.vibrato = 0;
    synth::arpeggio(ost, slice(1, 36), 0, 4, 52, 64, {0, 0, 1, 0, 2, 0, 1, 0}, 0.25, 0.7, 0.55);
    // Fades in over the first two bars: velocity is scaled by 0.4 at beat 0 rising linearly to
    // full at beat 8, so a note on beat 4 keeps 0.7 of its velocity.
    for (auto &n : ost.notes)
        if (n.beat < bar(3)) n.vel *= 0.4 + 0.6 * n.beat / bar(3);

    Track &bass = s.add("bass", Timbre::Bass, 0.38, 0.0, 0.02);
    synth::bassLine(bass, slice(3, 36), bar(3), 4, 2, "XxxXxxXx", 0.5, 0.85, 0.75);
    // The last bass note lands on the final hit with the same field order as hit uses: start,
    // length, pitch, velocity.
    bass.notes.push_back({bar(37), 3.0, 40, 1.0});

    // Each string is one bar whose note lengths add up to 4 beats, as in 1.5 + 0.5 + 1 + 1.
    const std::vector<std::string> battle = {"e4:1.5 b4:0.5 e5:1 d5:1", "c5:1.5 b4:0.5 a4:2",
                                             "g4:1 a4:1 b4:1 e5:1",     "d#5:3 r:1",
                                             "e5:1.5 f#5:0.5 g5:1 e5:1", "g5:1 f#5:1 e5:1 c5:1",
                                             "a4:1 c5:1 e5:1 a5:1",     "f#5:2 d#5:2"};
    Track &brass = s.add("brass", Timbre::Brass, 0.62, 0.1, 0.3);
    synth::bars(brass, bar(11), battle, 0, 0.85);
    synth::bars(brass, bar(27), battle, 0, 0.95);
    // The three bars fall on bars 35, 36 and 37, the last one held against the Em chord block.
    synth::bars(brass, bar(35), {"e5:1 r:0.5 e5:1 r:0.5 f5:1", "e5:1 r:0.5 e5:1 r:0.5 d#5:1", "e5:4"}, 0, 1.0);
    synth::chordBlock(brass, {"Em"}, bar(37), 3, 52, 64, 1.0, 1.0);
    // Through the drive section the brass strikes each bar's chord on beat 0 and beat 1.5, half a
    // beat each.
    for (int b = 3; b <= 10; ++b) {
        const std::string &c = chords[size_t(b - 1)];
        synth::chordBlock(brass, {c}, bar(b), 0.5, 52, 64, 0.8, 1.0);
        synth::chordBlock(brass, {c}, bar(b) + 1.5, 0.5, 52, 64, 0.7, 1.0);
    }

    Track &violins = s.add("violins", Timbre::Strings, 0.51, -0.1, 0.4);
    synth::bars(violins, bar(19),
                {"e5:2 g5:2", "f#5:2 a5:2", "b5:3 g5:1", "e5:4", "e5:1 g5:1 c6:2", "d6:2 a5:2", "b5:2 a5:1 f#5:1",
                 "d#5:4"},
                0, 0.85);
    synth::bars(violins, bar(27), battle, 12, 0.7);

    Track &choir = s.add("choir", Timbre::Choir, 0.16, 0.2, 0.55);
    synth::chordBlock(choir, climb, bar(19), 4, 57, 72, 0.75);
    synth::chordBlock(choir, theme, bar(27), 4, 57, 72, 0.65);

    Track &kick = s.add("kick", Timbre::Kick, 0.26, 0.0, 0.02);
    // Sixteen steps of a quarter beat fill one bar; 32 repeats from bar 3 run to the end of bar
    // 34.
    synth::pattern(kick, "X..x..X...x.X...", bar(3), 32, 0.25, 60, 0.85);
    Track &snare = s.add("snare", Timbre::Snare, 0.85, 0.0, 0.2);
    synth::pattern(snare, "....X.......X...", bar(3), 32, 0.25, 60, 0.8);
    // A one-bar snare fill closes each section, on top of the regular pattern.
    for (int b : {10, 18, 26, 34}) synth::pattern(snare, "........x.x.XxXX", bar(b), 1, 0.25, 60, 0.75);
    Track &hat = s.add("hats", Timbre::HatClosed, 0.65, 0.3, 0.05);
    synth::pattern(hat, "x.x.x.x.x.x.x.x.", bar(3), 32, 0.25, 60, 0.6);

    Track &toms = s.add("toms", Timbre::Tom, 0.4, 0.0, 0.2);
    synth::pattern(toms, "X..x..x.X..x..x.", 0, 2, 0.25, 45, 0.85);
    for (int b = 19; b <= 26; ++b) synth::pattern(toms, "......x.....x.x.", bar(b), 1, 0.25, 43, 0.6);

    Track &taiko = s.add("taiko", Timbre::Taiko, 0.32, 0.0, 0.3);
    hit(taiko, 0, 1.0);
    synth::pattern(taiko, "X.......X.......", bar(11), 24, 0.25, 60, 0.7);
    for (int b : {35, 36}) {
        hit(taiko, bar(b), 1.0);
        hit(taiko, bar(b) + 1.5, 0.9);
        hit(taiko, bar(b) + 3, 0.9);
    }
    hit(taiko, bar(37), 1.1);
    Track &stabKick = s.add("stab kick", Timbre::Kick, 0.37, 0.0, 0.02);
    // The stab kicks double the taiko hits at 0, 1.5 and 3 beats into bars 35 and 36.
    for (int b : {35, 36})
        for (double off : {0.0, 1.5, 3.0}) hit(stabKick, bar(b) + off, 0.9);

    Track &timp = s.add("timpani", Timbre::Timpani, 0.34, 0.0, 0.35);
    for (int b : {1, 3, 11, 19, 27}) hit(timp, bar(b), 0.95, 40);
    // A 2-beat roll with 0.125-beat steps gives int(16 + 0.5) = 16 strokes rising from 0.3 to 1.0,
    // the last one on beat 3.875 just before the bar 37 hit.
    roll(timp, bar(36) + 2, 2, 0.125, 0.3, 1.0, 40);
    hit(timp, bar(37), 1.1, 40);

    Track &crash = s.add("crash", Timbre::Crash, 0.41, 0.0, 0.35);
    // A crash marks the first bar, the drive, each later section and the final hit.
    for (int b : {1, 3, 11, 19, 27, 37}) hit(crash, bar(b), 0.9);
    return s;
}

} // namespace music
