// SPDX-License-Identifier: GPL-3.0-or-later
// "space": calm cruising between the stars, about 2.5 min. E minor, 66 bpm.
// Slow chords, a bell arpeggio with echoes and a few far-off sparkles; the flute sings
// twice and a choir fills the middle.
#include "music/common.h"
#include "music/music.h"
#include "rng.h"

#include <utility>

namespace music {

namespace {
// chords held for a number of bars each
void holds(Track &t, const std::vector<std::pair<std::string, int>> &chords, double start, int low, int high, double vel)
{
    // Lays the chords end to end from start, each held n bars of 4 beats. For example, {{"Em9",
    // 2}, {"Cmaj7", 2}} from 0 places Em9 at beat 0 for 8 beats and Cmaj7 at beat 8.
    double pos = start;
    for (const auto &[c, n] : chords) {
        synth::chordBlock(t, {c}, pos, n * 4.0, low, high, vel, 1.01);
        pos += n * 4.0;
    }
}
} // namespace

Song space()
{
    Song s;
    s.bpm = 66;
    // 40 bars: form below joins five blocks of 8 bars each, and perBar gets one entry per bar.
    s.beats = 40 * 4;
    s.tail = 4.0;
    s.fadeOut = 3.0;
    s.reverbRoom = 0.92;
    s.reverbDamp = 0.35;
    s.delayBeats = 0.75;
    s.delayFeedback = 0.45;
    auto bar = [](int n) { return (n - 1) * 4.0; };

    const std::vector<std::pair<std::string, int>> c1 = {{"Em9", 2}, {"Cmaj7", 2}, {"G", 2}, {"Dsus4", 1}, {"D", 1}};
    const std::vector<std::pair<std::string, int>> c3 = {{"Am9", 2}, {"Cmaj7", 2}, {"Em9", 2}, {"Bm7", 2}};
    const std::vector<std::pair<std::string, int>> c5 = {{"Em9", 2}, {"Cmaj7", 2}, {"G", 2}, {"Em9", 2}};
    std::vector<std::pair<std::string, int>> form;
    // The block order c1, c1, c3, c1, c5 puts section starts at bars 1, 9, 17, 25 and 33.
    for (const auto *c : {&c1, &c1, &c3, &c1, &c5}) form.insert(form.end(), c->begin(), c->end());
    std::vector<std::string> perBar;
    for (const auto &[c, n] : form)
        for (int i = 0; i < n; ++i) perBar.push_back(c);

    Track &pad = s.add("pad", Timbre::Pad, 0.2, 0.0, 0.6);
    pad.voice.env = {1.5, 1.0, 0.9, 2.5};
    holds(pad, form, 0, 52, 71, 0.6);

    Track &sub = s.add("sub", Timbre::SubBass, 0.46, 0.0, 0.0);
    sub.voice.env = {0.6, 0.5, 0.9, 1.5};
    {
        double pos = 0;
        for (const auto &[c, n] : form) {
            // Each sub note spans its chord's whole hold minus half a beat, so it ends just before
            // the next chord's note.
            sub.notes.push_back({pos, n * 4.0 - 0.5, double(synth::chordNotes(c, 2).front()), 0.6});
            pos += n * 4.0;
        }
    }

    Track &bell = s.add("bell", Timbre::Bell, 0.83, 0.25, 0.55);
    bell.delay = 0.45;
    // perBar entries 0-31 drive bars 1-32 at a step of 1.0.
    synth::arpeggio(bell, std::vector<std::string>(perBar.begin(), perBar.begin() + 32), 0, 4, 64, 79,
                    {0, 2, 1, 3, 2, 4, 3, 1}, 1.0, 0.55, 1.0);
    // Entries 32-37 cover bars 33-38 at twice the step with a four-step pattern, which leaves bars
    // 39-40 without bell.
    synth::arpeggio(bell, std::vector<std::string>(perBar.begin() + 32, perBar.begin() + 38), bar(33), 4, 64, 79,
                    {0, 2, 1, 3}, 2.0, 0.45, 1.0);

    Track &flute = s.add("flute", Timbre::Flute, 0.89, -0.15, 0.55);
    flute.delay = 0.25;
    flute.voice.env = {0.15, 0.4, 0.85, 0.5};
    // The flute enters on the two c1 repeats, at bars 9 and 25.
    synth::bars(flute, bar(9), {"b4:2 d5:1 e5:1", "g5:3 f#5:1", "e5:2 d5:1 b4:1", "e5:4", "d5:2 b4:1 g4:1", "a4:3 b4:1",
                                "a4:4", "f#4:4"},
                0, 0.7, 0.97);
    synth::bars(flute, bar(25), {"e5:2 g5:1 a5:1", "b5:3 a5:1", "g5:2 e5:1 d5:1", "e5:4", "d5:2 g5:1 b5:1", "a5:3 g5:1",
                                 "g5:2 a5:2", "f#5:4"},
                0, 0.72, 0.97);

    Track &choir = s.add("choir", Timbre::Choir, 0.25, 0.2, 0.7);
    choir.voice.env = {1.2, 1.0, 0.9, 2.0};
    // The choir holds the c3 chords at bar 17, exactly where the pad plays the same block.
    holds(choir, c3, bar(17), 59, 74, 0.55);

    Track &pulse = s.add("pulse", Timbre::Kick, 0.47, 0.0, 0.3);
    // Twenty-four repeats cover bars 9-32, so the pulse is absent in the first and last sections.
    synth::pattern(pulse, "x.....o.........", bar(9), 24, 0.25, 60, 0.4);

    // far-off sparkles from the E minor pentatonic scale
    Track &sparkle = s.add("sparkle", Timbre::Bell, 0.45, 0.6, 0.8);
    sparkle.delay = 0.5;
    // This table has five entries, so it is indexed with rng.below(5).
    const int scale[5] = {88, 91, 93, 95, 98};
    Rng rng(66);
    // Sparkles fill bars 1-38 only. The three rng draws per note come in a fixed order, so
    // reordering them changes every later sparkle.
    for (int b = 1; b <= 38; ++b) {
        const int n = rng.below(3);
        for (int k = 0; k < n; ++k) {
            // Places each sparkle on a half-beat grid: a draw of 5 puts it 2.5 beats into bar b.
            const double beat = bar(b) + rng.below(8) * 0.5;
            sparkle.notes.push_back({beat, 0.5, double(scale[rng.below(5)]), rng.range(0.25, 0.5)});
        }
    }
    return s;
}

} // namespace music
