// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/item_codec.h"

#include <QStringDecoder>
#include <charconv>
#include <limits>

#include "backup/float_text.h"

namespace script {

static const QByteArray TrueTxt = "#TRUE#", FalseTxt = "#FALSE#";

// A comma goes before every item except the first, which is found by out_ still being empty.
void ItmWrt::Sep()
{
    if (!out_.isEmpty()) out_ += ',';
}

void ItmWrt::Int(int32_t v)
{
    Sep();
    out_ += QByteArray::number(v);
}

void ItmWrt::Float(float v, int digits)
{
    Sep();
    const QByteArray t = FltTxt(v, digits);
    // The empty text is still appended; ok_ alone records the failure.
    if (t.isEmpty()) ok_ = false;
    out_ += t;
}

void ItmWrt::Flag(int16_t v)
{
    Sep();
    out_ += v ? TrueTxt : FalseTxt;
}

void ItmWrt::Text(const QString& v)
{
    Sep();
    // The text is still written with its quote; End then returns false.
    if (v.contains(u'"')) ok_ = false;
    out_ += '"';
    out_ += v.toUtf8();
    out_ += '"';
}

// The statement is filled even when ok_ is false.
bool ItmWrt::End(QByteArray& statement)
{
    statement = out_ + "\r\n";
    return ok_;
}

bool ItmRdr::Sep()
{
    if (first_) {
        first_ = false;
        return true;
    }
    // Each item after the first must begin with a comma right at pos_.
    if (pos_ >= d_.size() || d_[pos_] != ',') return false;
    ++pos_;
    return true;
}

bool ItmRdr::Token(QByteArrayView& token)
{
    if (!Sep()) return false;
    const qsizetype start = pos_;
    while (pos_ < d_.size() && d_[pos_] != ',' && d_[pos_] != '\r') ++pos_;
    token = d_.sliced(start, pos_ - start);
    // An empty item, as in "1,,2", fails.
    return !token.isEmpty();
}

template <class T>
static bool ParseInt(QByteArrayView t, T& v)
{
    const char* begin = t.data();
    const char* end = begin + t.size();
    // The whole token must be consumed and fit T: "40000" fails Int16 because from_chars reports
    // it out of range.
    if (begin == end || (*begin != '-' && (*begin < '0' || *begin > '9'))) return false;
    const auto r = std::from_chars(begin, end, v);
    return r.ec == std::errc() && r.ptr == end;
}

bool ItmRdr::Int16(int16_t& v)
{
    QByteArrayView t;
    return Token(t) && ParseInt(t, v);
}

bool ItmRdr::Int32(int32_t& v)
{
    QByteArrayView t;
    return Token(t) && ParseInt(t, v);
}

bool ItmRdr::Float(float& v)
{
    QByteArrayView t;
    return Token(t) && TxtFlt(t, v);
}

bool ItmRdr::Flag(int16_t& v)
{
    QByteArrayView t;
    if (!Token(t)) return false;
    // #TRUE# reads as -1, the flag value FlgVar uses.
    if (t == TrueTxt) v = -1;
    else if (t == FalseTxt) v = 0;
    else return false;
    return true;
}

bool ItmRdr::Text(QString& v)
{
    if (!Sep()) return false;
    if (pos_ >= d_.size() || d_[pos_] != '"') return false;
    const qsizetype start = pos_ + 1;
    // The text ends at the next quote. There is no escape, which is why ItmWrt refuses a quote
    // inside a text.
    const qsizetype close = d_.indexOf('"', start);
    if (close < 0) return false;
    // Each text gets a fresh decoder, so a bad byte sequence sets hasError; a byte order mark
    // stays as a character.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    v = utf8(d_.sliced(start, close - start));
    if (utf8.hasError()) return false;
    pos_ = close + 1;
    return true;
}

bool ItmRdr::End()
{
    // !first_ refuses a statement with no items, and exactly CR LF must remain after the last one.
    return !first_ && d_.size() - pos_ == 2 && d_[pos_] == '\r' && d_[pos_ + 1] == '\n';
}

}  // namespace script
