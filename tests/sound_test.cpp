// SPDX-License-Identifier: GPL-3.0-or-later
// The two channels on a real SDL mixer: SDL's disk driver records what would reach the speakers.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <cmath>

#include "platform/sound.h"
#include "state/script.h"
#include "support/fixture.h"

using namespace script;

namespace {

// A short 440 Hz tone as a WAV file; the mixer recognises files by their content.
void WriteTone(const QString& path)
{
    // A quarter second at 44100 samples per second: 11025 mono 16-bit samples.
    const int rate = 44100, n = rate / 4;
    QByteArray pcm;
    for (int i = 0; i < n; ++i) {
        // An amplitude of 12000 stays well inside 16 bits and far above the 5000 that PeakOf must
        // exceed.
        const int16_t s = int16_t(12000 * std::sin(2 * M_PI * 440 * i / rate));
        pcm.append(reinterpret_cast<const char*>(&s), 2);
    }
    auto u32 = [](uint32_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](uint16_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    // A 44-byte header: the RIFF size counts the 36 header bytes after it plus the data, the byte
    // rate is rate × 2 and the block is 2 bytes for one 16-bit channel.
    QByteArray wav = "RIFF" + u32(36 + pcm.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) +
                     u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" + u32(pcm.size()) + pcm;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wav);
}

// Reads the disk driver's recording as 16-bit samples and returns the largest magnitude; -1 when
// there is no recording, which fails both the > 5000 and the == 0 checks.
int PeakOf(const QString& raw)
{
    QFile f(raw);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = f.readAll();
    const auto* s = reinterpret_cast<const int16_t*>(bytes.constData());
    int peak = 0;
    for (qsizetype i = 0; i < bytes.size() / 2; ++i) peak = std::max(peak, std::abs(int(s[i])));
    return peak;
}

// Keeps the event loop running while the mixer plays in real time, for about ms milliseconds.
void Listen(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

class SoundTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The environment is changed between Close and Open so the mixer that opens here uses the
        // disk driver and writes to raw_.
        sound::Close();
        raw_ = appDir() + "/speaker.raw";
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", raw_.toUtf8());
        QDir(appDir()).mkpath("data");
        // The game asks for data/<name>.mp3, so the tone is stored under that name even though its
        // content is a WAV.
        WriteTone(appDir() + "/data/tone.mp3");
        SndOn = True;
        MusOn = True;
        sound::Open();
    }
    void TearDown() override
    {
        sound::Close();
        // Other tests go back to the dummy driver, which records nothing.
        qputenv("SDL_AUDIODRIVER", "dummy");
        GameTest::TearDown();
    }
    QString raw_;
};

}  // namespace

TEST_F(SoundTest, AnEffectReachesTheSpeaker)
{
    PlySnd("tone");
    EXPECT_EQ(sound::SndFil(), appDir() + "/data/tone.mp3");
    Listen(500);
    // Closing before reading makes the recording complete.
    sound::Close();
    EXPECT_GT(PeakOf(raw_), 5000);
}

TEST_F(SoundTest, AMissingFileIsSilentAndRaisesNothing)
{
    PlySnd("nosuchsound");
    PlyMus("nosuchmusic");
    EXPECT_EQ(sound::SndFil(), appDir() + "/data/nosuchsound.mp3");
    Listen(300);
    EXPECT_FALSE(sound::MusPlaying());
    sound::Close();
    // A peak of 0 means only silence was written while both missing files were asked for.
    EXPECT_EQ(PeakOf(raw_), 0);
}

TEST_F(SoundTest, MusicStopsOnAnEmptyNameAndChannelsObeyTheirSwitches)
{
    // music streams from a real MP3 of the game
    ASSERT_TRUE(QFile::copy(NEBRAX_SOURCE_DIR "/data/space.mp3", appDir() + "/data/space.mp3"));
    PlyMus("space");
    EXPECT_TRUE(sound::MusPlaying());
    PlyMus("");
    // An empty name still makes a path, data/.mp3, and stops the music rather than leaving it
    // playing.
    EXPECT_EQ(sound::MusFil(), appDir() + "/data/.mp3");
    EXPECT_FALSE(sound::MusPlaying());

    SndOn = False;
    PlySnd("tone");
    // With effects switched off the request never reaches the channel, so its file name stays
    // empty.
    EXPECT_EQ(sound::SndFil(), QString());   // nothing was given to the effects channel
    MusOn = False;
    PlyMus("space");
    // With music off the request is ignored and the name from the earlier stop remains.
    EXPECT_EQ(sound::MusFil(), appDir() + "/data/.mp3");
    EXPECT_TRUE(sound::Built());
}
