// SPDX-License-Identifier: GPL-3.0-or-later
// "intro": under the story scroll, about 100 s. D minor, 73 bpm.
// A bell motif out of the dark, the theme on the flute, a rising middle part with brass
// and drums, the theme in full orchestra, and the bell again to close.
#include "music/common.h"
#include "music/music.h"

namespace music {

Song intro()
{
    Song s;
    s.bpm = 73;
    // 30 bars, matching the length of all: 4 intro, 8 theme, 8 rise, 8 theme and 2 coda chords,
    // one per bar.
    s.beats = 30 * 4;
    s.tail = 1.6;
    s.fadeOut = 1.2;
    s.reverbRoom = 0.88;
    s.reverbDamp = 0.45;
    s.delayBeats = 0.75;
    s.delayFeedback = 0.4;

    const std::vector<std::string> introChords = {"Dm", "Dm", "Bb", "A"};
    const std::vector<std::string> themeChords = {"Dm", "Bb", "F", "C", "Dm", "Bb", "Gm", "A"};
    const std::vector<std::string> riseChords = {"Bb", "C", "Dm", "Dm", "Gm", "Bb", "A", "A"};
    const std::vector<std::string> coda = {"Dm", "Dm"};
    // Sections start at bars 1, 5, 13, 21 and 29; the later bar(...) calls line up with these
    // boundaries.
    const auto all = cat(cat(cat(cat(introChords, themeChords), riseChords), themeChords), coda);
    auto bar = [](int b) { return (b - 1) * 4.0; };

    Track &pad = s.add("pad", Timbre::Pad, 0.21, 0.0, 0.5);
    synth::chordBlock(pad, all, 0, 4, 50, 67, 0.7, 1.02);

    Track &choir = s.add("choir", Timbre::Choir, 0.27, -0.2, 0.6);
    // The choir joins on bars 3-4, the last two intro chords. It then follows the rise (13-20) and
    // the second theme (21-28), using a higher range for the theme.
    synth::chordBlock(choir, {"Bb", "A"}, bar(3), 4, 57, 72, 0.45);
    synth::chordBlock(choir, riseChords, bar(13), 4, 57, 72, 0.5);
    synth::chordBlock(choir, themeChords, bar(21), 4, 60, 76, 0.7);

    Track &strings = s.add("strings", Timbre::Strings, 0.27, 0.25, 0.45);
    // Strings carry the theme chords only, in both theme sections: bars 5-12 and 21-28.
    synth::chordBlock(strings, themeChords, bar(5), 4, 55, 72, 0.55);
    synth::chordBlock(strings, themeChords, bar(21), 4, 57, 76, 0.75);

    Track &ostinato = s.add("ostinato", Timbre::Strings, 0.74, -0.3, 0.35);
    ostinato.voice.env = {0.01, 0.15, 0.6, 0.12};
    ostinato.voice.vibrato = 0;
    // The ostinato drives only the rise and the second theme, starting at bars 13 and 21.
    synth::arpeggio(ostinato, riseChords, bar(13), 4, 57, 70, {0, 1, 2, 1, 3, 1, 2, 1}, 0.5, 0.6, 0.7);
    synth::arpeggio(ostinato, themeChords, bar(21), 4, 57, 70, {0, 1, 2, 1, 3, 1, 2, 1}, 0.5, 0.7, 0.7);

    Track &low = s.add("low strings", Timbre::Strings, 0.35, 0.0, 0.35);
    Track &sub = s.add("sub", Timbre::SubBass, 0.51, 0.0, 0.0);
    // Walks all 30 chords by index, with bar i + 1 starting at beat i * 4. The first note that
    // chordNotes returns for argument 2 serves as the root.
    for (size_t i = 0; i < all.size(); ++i) {
        const int root = synth::chordNotes(all[i], 2).front();
        // Low strings skip the four intro bars and enter with the theme at bar 5, playing both
        // root and root + 12.
        if (i >= 4) low.notes.push_back({i * 4.0, 4.0, double(root), 0.6});
        if (i >= 4) low.notes.push_back({i * 4.0, 4.0, double(root + 12), 0.5});
        // The sub plays from bar 1, softer (0.5) under the intro. Its 3.9-beat length leaves a
        // short gap before the next bar's note.
        sub.notes.push_back({i * 4.0, 3.9, double(root), i < 4 ? 0.5 : 0.7});
    }

    Track &bell = s.add("bell", Timbre::Bell, 0.85, 0.3, 0.6);
    bell.delay = 0.35;
    synth::bars(bell, 0, {"a4:1 d5:1 e5:1 f5:1", "e5:2 d5:1 a4:1", "bb4:1 d5:1 f5:1 d5:1", "c#5:2 e5:2"}, 0, 0.7);
    // The opening bell motif returns in shortened form over the two coda bars, 29-30.
    synth::bars(bell, bar(29), {"a4:1 d5:1 e5:1 f5:1", "d5:4"}, 0, 0.6);

    const std::vector<std::string> themeA = {"d5:1.5 e5:0.5 f5:1 a5:1", "g5:1.5 f5:0.5 d5:2",
                                             "c5:1.5 d5:0.5 f5:1 c5:1", "e5:3 r:1",
                                             "d5:1.5 e5:0.5 f5:1 a5:1", "bb5:1.5 a5:0.5 f5:1 d5:1",
                                             "g5:1 f5:1 e5:1 d5:1",     "c#5:3 r:1"};
    Track &flute = s.add("flute", Timbre::Flute, 1.09, -0.1, 0.5);
    flute.delay = 0.18;
    synth::bars(flute, bar(5), themeA, 0, 0.75);

    Track &brass = s.add("brass", Timbre::Brass, 0.9, 0.1, 0.45);
    synth::bars(brass, bar(13),
                {"f5:2 g5:1 a5:1", "g5:2 e5:1 c5:1", "d5:3 e5:1", "f5:2 a5:2", "bb5:2 a5:1 g5:1", "f5:2 d5:1 f5:1",
                 "e5:2 c#5:1 e5:1", "a5:4"},
                -12, 0.7);
    // The second theme reuses themeA at a -12 offset under the violins. The rise gets its own
    // eight-bar line above.
    synth::bars(brass, bar(21), themeA, -12, 0.85);

    Track &violins = s.add("violins", Timbre::Strings, 0.61, -0.15, 0.5);
    synth::bars(violins, bar(21), themeA, 0, 0.8);

    Track &timp = s.add("timpani", Timbre::Timpani, 0.63, 0.0, 0.4);
    hit(timp, bar(1), 0.5, 38);
    hit(timp, bar(3), 0.55, 34);
    roll(timp, bar(4) + 2, 2, 0.125, 0.2, 0.7, 33);
    for (int b : {5, 9}) hit(timp, bar(b), 0.75, 38);
    // Two hits per bar land on that bar's chord root for bars 13-19, with riseChords[b - 13]
    // running from index 0 to 6. Bar 20 gets the roll below instead.
    for (int b = 13; b <= 19; ++b) {
        const int root = synth::chordNotes(riseChords[size_t(b - 13)], 2).front();
        hit(timp, bar(b), 0.6, root);
        hit(timp, bar(b) + 2, 0.45, root);
    }
    roll(timp, bar(20), 4, 0.125, 0.25, 0.95, 33);
    // The same scheme applies for bars 21-27 with themeChords[0..6]; bar 28 is left to the roll
    // that leads into the coda.
    for (int b = 21; b <= 27; ++b) hit(timp, bar(b), 0.8, synth::chordNotes(themeChords[size_t(b - 21)], 2).front());
    roll(timp, bar(28), 4, 0.125, 0.3, 0.9, 33);
    hit(timp, bar(29), 0.9, 38);

    Track &taiko = s.add("taiko", Timbre::Taiko, 0.46, 0.0, 0.35);
    // Seven repeats cover bars 13-19, so bar 20 is left to the timpani and snare rolls.
    synth::pattern(taiko, "X.....x.x.......", bar(13), 7, 0.25, 60, 0.55);
    synth::pattern(taiko, "X.....x.X...x.x.", bar(21), 8, 0.25, 60, 0.7);

    Track &snare = s.add("snare", Timbre::Snare, 0.56, 0.0, 0.4);
    roll(snare, bar(20) + 2, 2, 0.0625, 0.1, 0.8);
    roll(snare, bar(28) + 2, 2, 0.0625, 0.1, 0.7);

    Track &crash = s.add("crash", Timbre::Crash, 0.53, 0.0, 0.5);
    // Crashes mark the rise, the second theme, its midpoint at bar 25 and the coda.
    for (int b : {13, 21, 25, 29}) hit(crash, bar(b), 0.8);
    return s;
}

} // namespace music
