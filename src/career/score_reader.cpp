// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/score_reader.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "backup/float_text.h"
#include "platform/AppFolder.h"

namespace script {

namespace {

constexpr int FieldCount = 21;
using Fields = std::array<QByteArrayView, FieldCount>;

// The fields of a line: a text between double quotes (the game never writes one inside), a
// number bare. False for any other number of fields or a quote that does not close a field.
bool SplitFields(QByteArrayView line, Fields& fields, std::array<bool, FieldCount>& quoted)
{
    const char* const data = line.data();
    const qsizetype size = line.size();
    qsizetype pos = 0;
    for (int n = 0;; ++n) {
        if (n == FieldCount) return false;
        qsizetype end;
        if (pos < size && data[pos] == '"') {
            const void* close = std::memchr(data + pos + 1, '"', size_t(size - pos - 1));
            if (close == nullptr) return false;
            end = static_cast<const char*>(close) - data;
            fields[n] = line.sliced(pos + 1, end - pos - 1);
            quoted[n] = true;
            ++end;
            if (end < size && data[end] != ',') return false;
        } else {
            const void* comma = std::memchr(data + pos, ',', size_t(size - pos));
            end = comma ? static_cast<const char*>(comma) - data : size;
            fields[n] = line.sliced(pos, end - pos);
            quoted[n] = false;
        }
        if (end >= size) return n + 1 == FieldCount;
        pos = end + 1;
    }
}

// A whole number as the game writes one: an optional minus and up to ten digits, in range.
bool WholeNumber(QByteArrayView text, int32_t& value)
{
    qsizetype i = !text.isEmpty() && text[0] == '-' ? 1 : 0;
    if (i == text.size() || text.size() - i > 10) return false;
    int64_t v = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (text[0] == '-') v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    value = int32_t(v);
    return true;
}

}  // namespace

ScrLinSts RedScrLin(QByteArrayView line, ScrFld& f)
{
    Fields fields;
    std::array<bool, FieldCount> quoted{};
    if (!SplitFields(line, fields, quoted)) return ScrLinSts::Unreadable;
    // fields 4, 5, 6 and 8 (counted from 1) are texts, all others numbers
    static constexpr std::array<bool, FieldCount> text = {false, false, false, true, true, true,
                                                          false, true};
    std::array<int32_t, FieldCount> n{};
    for (int i = 0; i < FieldCount - 1; ++i) {
        if (quoted[i] != text[i]) return ScrLinSts::Unreadable;
        if (!text[i] && !WholeNumber(fields[i], n[i])) return ScrLinSts::Unreadable;
    }
    if (quoted[20]) return ScrLinSts::Unreadable;

    f.ended = QDate(n[0], n[1], n[2]);
    if (!f.ended.isValid() || n[8] < 0 || n[8] > 8) return ScrLinSts::Unreadable;
    f.famNam = QString::fromUtf8(fields[3]);
    f.fstNam = QString::fromUtf8(fields[4]);
    f.nikNam = QString::fromUtf8(fields[5]);
    f.scr = n[6];
    f.shpNam = QString::fromUtf8(fields[7]);
    f.rnk = n[8];
    f.gamDat = n[9];
    f.gamOvrCod = n[10];
    f.mrtPts = n[11];
    f.rep = n[12];
    f.shpDes = n[13];
    f.capCnt = n[14];
    f.fgtEff = n[15];
    f.dff = n[16];
    f.verMajor = n[17];
    f.verMinor = n[18];
    f.mark = n[19];
    // the check value as the game writes it: one text for one value
    if (FltTxt(ChkVal(f)) == fields[20]) return f.mark == ScrLstMark ? ScrLinSts::Honest : ScrLinSts::Altered;
    float check = 0;
    return TxtFlt(fields[20], check) ? ScrLinSts::Altered : ScrLinSts::Unreadable;
}

ScrTab RedScrTab(QByteArrayView text)
{
    ScrTab tab;
    const char* const data = text.data();
    qsizetype pos = 0;
    while (pos < text.size()) {
        const void* lf = std::memchr(data + pos, '\n', size_t(text.size() - pos));
        const qsizetype end = lf ? static_cast<const char*>(lf) - data : text.size();
        QByteArrayView line = text.sliced(pos, end - pos);
        pos = end + 1;
        if (line.endsWith('\r')) line.chop(1);
        if (line.isEmpty()) continue;

        ScrFld f;
        if (RedScrLin(line, f) != ScrLinSts::Honest) {
            ++tab.notShown;
            continue;
        }
        ++tab.careers;
        tab.bestRnk = std::max(tab.bestRnk, f.rnk);
        auto& best = tab.best;
        if (int(best.size()) == ScrLstBest && f.scr <= best.back().scr) continue;
        // after every career of the same score: the earlier line keeps the better place
        const auto at = std::upper_bound(best.begin(), best.end(), f.scr,
                                         [](int32_t scr, const ScrFld& b) { return scr > b.scr; });
        best.insert(at, std::move(f));
        if (int(best.size()) > ScrLstBest) best.pop_back();
    }
    return tab;
}

QByteArray RedTail(const QString& path, int64_t max)
{
    // non-blocking, so that a pipe put in the file's place cannot hold the menu up
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    QByteArray bytes;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // one byte more than asked when the file is longer: a line end there means the
        // first line read is whole
        const int64_t from = std::max<int64_t>(0, int64_t(st.st_size) - max - 1);
        bytes.resize(qsizetype(st.st_size - from));
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t r = ::pread(fd, bytes.data() + got, size_t(bytes.size() - got), off_t(from + got));
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) break;   // an error, or the file grew shorter meanwhile
            got += r;
        }
        bytes.truncate(got);
        if (from > 0) {
            // the text starts after the first line end
            const qsizetype lf = bytes.indexOf('\n');
            bytes.remove(0, lf < 0 ? bytes.size() : lf + 1);
        }
    }
    ::close(fd);
    return bytes;
}

ScrTab RedScrLst()
{
    return RedScrTab(RedTail(platform::appFolder() + QStringLiteral("/scores.txt"), ScrLstReadMax));
}

}  // namespace script
