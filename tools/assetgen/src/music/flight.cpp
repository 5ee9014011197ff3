// SPDX-License-Identifier: GPL-3.0-or-later
// "flight": under way with the propulsion on, about 2.5 min. A minor, 128 bpm.
// Four-on-the-floor drive with a sequenced bass and arpeggio, a lead melody, a
// breakdown, the melody again with brass, a tom bridge and a short outro.
#include "music/common.h"
#include "music/music.h"

namespace music {

Song flight()
{
    Song s;
    s.bpm = 128;
    // Holds 78 bars, and the chords list below is built to exactly 78 entries, one per bar. Both
    // slice and chords[b - 1] index that list by bar number, so a change to the form must keep the
    // two counts equal.
    s.beats = 78 * 4;
    s.tail = 2.0;
    s.fadeOut = 1.2;
    s.reverbRoom = 0.7;
    s.reverbDamp = 0.5;
    s.delayBeats = 0.75;
    s.delayFeedback = 0.35;
    // Turns a 1-based bar number into its starting beat in 4/4: bar(1) is 0, bar(25) is 96 and
    // bar(77) is 304.
    auto bar = [](int n) { return (n - 1) * 4.0; };

    const std::vector<std::string> loop = {"Am", "F", "C", "G"};
    const std::vector<std::string> loop2 = {"Am", "F", "G", "Em"};
    const std::vector<std::string> brk = {"F", "G", "Am", "Am", "Dm", "F", "G", "G"};
    const std::vector<std::string> bridge = {"F", "G", "Em", "Am", "F", "G", "Em", "E"};
    // bars: 1-8 intro, 9-24 groove, 25-40 melody, 41-48 breakdown, 49-64 melody with brass,
    // 65-72 bridge, 73-78 outro
    std::vector<std::string> chords = rep(loop, 2);                       // 1-8
    // The seven appends give 8 + 16 + 16 + 8 + 16 + 8 + 6 = 78 chords, matching the bar ranges in
    // the trailing comments.
    chords = cat(chords, rep(loop, 4));                                   // 9-24
    chords = cat(chords, rep(cat(loop, loop2), 2));                       // 25-40
    chords = cat(chords, brk);                                            // 41-48
    chords = cat(chords, rep(cat(loop, loop2), 2));                       // 49-64
    chords = cat(chords, bridge);                                         // 65-72
    chords = cat(chords, {"Am", "F", "G", "Am", "Am", "Am"});             // 73-78
    // Returns the chords of bars from through to, both 1-based and inclusive. For example,
    // slice(41, 48) copies elements 40 to 47, which are the eight breakdown chords.
    auto slice = [&](int from, int to) {
        return std::vector<std::string>(chords.begin() + (from - 1), chords.begin() + to);
    };

    Track &bass = s.add("bass", Timbre::Bass, 0.39, 0.0, 0.02);
    bass.voice.brightness = 0.9;
    // The bass runs in three spans (1-40, the sparser breakdown pattern over 41-48, and 49-76),
    // which leaves bars 77-78 to the single held note below.
    synth::bassLine(bass, slice(1, 40), 0, 4, 2, ".xox.xox", 0.5, 0.8, 0.7);
    synth::bassLine(bass, slice(41, 48), bar(41), 4, 2, "x-------", 0.5, 0.6, 0.95);
    synth::bassLine(bass, slice(49, 76), bar(49), 4, 2, ".xox.xox", 0.5, 0.85, 0.7);
    // A lone note from beat 304 lasting 3 beats closes the bass. The leading fields are start
    // beat, length and pitch, as in the other hand-written notes.
    bass.notes.push_back({bar(77), 3.0, 45, 0.9});

    Track &arp = s.add("arpeggio", Timbre::Pluck, 0.27, 0.25, 0.25);
    arp.delay = 0.25;
    // The arpeggio enters at bar 3, two bars after the bass. The breakdown call at bar 41 swaps in
    // a four-step index pattern and doubles the step value from 0.25 to 0.5.
    synth::arpeggio(arp, slice(3, 40), bar(3), 4, 57, 72, {0, 1, 2, 3, 1, 2, 3, 4}, 0.25, 0.6, 0.6);
    synth::arpeggio(arp, slice(41, 48), bar(41), 4, 60, 76, {0, 2, 1, 3}, 0.5, 0.5, 0.8);
    synth::arpeggio(arp, slice(49, 72), bar(49), 4, 57, 72, {0, 1, 2, 3, 1, 2, 3, 4}, 0.25, 0.65, 0.6);
    synth::arpeggio(arp, slice(73, 76), bar(73), 4, 57, 72, {0, 1, 2, 3, 1, 2, 3, 4}, 0.25, 0.5, 0.6);

    Track &pad = s.add("pad", Timbre::Pad, 0.12, 0.0, 0.45);
    pad.voice.env = {0.3, 1.0, 0.85, 0.8};
    // The pad covers bars 9-76, so it is silent in the intro and under the final two outro bars.
    synth::chordBlock(pad, slice(9, 76), bar(9), 4, 55, 69, 0.6, 1.0);

    const std::vector<std::string> melody = {"a4:0.5 c5:0.5 e5:1 a5:1 g5:0.5 e5:0.5", "f5:1.5 e5:0.5 c5:1 a4:1",
                                             "g4:0.5 c5:0.5 e5:1 g5:1 e5:0.5 c5:0.5", "d5:2 b4:1 g4:1",
                                             "a4:0.5 c5:0.5 e5:1 a5:1 b5:0.5 c6:0.5", "a5:1.5 g5:0.5 f5:1 c5:1",
                                             "b4:1 d5:1 g5:1 f5:0.5 d5:0.5", "e5:3 r:1"};
    const std::vector<std::string> answer = {"e5:1 a5:1 c6:1 b5:0.5 a5:0.5", "a5:1.5 g5:0.5 f5:2",
                                             "e5:1 g5:1 c6:1 b5:0.5 g5:0.5", "b5:2 d6:1 b5:1",
                                             "c6:1.5 b5:0.5 a5:1 e5:1", "f5:1 a5:1 c6:1 a5:1",
                                             "g5:1 b5:1 d6:1 b5:0.5 g5:0.5", "e5:4"};
    Track &lead = s.add("lead", Timbre::Lead, 0.46, -0.1, 0.3);
    lead.delay = 0.2;
    // melody and answer are eight bars each, so each call fills 16 bars: first 25-40, then 49-64.
    synth::bars(lead, bar(25), cat(melody, answer), 0, 0.8);
    synth::bars(lead, bar(49), cat(melody, answer), 0, 0.85);
    // The bridge line covers bars 65-72. It ends on g#5 over the E chord that closes the bridge
    // progression, just before the return to Am at bar 73.
    synth::bars(lead, bar(65),
                {"a5:2 g5:1 f5:1", "g5:2 f5:1 d5:1", "e5:1 g5:1 b5:2", "a5:2 e5:2", "c6:2 a5:1 f5:1",
                 "d6:2 b5:1 g5:1", "b5:1 g5:1 e5:1 b4:1", "g#5:4"},
                0, 0.85);

    Track &brass = s.add("brass", Timbre::Brass, 0.41, 0.2, 0.3);
    brass.voice.env = {0.02, 0.2, 0.5, 0.15};
    // Brass plays only in the second melody section. Each bar reads its own entry from chords, so
    // the stabs follow the loop/loop2 alternation: one on the downbeat and a shorter one at beat
    // 1.5.
    for (int b = 49; b <= 64; ++b) {
        const std::string &c = chords[size_t(b - 1)];
        synth::chordBlock(brass, {c}, bar(b), 0.75, 55, 67, 0.7, 1.0);
        synth::chordBlock(brass, {c}, bar(b) + 1.5, 0.5, 55, 67, 0.6, 1.0);
    }

    Track &kick = s.add("kick", Timbre::Kick, 0.28, 0.0, 0.02);
    // Sixteen steps of 0.25 beat span one bar. So 40 repeats cover bars 1-40, the breakdown gets
    // one kick per bar for 8 bars, and 28 repeats from bar 49 reach bar 76, just before the final
    // hit at 77.
    synth::pattern(kick, "x...x...x...x...", 0, 40, 0.25, 60, 0.9);
    synth::pattern(kick, "x...............", bar(41), 8, 0.25, 60, 0.5);
    synth::pattern(kick, "x...x...x...x...", bar(49), 28, 0.25, 60, 0.9);
    hit(kick, bar(77), 1.0);

    Track &clap = s.add("clap", Timbre::Clap, 0.84, 0.0, 0.25);
    // Claps cover bars 9-40 and 49-72, with none in the intro, the breakdown or the outro.
    synth::pattern(clap, "....x.......x...", bar(9), 32, 0.25, 60, 0.8);
    synth::pattern(clap, "....x.......x...", bar(49), 24, 0.25, 60, 0.85);
    Track &snare = s.add("snare", Timbre::Snare, 0.41, 0.0, 0.2);
    // Each roll fills the second half of the last bar before a section change: bar 8 leads into 9,
    // 24 into 25, and so on up to bar 72 leading into the outro at 73.
    for (int b : {8, 24, 40, 48, 64, 72}) roll(snare, bar(b) + 2, 2, 0.25, 0.4, 0.9);

    Track &hat = s.add("hats", Timbre::HatClosed, 0.39, 0.3, 0.05);
    // Hats cover bars 5-40 and then 49-76.
    synth::pattern(hat, "x.xXx.xXx.xXx.xX", bar(5), 36, 0.25, 60, 0.6);
    synth::pattern(hat, "x.xXx.xXx.xXx.xX", bar(49), 28, 0.25, 60, 0.65);
    Track &ohat = s.add("open hat", Timbre::HatOpen, 0.34, -0.3, 0.1);
    synth::pattern(ohat, "..x...x...x...x.", bar(25), 16, 0.25, 60, 0.6);
    synth::pattern(ohat, "..x...x...x...x.", bar(49), 16, 0.25, 60, 0.6);

    Track &toms = s.add("toms", Timbre::Tom, 0.22, 0.0, 0.25);
    // This is one call per bridge bar so the pitch can alternate: odd bars get 45 and even bars
    // get 43. For example, bar 65 uses 45 and bar 66 uses 43.
    for (int b = 65; b <= 72; ++b) synth::pattern(toms, "x..x..x.....x.x.", bar(b), 1, 0.25, b % 2 ? 45 : 43, 0.7);

    Track &crash = s.add("crash", Timbre::Crash, 0.24, 0.0, 0.3);
    // Crashes mark each section start, plus bars 33 and 57 where the answer phrase begins inside
    // each melody section, plus the final chord at bar 77.
    for (int b : {9, 25, 33, 49, 57, 65, 73, 77}) hit(crash, bar(b), 0.85);
    return s;
}

} // namespace music
