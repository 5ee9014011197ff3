// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/float_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace script {

namespace {

// A number as its significant digits (no leading or trailing zeros) and the decimal exponent
// of the first one: 1234.5 is "12345" and 3.
struct Decimal {
    bool negative = false;
    QByteArray digits;
    int exponent = 0;
};

// to_chars without a precision gives the shortest scientific text that reads back; only when its
// mantissa exceeds `digits` is it redone with digits-1 after the point. For example, 0.1f gives
// "1e-01": digits "1", exponent -1.
Decimal Decompose(float v, int digits)
{
    Decimal d;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    QByteArray shortest(buf, r.ptr - buf);
    const int e = shortest.indexOf('e');
    QByteArray mantissa = shortest.left(e);
    mantissa.replace(".", "");
    if (mantissa.startsWith('-')) mantissa.remove(0, 1);
    if (mantissa.size() > digits) {
        // No form of that length gives the value back: take the nearest one of that length.
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, digits - 1);
        shortest = QByteArray(buf, r.ptr - buf);
        mantissa = shortest.left(shortest.indexOf('e'));
        mantissa.replace(".", "");
        if (mantissa.startsWith('-')) mantissa.remove(0, 1);
    }
    d.negative = shortest.startsWith('-');
    // to_chars writes the exponent with its sign, e.g. "e+03", which atoi reads as 3.
    d.exponent = std::atoi(shortest.constData() + shortest.indexOf('e') + 1);
    while (mantissa.size() > 1 && mantissa.endsWith('0')) mantissa.chop(1);
    d.digits = mantissa;
    return d;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips a run of digits; false when there is none.
bool Digits(QByteArrayView t, qsizetype& i)
{
    const qsizetype start = i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    return i > start;
}

}  // namespace

QByteArray FltTxt(float v, int digits)
{
    if (!std::isfinite(v)) return {};
    if (v == 0) return "0";
    const Decimal d = Decompose(v, digits);
    QByteArray out = d.negative ? "-" : "";
    const int n = int(d.digits.size());
    // With 7 digits, 1e7 becomes "1E+07" and 0.00001 becomes "1E-05"; 0.0001 (exponent -4) stays
    // "0.0001". The exponent is padded to two digits.
    if (d.exponent < -4 || d.exponent >= digits) {
        out += d.digits.left(1);
        if (n > 1) out += "." + d.digits.mid(1);
        out += d.exponent < 0 ? "E-" : "E+";
        out += QByteArray::number(std::abs(d.exponent)).rightJustified(2, '0');
    } else if (d.exponent < 0) {
        // Digits "15" with exponent -2 give "0.015".
        out += "0." + QByteArray(-d.exponent - 1, '0') + d.digits;
    } else if (n <= d.exponent + 1) {
        // Whole numbers get zeros and no point: digits "12" with exponent 3 give "1200".
        out += d.digits + QByteArray(d.exponent + 1 - n, '0');
    } else {
        // Digits "12345" with exponent 3 give "1234.5".
        out += d.digits.left(d.exponent + 1) + "." + d.digits.mid(d.exponent + 1);
    }
    return out;
}

// The grammar is checked first, so forms that from_chars would also take, such as "inf", a
// lowercase "e", ".5" or "1.", are refused.
bool TxtFlt(QByteArrayView t, float& v)
{
    qsizetype i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    if (!Digits(t, i)) return false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (!Digits(t, i)) return false;
    }
    if (i < t.size() && t[i] == 'E') {
        ++i;
        // The exponent needs its sign: "1E5" is refused.
        if (i >= t.size() || (t[i] != '+' && t[i] != '-')) return false;
        ++i;
        if (!Digits(t, i)) return false;
    }
    if (i != t.size()) return false;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // A value beyond the Float range ("1E+39") makes from_chars report an error, and isfinite
    // rejects infinities.
    return r.ec == std::errc() && r.ptr == t.data() + t.size() && std::isfinite(v);
}

// The round trip uses the default FltDigits; for NaN or infinity the text is empty, TxtFlt fails
// and the result stays 0.
float FltSaved(float v)
{
    float back = 0;
    TxtFlt(FltTxt(v), back);
    return back;
}

}  // namespace script
