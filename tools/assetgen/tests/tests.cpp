// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the asset generator: the music notation, the synthesiser's level and click
// safety, the effects, the pieces' lengths and the pictures the game relies on.
#include "music/music.h"
#include "paint/pictures.h"
#include "synth/effects.h"
#include "synth/song.h"
#include "synth/wav.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace synth;

namespace {

// Combined RMS over both channels of [from, to), with `to` clamped to the signal length. A
// constant 0.5 on both sides gives 0.5, and an empty range gives 0.
double rms(const Stereo &s, size_t from, size_t to)
{
    double e = 0;
    to = std::min(to, s.size());
    for (size_t i = from; i < to; ++i) e += double(s.l[i]) * s.l[i] + double(s.r[i]) * s.r[i];
    return to > from ? std::sqrt(e / (2.0 * double(to - from))) : 0.0;
}

} // namespace

// ---------------------------------------------------------------- notation

TEST(Notation, NoteNames)
{
    // -1 marks names that must be rejected: an unknown letter, a missing octave, trailing
    // characters and an empty string.
    const struct {
        const char *name;
        int midi;
    } cases[] = {{"c4", 60}, {"a4", 69}, {"C4", 60}, {"f#3", 54}, {"bb2", 46}, {"Eb5", 75},
                 {"b3", 59}, {"c#6", 85}, {"e1", 28}, {"h4", -1}, {"c", -1},  {"c4x", -1}, {"", -1}};
    for (const auto &c : cases) EXPECT_EQ(noteNumber(c.name), c.midi) << c.name;
}

// The octave places the root: C in octave 4 is 60, and Am in octave 3 starts on 57. For "G/B" the
// bass B (47) comes first, below the G triad from 55.
TEST(Notation, ChordSymbols)
{
    const struct {
        const char *symbol;
        int octave;
        std::vector<int> notes;
    } cases[] = {
        {"C", 4, {60, 64, 67}},          {"Am", 3, {57, 60, 64}},         {"D7", 3, {50, 54, 57, 60}},
        {"Bbmaj7", 2, {46, 50, 53, 57}}, {"F#m7", 3, {54, 57, 61, 64}},   {"Gsus4", 3, {55, 60, 62}},
        {"Em9", 3, {52, 55, 59, 62, 66}}, {"C5", 3, {48, 55}},           {"G/B", 3, {47, 55, 59, 62}},
    };
    for (const auto &c : cases) EXPECT_EQ(chordNotes(c.symbol, c.octave), c.notes) << c.symbol;
}

TEST(Notation, VoicingKeepsEveryToneInRange)
{
    for (const char *sym : {"C", "Am7", "Bbmaj7", "F#m", "Em9", "G7"}) {
        // Roots in octave 1 lie far below the range, so every tone has to be moved up by octaves
        // to land within 55..70.
        const auto v = voiceChord(chordNotes(sym, 1), 55, 70);
        ASSERT_FALSE(v.empty());
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
        for (int n : v) {
            EXPECT_GE(n, 55) << sym;
            EXPECT_LE(n, 70) << sym;
        }
    }
}

TEST(Notation, LineCarriesLengthsAndReadsAccentsRestsAndChords)
{
    Track t;
    // Legato 1.0 makes each held length equal its written length, so the expected lengths can be
    // compared exactly.
    Line line(t, 8.0, 0.8, 1.0);
    // Trace: c4 at 8 for 1.5 beats; d4 inherits 1.5 and starts at 9.5; the rest moves to 11.5 with
    // no note; e4 and g4 share 11.5 with length 2, accented; the bar line is skipped; a4 is soft
    // and keeps length 2 from 13.5; b4 lasts 0.25 from 15.5, leaving the position at 15.75.
    line.play("c4:1.5 d4 r:0.5 e4+g4:2! | a4? b4:0.25");
    ASSERT_EQ(t.notes.size(), 6u);
    const struct {
        double beat, len;
        int midi;
        double vel;
    } want[] = {{8.0, 1.5, 60, 0.8}, {9.5, 1.5, 62, 0.8}, {11.5, 2.0, 64, 0.98},
                {11.5, 2.0, 67, 0.98}, {13.5, 2.0, 69, 0.55}, {15.5, 0.25, 71, 0.8}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(t.notes[i].beat, want[i].beat) << i;
        EXPECT_DOUBLE_EQ(t.notes[i].len, want[i].len) << i;
        EXPECT_EQ(t.notes[i].midi, want[i].midi) << i;
        EXPECT_NEAR(t.notes[i].vel, want[i].vel, 1e-9) << i;
    }
    EXPECT_DOUBLE_EQ(line.pos(), 15.75);
}

