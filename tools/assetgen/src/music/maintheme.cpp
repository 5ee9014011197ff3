// SPDX-License-Identifier: GPL-3.0-or-later
// "maintheme": the title sequence, about 50 s (the menu music follows at 52 s).
// D minor, 120 bpm: a hit and a string ostinato as the fleet arrives, the heroic theme
// in the brass, a soaring string part, the theme once more and a closing cadence.
#include "music/common.h"
#include "music/music.h"

namespace music {

Song mainTheme()
{
    Song s;
    s.bpm = 120;
    // 24 bars: 2 build bars plus the 20-bar body (a, b and a2) give 22, and bars 23-24 hold the
    // cadence written out note by note.
    s.beats = 24 * 4;
    s.tail = 2.4;
    s.fadeOut = 0.8;
    s.reverbRoom = 0.82;
    s.reverbDamp = 0.45;
    s.delayBeats = 0.75;

    const std::vector<std::string> build = {"Dm", "Dm"};
    const std::vector<std::string> a = {"Dm", "Bb", "C", "A", "Dm", "Bb", "Gm", "A"};
    const std::vector<std::string> b = {"F", "C", "Dm", "Bb", "F", "C", "Bb", "A"};
    const std::vector<std::string> a2 = {"Dm", "Bb", "C", "A"};
    const std::vector<std::string> end = {"Dm", "Dm"};
    // body spans bars 3-22: a is bars 3-10, b is 11-18 and a2 is 19-22.
    const auto body = cat(cat(a, b), a2);
    auto bar = [](int n) { return (n - 1) * 4.0; };

    const std::vector<std::string> theme = {"d5:1.5 a4:0.5 d5:1 f5:1", "f5:0.5 d5:0.5 c5:1 d5:2",
                                            "c5:1.5 g4:0.5 c5:1 e5:1", "f5:1 e5:1 c#5:2",
                                            "d5:1.5 a4:0.5 d5:1 f5:1", "g5:1 f5:1 d5:1 bb4:1",
                                            "g4:0.5 a4:0.5 bb4:1 c5:1 d5:1", "e5:2 c#5:1 a4:1"};

    Track &brass = s.add("brass", Timbre::Brass, 0.64, 0.1, 0.35);
    // The theme fills bars 3-10. Its first four bars return at 19-22 over a2.
    synth::bars(brass, bar(3), theme, 0, 0.85);
    synth::bars(brass, bar(19), {theme[0], theme[1], theme[2], theme[3]}, 0, 0.95);
    // The cadence rhythm places d5 at beats 0, 1.5 and 3 of bar 23, then holds a whole bar. The
    // bass notes and timpani hits below use the same offsets.
    synth::bars(brass, bar(23), {"d5:1 r:0.5 d5:1 r:0.5 d5:1", "d5:4"}, 0, 1.0);

    Track &horns = s.add("horns", Timbre::Brass, 0.24, -0.2, 0.45);
    horns.voice.env = {0.12, 0.4, 0.85, 0.35};
    // Horns hold the b chords over bars 11-18. The separate Dm call spans 8 beats from beat 0,
    // covering both build bars.
    synth::chordBlock(horns, b, bar(11), 4, 53, 65, 0.6);
    synth::chordBlock(horns, {"Dm"}, bar(1), 8, 50, 62, 0.5);

    Track &violins = s.add("violins", Timbre::Strings, 0.64, -0.15, 0.45);
    synth::bars(violins, bar(11),
                {"a5:2 c6:1 a5:1", "g5:2 e5:1 g5:1", "f5:1.5 e5:0.5 d5:1 a5:1", "bb5:2 a5:1 f5:1",
                 "a5:1.5 g5:0.5 f5:1 c6:1", "g5:2 e5:1 c5:1", "d5:1 f5:1 bb5:1 a5:1", "e5:1 a5:1 c#6:2"},
                0, 0.8);
    // Violins repeat the theme's first four bars at a +12 offset over a2, alongside the brass.
    synth::bars(violins, bar(19), {theme[0], theme[1], theme[2], theme[3]}, 12, 0.7);

    Track &ost = s.add("ostinato", Timbre::Strings, 0.68, 0.3, 0.25);
    ost.voice.env = {0.005, 0.1, 0.5, 0.08};
    ost.voice.vibrato = 0;
    const std::vector<int> drive = {0, 0, 1, 0, 2, 0, 1, 0};
    synth::arpeggio(ost, build, 0, 4, 50, 62, drive, 0.25, 0.45, 0.6);
    // Overwrites the velocity of every note in ost so far, which are only the build-bar notes,
    // with a ramp: note i of n gets 0.25 + 0.5 * i / n. With 32 notes the last one gets about
    // 0.73. This must stay before the body call, or the body notes would be ramped too.
    for (size_t i = 0; i < ost.notes.size(); ++i) ost.notes[i].vel = 0.25 + 0.5 * double(i) / double(ost.notes.size());
    synth::arpeggio(ost, body, bar(3), 4, 50, 62, drive, 0.25, 0.65, 0.6);

    Track &pad = s.add("pad", Timbre::Pad, 0.17, 0.0, 0.5);
    synth::chordBlock(pad, cat(build, body), 0, 4, 55, 69, 0.6, 1.02);
    Track &choir = s.add("choir", Timbre::Choir, 0.19, 0.2, 0.6);
    synth::chordBlock(choir, b, bar(11), 4, 57, 72, 0.6);
    synth::chordBlock(choir, a2, bar(19), 4, 57, 72, 0.7);

    Track &bass = s.add("bass", Timbre::Bass, 0.40, 0.0, 0.05);
    // The bass follows body over bars 3-22; the cadence notes follow.
    synth::bassLine(bass, body, bar(3), 4, 2, "XxxXxxXx", 0.5, 0.8, 0.8);
    bass.notes.push_back({bar(23), 0.9, 38, 1.0});
    bass.notes.push_back({bar(23) + 1.5, 0.9, 38, 1.0});
    bass.notes.push_back({bar(23) + 3, 0.9, 38, 1.0});
    bass.notes.push_back({bar(24), 3.5, 38, 1.0});

    Track &kick = s.add("kick", Timbre::Kick, 0.38, 0.0, 0.05);
    // Twenty repeats of the one-bar pattern cover bars 3-22.
    synth::pattern(kick, "X.....x.X.....x.", bar(3), 20, 0.25, 60, 0.85);
    Track &snare = s.add("snare", Timbre::Snare, 1.14, 0.0, 0.2);
    synth::pattern(snare, "....X.......X...", bar(3), 7, 0.25, 60, 0.8);
    // Bar 10 gets a fill ending the a section, together with the tom fill on the same bar.
    synth::pattern(snare, "....X.......X.gX", bar(10), 1, 0.25, 60, 0.8);
    synth::pattern(snare, "....X.......X...", bar(11), 7, 0.25, 60, 0.8);
    // This roll fills the second half of bar 18, leading into a2 at bar 19.
    roll(snare, bar(18) + 2, 2, 0.125, 0.3, 0.9);
    synth::pattern(snare, "....X.......X...", bar(19), 4, 0.25, 60, 0.85);
    Track &hat = s.add("hats", Timbre::HatClosed, 0.73, 0.25, 0.1);
    synth::pattern(hat, "x.o.x.o.x.o.x.o.", bar(3), 20, 0.25, 60, 0.7);
    Track &toms = s.add("toms", Timbre::Tom, 0.21, -0.1, 0.2);
    synth::pattern(toms, "........X.x.X.x.", bar(10), 1, 0.25, 50, 0.8);
    // A second tom fill on bar 22 leads into the cadence.
    synth::pattern(toms, "X.x.X.x.X.x.X.x.", bar(22), 1, 0.25, 45, 0.8);

    Track &timp = s.add("timpani", Timbre::Timpani, 0.25, 0.0, 0.35);
    hit(timp, 0, 1.0, 38);
    // Starts at beat 4 (bar 2) and lasts the whole second build bar, after the single hit on beat
    // 0.
    roll(timp, 4, 4, 0.125, 0.2, 0.95, 38);
    for (int n : {3, 11, 19}) hit(timp, bar(n), 0.95, 38);
    hit(timp, bar(23), 1.0, 38);
    hit(timp, bar(23) + 1.5, 0.9, 38);
    hit(timp, bar(23) + 3, 0.9, 33);
    hit(timp, bar(24), 1.1, 38);

    Track &taiko = s.add("taiko", Timbre::Taiko, 0.27, 0.0, 0.3);
    hit(taiko, 0, 1.0);
    synth::pattern(taiko, "x...x...x...x.x.", bar(2), 1, 0.25, 60, 0.8);
    hit(taiko, bar(24), 1.0);

    Track &crash = s.add("crash", Timbre::Crash, 0.38, 0.0, 0.4);
    for (int n : {1, 3, 11, 19, 24}) hit(crash, bar(n), 0.9);
    return s;
}

} // namespace music
