// SPDX-License-Identifier: GPL-3.0-or-later
// "menu": the main menu, about 51 s, restarted every 52 s. D minor, 96 bpm.
// The theme's opening turned calm: pad and a glassy arpeggio, a light groove, the
// melody on the flute, and a clean ending so the restart joins without a bump.
#include "music/common.h"
#include "music/music.h"

namespace music {

Song menu()
{
    Song s;
    s.bpm = 96;
    s.beats = 20 * 4;
    s.tail = 1.4;
    s.fadeOut = 1.0;
    s.reverbRoom = 0.8;
    s.reverbDamp = 0.5;
    s.delayBeats = 0.75;
    s.delayFeedback = 0.38;
    auto bar = [](int n) { return (n - 1) * 4.0; };

    const std::vector<std::string> cycle = {"Dm", "Bb", "F", "C", "Dm", "Bb", "Gm", "A"};
    const auto chords = cat(cat(rep(cycle, 2), {"Dm", "A", "Dm"}), {"Dm"});
    // bars 1-8, 9-16, then 17 Dm, 18 A, 19 Dm, 20 Dm

    Track &pad = s.add("pad", Timbre::Pad, 0.13, 0.0, 0.5);
    synth::chordBlock(pad, chords, 0, 4, 53, 69, 0.65, 1.02);

    Track &arp = s.add("arpeggio", Timbre::Pluck, 0.42, 0.2, 0.35);
    arp.delay = 0.3;
    arp.voice.brightness = 0.7;
    synth::arpeggio(arp, std::vector<std::string>(chords.begin(), chords.end() - 1), 0, 4, 62, 76,
                    {0, 1, 2, 3, 2, 1, 3, 4}, 0.5, 0.6, 0.7);

    Track &sub = s.add("bass", Timbre::SubBass, 0.31, 0.0, 0.0);
    synth::bassLine(sub, std::vector<std::string>(chords.begin() + 4, chords.end() - 1), bar(5), 4, 2, "x--.x-x-", 0.5,
                    0.8, 0.95);

    Track &kick = s.add("kick", Timbre::Kick, 0.36, 0.0, 0.0);
    synth::pattern(kick, "x.........x.....", bar(5), 14, 0.25, 60, 0.75);
    Track &rim = s.add("rim", Timbre::Rim, 1.2, -0.2, 0.3);
    synth::pattern(rim, "....x.......x...", bar(5), 14, 0.25, 60, 0.7);
    Track &shaker = s.add("shaker", Timbre::Shaker, 0.63, 0.3, 0.2);
    synth::pattern(shaker, "x.o.x.o.x.o.x.oo", bar(9), 10, 0.25, 60, 0.6);

    Track &flute = s.add("flute", Timbre::Flute, 0.64, -0.1, 0.5);
    flute.delay = 0.2;
    synth::bars(flute, bar(5),
                {"d5:2 a4:1 d5:1", "f5:3 e5:1", "c5:2 a4:1 c5:1", "e5:4", "d5:2 a4:1 d5:1", "f5:2 g5:1 a5:1",
                 "c6:2 a5:1 f5:1", "g5:4", "f5:1.5 e5:0.5 d5:2", "d5:1.5 c5:0.5 bb4:2", "c5:1.5 d5:0.5 f5:2",
                 "e5:1.5 f5:0.5 g5:2", "a5:3 g5:1", "e5:2 c#5:2", "d5:4"},
                0, 0.72);

    Track &bell = s.add("bell", Timbre::Bell, 0.48, 0.35, 0.6);
    bell.delay = 0.35;
    synth::bars(bell, bar(13), {"d6:2 a5:2", "f5:2 d5:2", "bb5:2 g5:2", "a5:2 e5:2"}, 0, 0.55);
    synth::bars(bell, bar(19), {"a5:1 d6:1 e6:1 f6:1", "d6:4"}, 0, 0.45);

    Track &crash = s.add("cymbal", Timbre::Crash, 0.28, 0.0, 0.5);
    hit(crash, bar(5), 0.6);
    hit(crash, bar(13), 0.6);
    return s;
}

} // namespace music