TEST(Notation, DrumPatternsAndArpeggios)
{
    Track drums;
    // After '|' is dropped the lane has 8 steps of 0.5 beats, so each pass covers 4 beats and
    // plays 4 hits: 2 passes give 8 notes, and the second pass starts at 8.0.
    pattern(drums, "X.x.|o.g.", 4.0, 2, 0.5);
    ASSERT_EQ(drums.notes.size(), 8u);
    EXPECT_DOUBLE_EQ(drums.notes[0].beat, 4.0);
    EXPECT_DOUBLE_EQ(drums.notes[1].beat, 5.0);
    EXPECT_DOUBLE_EQ(drums.notes[4].beat, 8.0); // second time round
    // 'X' must be louder than 'x', and 'o' louder than 'g'.
    EXPECT_GT(drums.notes[0].vel, drums.notes[1].vel);
    EXPECT_GT(drums.notes[2].vel, drums.notes[3].vel);

    Track arp;
    // C voiced in 60..72 gives 60, 64, 67, and index 3 goes an octave above the lowest tone to 72.
    // G gives 62, 67, 71 and then 74. Each chord lasts 2 beats at 0.5 per step, so 4 notes each.
    arpeggio(arp, {"C", "G"}, 0, 2, 60, 72, {0, 1, 2, 3}, 0.5);
    ASSERT_EQ(arp.notes.size(), 8u);
    const int want[8] = {60, 64, 67, 72, 62, 67, 71, 74};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(arp.notes[size_t(i)].midi, want[i]) << i;
}

// ---------------------------------------------------------------- synthesis

TEST(Envelope, StartsAndEndsSilentWithoutJumps)
{
    // Includes an envelope with zero attack, decay and release, which must still start and stop
    // without a jump.
    const Adsr envs[] = {{0.005, 0.1, 0.8, 0.1}, {0.6, 1.0, 0.9, 1.2}, {0.002, 1.6, 0.0, 1.0}, {0.0, 0.0, 1.0, 0.0}};
    for (const auto &e : envs) {
        for (double gate : {0.001, 0.05, 1.0}) {
            EXPECT_EQ(e.at(0.0, gate), 0.0);
            // Some release, at least 4 ms, must be over by this time, even when `r` is zero.
            EXPECT_EQ(e.at(gate + std::max(e.r, 0.004) + 1e-6, gate), 0.0);
            double prev = 0, worst = 0;
            for (double t = 0; t < gate + e.r + 0.01; t += 1.0 / kRate) {
                const double v = e.at(t, gate);
                EXPECT_GE(v, 0.0);
                EXPECT_LE(v, 1.0 + 1e-12);
                worst = std::max(worst, std::fabs(v - prev));
                prev = v;
            }
            // no step bigger than a 2 ms ramp would make
            EXPECT_LE(worst, 1.0 / (0.002 * kRate) + 1e-9) << "a=" << e.a << " gate=" << gate;
        }
    }
}

TEST(Instruments, NotesBeginAndEndInSilence)
{
    // Pitched timbres only; each note must start near zero, end with its last 2 ms nearly silent
    // and still be audible overall.
    const Timbre melodic[] = {Timbre::Pad,  Timbre::Strings, Timbre::Brass, Timbre::Lead,  Timbre::Pluck, Timbre::Bell,
                              Timbre::EPiano, Timbre::Bass, Timbre::SubBass, Timbre::Choir, Timbre::Flute};
    for (Timbre t : melodic) {
        const Stereo s = renderNote(makeVoice(t), 57, 0.5, 0.9, 3);
        ASSERT_GT(s.size(), secToSamples(0.5)) << int(t);
        EXPECT_LT(std::fabs(s.l[0]) + std::fabs(s.r[0]), 0.02) << int(t);
        EXPECT_LT(rms(s, s.size() - secToSamples(0.002), s.size()), 1e-3) << int(t);
        EXPECT_GT(rms(s, 0, s.size()), 0.01) << int(t);
    }
}

