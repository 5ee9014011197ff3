// SPDX-License-Identifier: GPL-3.0-or-later
// "victory": a fanfare for a promotion, a capture or the won war, about 32 s.
// C major, 100 bpm: brass fanfare over marching snare and timpani, strings and a final
// chord with a roll.
#include "music/common.h"
#include "music/music.h"

namespace music {

Song victory()
{
    Song s;
    s.bpm = 100;
    // 12 bars, one per entry in chords.
    s.beats = 12 * 4;
    s.tail = 3.2;
    s.fadeOut = 2.0;
    s.reverbRoom = 0.85;
    s.reverbDamp = 0.4;
    auto bar = [](int n) { return (n - 1) * 4.0; };

    const std::vector<std::string> chords = {"C", "F", "G", "C", "Am", "F", "G", "G7",
                                             "C", "F", "G", "C"};
    // The triplet groups are 0.33 + 0.33 + 0.34 = 1 beat, so each phrase still totals 4 beats; the
    // first phrase sums to exactly 4.
    const std::vector<std::string> fanfare = {
        "g4:0.33 g4:0.33 g4:0.34 c5:1.5 g4:0.5 c5:0.5 e5:0.5", "f5:1.5 e5:0.5 d5:1 c5:1",
        "d5:0.33 d5:0.33 d5:0.34 g5:2 f5:0.5 e5:0.5",          "e5:3 r:1",
        "c5:1 e5:1 a5:1.5 g5:0.5",                              "f5:1 a5:1 c6:1.5 a5:0.5",
        "g5:1.5 f5:0.5 e5:1 d5:1",                              "d5:0.33 e5:0.33 f5:0.34 g5:3",
        "c6:2 g5:1 e5:1",                                       "f5:1 a5:1 c6:1 a5:1",
        "g5:1 f5:1 e5:1 d5:1",                                  "c5:4"};

    Track &trumpets = s.add("trumpets", Timbre::Brass, 0.9, 0.1, 0.35);
    trumpets.voice.brightness = 1.2;
    synth::bars(trumpets, 0, fanfare, 0, 0.9, 0.9);
    Track &horns = s.add("horns", Timbre::Brass, 0.29, -0.2, 0.45);
    horns.voice.env = {0.08, 0.4, 0.85, 0.4};
    // Horns hold all but the last chord. The final C is voiced as two blocks, 48-64 and 64-72,
    // each lasting 3.5 beats.
    synth::chordBlock(horns, std::vector<std::string>(chords.begin(), chords.end() - 1), 0, 4, 52, 64, 0.65, 0.98);
    synth::chordBlock(horns, {"C"}, bar(12), 3.5, 48, 64, 0.9, 1.0);
    synth::chordBlock(horns, {"C"}, bar(12), 3.5, 64, 72, 0.8, 1.0);

    Track &strings = s.add("strings", Timbre::Strings, 0.31, 0.25, 0.5);
    synth::chordBlock(strings, chords, 0, 4, 60, 76, 0.6, 1.0);
    Track &violins = s.add("violins", Timbre::Strings, 0.75, -0.25, 0.5);
    // Violins double the last four fanfare bars (9-12) but replace the closing c5 with c6.
    synth::bars(violins, bar(9), {fanfare[8], fanfare[9], fanfare[10], "c6:4"}, 0, 0.7);

    Track &low = s.add("low strings", Timbre::Strings, 0.39, 0.0, 0.3);
    for (size_t i = 0; i < chords.size(); ++i) {
        const int root = synth::chordNotes(chords[i], 2).front();
        low.notes.push_back({i * 4.0, 2.0, double(root), 0.7});
        // The second half-bar note is root + 7 on odd i and root + 12 on even i.
        low.notes.push_back({i * 4.0 + 2, 2.0, double(root + (i % 2 ? 7 : 12)), 0.6});
    }

    Track &snare = s.add("snare", Timbre::Snare, 1.0, 0.0, 0.25);
    // Bars 4 and 8 get the denser fill pattern; bars 1-11 each get one call and bar 12 gets the
    // roll.
    for (int b = 1; b <= 11; ++b) synth::pattern(snare, b % 4 == 0 ? "x.x.xxx.x.xxXXXX" : "x..xx.x.x..xx.x.", bar(b), 1, 0.25, 60, 0.6);
    roll(snare, bar(12), 3, 0.0625, 0.3, 0.9);

    Track &timp = s.add("timpani", Timbre::Timpani, 0.41, 0.0, 0.35);
    for (int b = 1; b <= 11; ++b) {
        const int root = synth::chordNotes(chords[size_t(b - 1)], 2).front();
        hit(timp, bar(b), 0.85, root);
        // The second hit goes up a fifth for low roots and down a fourth otherwise, landing on the
        // same pitch class either way. For example, root 40 gives 47 and root 45 gives 40.
        hit(timp, bar(b) + 2, 0.6, root < 43 ? root + 7 : root - 5);
    }
    roll(timp, bar(12), 3, 0.125, 0.4, 1.0, 36);

    Track &crash = s.add("crash", Timbre::Crash, 0.4, 0.0, 0.4);
    for (int b : {1, 5, 9}) hit(crash, bar(b), 0.85);
    // The last crash and the final bass drum hit both land on beat 3 of bar 12, where the 3-beat
    // snare and timpani rolls end.
    hit(crash, bar(12) + 3, 1.0);
    Track &bigDrum = s.add("bass drum", Timbre::Taiko, 0.46, 0.0, 0.3);
    // Eleven repeats put one hit on each half of bars 1-11.
    synth::pattern(bigDrum, "x.......x.......", 0, 11, 0.25, 60, 0.6);
    hit(bigDrum, bar(12) + 3, 1.0);
    return s;
}

} // namespace music
