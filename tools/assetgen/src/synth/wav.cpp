// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/wav.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace synth {

namespace {
// Appends the low byte first, as RIFF fields are little-endian; only the low 16 bits of `v` are
// kept, so 0x1234 becomes the bytes 0x34, 0x12.
void put16(std::vector<uint8_t> &b, uint32_t v)
{
    b.push_back(uint8_t(v & 0xFF));
    b.push_back(uint8_t((v >> 8) & 0xFF));
}
// Low half then high half gives all four bytes in little-endian order, e.g. 44100 (0x0000AC44)
// becomes 0x44, 0xAC, 0x00, 0x00.
void put32(std::vector<uint8_t> &b, uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
// The caller must make sure four bytes are readable at `p`; nothing here checks bounds.
uint32_t get32(const uint8_t *p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t get16(const uint8_t *p) { return uint16_t(p[0] | p[1] << 8); }
} // namespace

// Builds the whole file in memory and writes it in one go: a 44-byte header, then interleaved
// 16-bit frames. Each frame is 4 bytes, so 1000 frames make 4000 data bytes and a RIFF size of
// 4036.
bool writeWav(const std::string &path, const Stereo &s, uint64_t ditherSeed)
{
    const uint32_t frames = uint32_t(s.size());
    const uint32_t dataBytes = frames * 4;
    std::vector<uint8_t> b;
    b.reserve(44 + dataBytes);
    for (char c : std::string("RIFF")) b.push_back(uint8_t(c));
    // The RIFF size counts everything after this field: "WAVE" (4), the fmt chunk with its header
    // (24) and the data chunk header (8), which add up to 36, plus the samples.
    put32(b, 36 + dataBytes);
    for (char c : std::string("WAVEfmt ")) b.push_back(uint8_t(c));
    put32(b, 16);
    put16(b, 1);                        // PCM
    put16(b, 2);                        // channels
    put32(b, uint32_t(kRate));          // sample rate
    put32(b, uint32_t(kRate) * 4);      // bytes per second
    put16(b, 4);                        // block align
    put16(b, 16);                       // bits
    for (char c : std::string("data")) b.push_back(uint8_t(c));
    put32(b, dataBytes);
    // A fixed seed makes the same input give a byte-identical file. Two draws are taken per
    // sample, left then right, so the noise also depends on frame order.
    Rng rng(ditherSeed);
    auto conv = [&](float x) {
        const double d = (rng.uni() - rng.uni()); // triangular, +-1 LSB
        // With dither, 0.5 becomes 16383.5 plus noise before rounding. The clamp keeps the range
        // symmetric, so -32768 is never written and anything beyond ±1.0 saturates.
        const long v = std::lround(double(x) * 32767.0 + d);
        return int16_t(std::clamp(v, -32767L, 32767L));
    };
    for (uint32_t i = 0; i < frames; ++i) {
        put16(b, uint16_t(conv(s.l[i])));
        put16(b, uint16_t(conv(s.r[i])));
    }
    // `trunc` replaces any older file. The result is the stream state after the write, so a failed
    // write also returns false.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(reinterpret_cast<const char *>(b.data()), std::streamsize(b.size()));
    return bool(f);
}

// Walks the chunks in order. A "fmt " chunk has to come before "data", otherwise `bits` is still 0
// and the file is rejected.
bool readWav(const std::string &path, Stereo &out, int *channels, int *rate)
{
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return false;
    size_t pos = 12;
    int ch = 0, sr = 0, bits = 0;
    while (pos + 8 <= b.size()) {
        const uint32_t len = get32(b.data() + pos + 4);
        const uint8_t *body = b.data() + pos + 8;
        // Standard PCM fmt layout: channel count at offset 2, sample rate at 4, bits per sample at
        // 14.
        if (std::memcmp(b.data() + pos, "fmt ", 4) == 0 && len >= 16) {
            ch = get16(body + 2);
            sr = int(get32(body + 4));
            bits = get16(body + 14);
        } else if (std::memcmp(b.data() + pos, "data", 4) == 0) {
            // Only 16-bit data is accepted, and a data chunk that runs past the end of the file
            // fails at once instead of being skipped.
            if (bits != 16 || ch < 1 || pos + 8 + len > b.size()) return false;
            // A trailing partial frame is dropped: with 2 channels, 4002 bytes give 1000 frames.
            const size_t frames = len / (2u * uint32_t(ch));
            out = Stereo(frames);
            for (size_t i = 0; i < frames; ++i) {
                const int16_t l = int16_t(get16(body + (i * size_t(ch)) * 2));
                // Mono files read the same sample into both sides. With more than two channels
                // only the first two are used.
                const int16_t r = int16_t(get16(body + (i * size_t(ch) + size_t(ch > 1 ? 1 : 0)) * 2));
                // Dividing by the writer's 32767 makes a round trip exact apart from dither and
                // rounding; -32768 maps slightly below -1.
                out.l[i] = float(l / 32767.0);
                out.r[i] = float(r / 32767.0);
            }
            if (channels) *channels = ch;
            if (rate) *rate = sr;
            return true;
        }
        // Chunks are padded to an even length, so an odd `len` skips one more byte.
        pos += 8 + len + (len & 1);
    }
    // No data chunk was found; `out` is left untouched.
    return false;
}

} // namespace synth