// 8 beats at 120 bpm last 4 s, plus a 0.5 s tail, so the render must be exactly 4.5 s of samples.
TEST(Song, RenderIsLevelSafeOfItsLengthAndRepeatable)
{
    Song song;
    song.bpm = 120;
    song.beats = 8;
    song.tail = 0.5;
    Track &bass = song.add("bass", Timbre::Bass, 3.0);
    bassLine(bass, {"C", "G"}, 0, 4, 2, "xxxx", 1.0);
    Track &kick = song.add("kick", Timbre::Kick, 4.0);
    pattern(kick, "x.x.", 0, 4, 0.5);
    Track &pad = song.add("pad", Timbre::Pad, 2.0);
    chordBlock(pad, {"C", "G"}, 0, 4, 55, 70);

    const Stereo a = renderSong(song, -1.0);
    EXPECT_EQ(a.size(), secToSamples(8 * 0.5 + 0.5));
    EXPECT_LE(a.peak(), dbToGain(-1.0) + 1e-6);
    // The peak must fall between -1.5 and -1 dBFS, so the mix is raised to the ceiling and never
    // passes it.
    EXPECT_GT(a.peak(), dbToGain(-1.5)); // normalised up to the ceiling, not left quiet
    const Stereo b = renderSong(song, -1.0);
    // Two renders of the same song must match sample for sample.
    EXPECT_TRUE(a.l == b.l && a.r == b.r);
}

TEST(Wav, WritesAndReadsBack)
{
    QTemporaryDir dir;
    Stereo s(1000);
    for (size_t i = 0; i < s.size(); ++i) {
        s.l[i] = float(0.5 * std::sin(i * 0.05));
        s.r[i] = float(-0.25 * std::cos(i * 0.03));
    }
    const std::string path = dir.filePath("t.wav").toStdString();
    ASSERT_TRUE(writeWav(path, s, 1));
    Stereo back;
    int ch = 0, rate = 0;
    ASSERT_TRUE(readWav(path, back, &ch, &rate));
    EXPECT_EQ(ch, 2);
    EXPECT_EQ(rate, 44100);
    ASSERT_EQ(back.size(), s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // Dither of up to 1 LSB plus rounding allow an error of just under 2 LSB.
        EXPECT_NEAR(back.l[i], s.l[i], 2.0 / 32767);
        EXPECT_NEAR(back.r[i], s.r[i], 2.0 / 32767);
    }
}

// ---------------------------------------------------------------- effects and music

TEST(Effects, EveryEffectIsShortAudibleAndUnclipped)
{
    const auto list = effectList();
    EXPECT_EQ(list.size(), 112u);
    for (const auto &[name, make] : list) {
        const Stereo s = make();
        // The 1.42 s limit leaves room for the padding of the MP3 encoding described in the
        // comment beside it.
        EXPECT_LT(double(s.size()) / kRate, 1.42) << name; // the MP3 adds about 60 ms
        EXPECT_LT(s.peak(), dbToGain(-0.9)) << name;
        EXPECT_GT(rms(s, 0, s.size()), 0.01) << name;
    }
}

