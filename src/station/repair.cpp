// SPDX-License-Identifier: GPL-3.0-or-later
#include "station/repair.h"

#include "state/rounding.h"
#include "state/script.h"
#include "text/text.h"

namespace script {

namespace {

Repairer RepairerAt(int i)
{
    if (ObjOwn[i] == txt::Humans()) return Repairer::Humans;
    if (ObjOwn[i] == txt::Apaars()) return Repairer::Apaars;
    return Repairer::Torvans;
}

// The part of the hull the station reaches; the Torvan technology gets better as the war
// goes on, and works less well where the Apa'ars hold the object.
float Reach(Repairer by, int i, double r)
{
    if (by == Repairer::Apaars) return float(0.8 + 0.2 * r);
    const double holder = ObjCtl[i] == txt::Apaars() ? 1.5 : 1.0;
    const double years = GamDat / 365.2422;
    return float(0.2 * r + 0.6 * (years - 571) / (years - 570) / holder);
}

int Percent(double fraction) { return CLng(100 * fraction); }

}  // namespace

bool FixRnd(int i) { return RepairerAt(i) != Repairer::Humans; }

Repair FixShp(int i, double r)
{
    const Repairer by = RepairerAt(i);
    const float before = Str;
    if (by == Repairer::Humans) {
        Str = StrRep;
        return {by, true, Percent(double(StrRep) / StrMax), Str - before};
    }
    const float t = Reach(by, i, r);
    if (t <= Str / StrMax) return {by, false, 0, 0};
    if (t < StrRep / StrMax) {
        Str = StrMax * t;
        return {by, true, Percent(t), Str - before};
    }
    Str = StrRep;
    return {by, true, Percent(double(StrRep) / StrMax), Str - before};
}

int FixDay(float gain)
{
    if (!(gain > 0)) return 0;
    return CLng(30.0 * gain / StrMax) + 1;
}

}  // namespace script
