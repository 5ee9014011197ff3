// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/checksum.h"

#include <cmath>

#include "backup/backup_items.h"
#include "backup/float_text.h"

namespace script {

// "Ann" with LenAndCode gives 3 + 65 = 68. With Len the code is 0, and an empty text gives 0
// either way.
static double TextTerm(const QString& s, ChkRul rul)
{
    const double code = rul == ChkRul::LenAndCode && !s.isEmpty() ? s.at(0).unicode() : 0;
    return double(s.size()) + code;
}

static double Term(const BakItm& item)
{
    struct {
        ChkRul rul;
        double operator()(int16_t* v) const { return *v; }
        double operator()(int32_t* v) const { return *v; }
        // A Float counts with the value it reads back as after FltDigits text, so save and load
        // compute the same term.
        double operator()(float* v) const { return FltSaved(*v); }
        double operator()(QString* v) const { return TextTerm(*v, rul); }
        // Any nonzero flag counts as -1, the value ItmRdr::Flag gives back for #TRUE#.
        double operator()(FlgVar f) const { return *f.v ? -1 : 0; }
        double operator()(MrkVis m) const { return MrkVisFlg(m.obj); }
    } term{item.rul};
    return std::visit(term, item.var);
}

float ChkSum(qsizetype logLength)
{
    const auto& items = BakItms();
    double s1 = 0, s2 = 0;
    for (int k = 0; k < ChkSecondSum; ++k) {
        // The log length is added just before item ChkLogPos, inside the first sum.
        if (k == ChkLogPos) s1 += double(logLength);
        s1 += Term(items[k]);
    }
    for (int k = ChkSecondSum; k < BakItmCnt; ++k) s2 += Term(items[k]);
    // Each partial sum is rounded to float on its own before the two are added, as the file's
    // checksum expects.
    const float sum = float(s1) + float(s2);
    return float(std::sqrt(double(sum)));
}

}  // namespace script