TEST(Effects, EngineRhythmQuickensAndRisesWithPower)
{
    // pulses: rises of the level measured over 25 ms windows every 5 ms
    auto pulses = [](const Stereo &s) {
        const size_t window = secToSamples(0.025), hop = secToSamples(0.005);
        std::vector<double> level;
        for (size_t i = 0; i + window <= s.size(); i += hop) level.push_back(rms(s, i, i + window));
        const double top = *std::max_element(level.begin(), level.end());
        int n = 0;
        bool high = false;
        for (double v : level) {
            // Hysteresis: a pulse counts when the level rises above 60 % of the loudest window,
            // and the next one only after the level has fallen below 45 %, so ripple on a single
            // pulse is not counted twice.
            if (!high && v > top * 0.6) ++n, high = true;
            if (v < top * 0.45) high = false;
        }
        return n;
    };
    // spectral centroid below 2 kHz over the first half second
    auto centroid = [](const Stereo &s) {
        const size_t n = secToSamples(0.5);
        double num = 0, den = 0;
        // A direct Fourier sum of the left channel at 5 Hz steps from 10 to 2000 Hz. The centroid
        // is the mean frequency weighted by magnitude.
        for (double f = 10; f < 2000; f += 5) {
            double re = 0, im = 0;
            for (size_t i = 0; i < n; ++i) {
                re += s.l[i] * std::cos(kTwoPi * f * double(i) / kRate);
                im += s.l[i] * std::sin(kTwoPi * f * double(i) / kRate);
            }
            const double m = std::sqrt(re * re + im * im);
            num += f * m;
            den += m;
        }
        return num / den;
    };
    const Stereo p1 = engineRhythm(1), p50 = engineRhythm(50), p100 = engineRhythm(100);
    EXPECT_GE(pulses(p1), 2);
    EXPECT_LE(pulses(p1), 4);
    // Each step up in power must add more than three pulses over the effect's length.
    EXPECT_GT(pulses(p50), pulses(p1) + 3);
    EXPECT_GT(pulses(p100), pulses(p50) + 3);
    EXPECT_GT(centroid(p100), centroid(p1) * 1.5);
}

// Length windows are in seconds, tail included. A note may ring into the tail but must not start
// in it.
TEST(Music, PiecesFitTheTimesTheGamePlaysThem)
{
    const struct {
        const char *name;
        double lo, hi;
    } fits[] = {{"intro", 95, 105},  {"maintheme", 40, 51.9}, {"menu", 40, 51.9},   {"space", 120, 180},
                 {"flight", 120, 180}, {"fight", 50, 62.9},    {"station", 90, 120}, {"victory", 20, 40}};
    const auto list = music::pieces();
    ASSERT_EQ(list.size(), 8u);
    for (const auto &slot : fits) {
        bool found = false;
        for (const auto &[name, make] : list) {
            if (name != slot.name) continue;
            found = true;
            const Song s = make();
            EXPECT_GE(s.lengthSeconds(), slot.lo) << name;
            EXPECT_LE(s.lengthSeconds(), slot.hi) << name;
            double last = 0;
            for (const auto &t : s.tracks)
                for (const auto &n : t.notes) last = std::max(last, n.beat * s.secondsPerBeat());
            EXPECT_LT(last, s.beats * s.secondsPerBeat()) << name << ": a note starts after the end";
        }
        EXPECT_TRUE(found) << slot.name;
    }
}

// ---------------------------------------------------------------- pictures

namespace {
// Euclidean distance in RGB, ignoring alpha. Black to white is about 441.
double colourDistance(QColor a, QColor b)
{
    const double dr = a.red() - b.red(), dg = a.green() - b.green(), db = a.blue() - b.blue();
    return std::sqrt(dr * dr + dg * dg + db * db);
}
} // namespace

TEST(Pictures, GalaxyMapLetsEveryMarkerStandOutAndCentresTheCore)
{
    const QImage map = drawGalaxyMap();
    ASSERT_EQ(map.size(), QSize(768, 768));
    const QColor markers[] = {QColor(0x0000FF), QColor(0x0000AA), QColor(0x00FF00),
                              QColor(0x00AA00), QColor(0xFF0000), QColor(0xAA0000)};
    double worst = 1e9;
    QPoint worstAt;
    double brightest = -1;
    QPoint brightestAt;
    // 9×9 windows every 6 pixels overlap, so no marker-sized patch can slip between them. `worst`
    // keeps the smallest distance from any window's mean colour to any marker colour.
    for (int y = 0; y + 9 <= 768; y += 6) {
        for (int x = 0; x + 9 <= 768; x += 6) {
            double r = 0, g = 0, b = 0;
            for (int j = 0; j < 9; ++j)
                for (int i = 0; i < 9; ++i) {
                    const QColor c = map.pixelColor(x + i, y + j);
                    r += c.red();
                    g += c.green();
                    b += c.blue();
                }
            const QColor mean(int(r / 81), int(g / 81), int(b / 81));
            for (const QColor &m : markers) {
                const double d = colourDistance(m, mean);
                if (d < worst) {
                    worst = d;
                    worstAt = QPoint(x, y);
                }
            }
            // Weighted sums over 81 pixels rather than means; they are only compared with each
            // other. A window's centre is its corner plus 4.
            const double lum = 0.3 * r + 0.59 * g + 0.11 * b;
            if (lum > brightest) {
                brightest = lum;
                brightestAt = QPoint(x + 4, y + 4);
            }
        }
    }
    EXPECT_GT(worst, 110.0) << "a marker would hardly show at " << worstAt.x() << ", " << worstAt.y();
    EXPECT_LE(std::abs(brightestAt.x() - 384), 8);
    EXPECT_LE(std::abs(brightestAt.y() - 384), 8);
    // the corners are dark space
    for (QPoint p : {QPoint(5, 5), QPoint(762, 5), QPoint(5, 762), QPoint(762, 762)})
        EXPECT_LT(qGray(map.pixel(p)), 60);
}

// The tip must be opaque at (10, 1), with nothing in row 0 and nothing in row 1 outside columns
// 8..12, so the fingertip sits at the top edge.
TEST(Pictures, HandPointsWithItsFingertipAtTheHotSpot)
{
    QTemporaryDir dir;
    PictureCatalogue cat;
    makeControls(cat, dir.path());
    const QImage hand(dir.filePath("hand.png"));
    ASSERT_EQ(hand.size(), QSize(32, 32));
    EXPECT_GT(qAlpha(hand.pixel(10, 1)), 160);
    for (int x = 0; x < 32; ++x) EXPECT_LT(qAlpha(hand.pixel(x, 0)), 24) << x; // nothing above the tip
    for (int x = 0; x < 32; ++x) {
        if (x < 8 || x > 12) {
            EXPECT_LT(qAlpha(hand.pixel(x, 1)), 24) << x;
        }
    }
    const QColor cuff = hand.pixelColor(15, 28);
    EXPECT_GT(cuff.blue(), cuff.red() + 80);
    EXPECT_GT(cuff.alpha(), 200);
}

TEST(Pictures, PowerBarRunsFromGreenToRedOverTheScaleSegments)
{
    QTemporaryDir dir;
    PictureCatalogue cat;
    makeControls(cat, dir.path());
    const QImage scale(dir.filePath("powerscale.png")), bar(dir.filePath("powerbar.png"));
    ASSERT_EQ(bar.size(), QSize(201, 25));
    // Percent i maps to column floor(i × 2.01) + 1: 50 maps to 101, 99 to 199, and 0 to 1.
    const QColor first = bar.pixelColor(1, 12), middle = bar.pixelColor(int(std::floor(50 * 2.01)) + 1, 12),
                 last = bar.pixelColor(int(std::floor(99 * 2.01)) + 1, 12);
    EXPECT_GT(first.green(), 200);
    EXPECT_LT(first.red(), 60);
    EXPECT_GT(middle.red(), 200);
    EXPECT_GT(middle.green(), 180);
    EXPECT_GT(last.red(), 200);
    EXPECT_LT(last.green(), 40);
    // every percent has a lit column in both pictures, in the same place
    for (int i = 0; i < 100; ++i) {
        const int x = int(std::floor(i * 2.01)) + 1;
        EXPECT_GT(qGray(scale.pixel(x, 15)), 80) << i;
        EXPECT_GT(qMax(qRed(bar.pixel(x, 12)), qGreen(bar.pixel(x, 12))), 200) << i;
    }
}

// A QGuiApplication must exist before any test draws or loads pictures with Qt's GUI classes.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
