// SPDX-License-Identifier: GPL-3.0-or-later
// The war without the player's ship, day after day until it ends, over the five levels: how
// each war ends and how it stands then. A commander can be modelled roughly by two numbers:
// one enemy vessel destroyed every K days, and one allied object taken back from the Torvans
// every C days (0 for none).
//
//   nebrax_war_alone [--wars N] [--kill-every K] [--retake-every C] [--level DFF]
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "combat/battle_rules.h"
#include "state/random.h"
#include "state/script.h"
#include "support/markers.h"
#include "text/text.h"
#include "war/conquest.h"
#include "war/day_turn.h"
#include "war/sector_strength.h"

using namespace script;

namespace {

constexpr int LastDay = 225173;   // 1 July 2516: no career lasts longer

// The commander's share: a vessel destroyed as the battle does it (his ship counted outside
// the sector grid, so that no sector's share changes), an object taken as the allies conquer.
void destroyVessel()
{
    SekX = SekY = -1;
    VslDes();
}

void retakeObject()
{
    for (int16_t i = 0; i < ObjCnt; ++i)
        if (ObjCtl[i] == txt::Torvans() && ObjOwn[i] != txt::Torvans() && ObjOwn[i] != txt::Xroaks()) {
            ObjDef[i] = 50;
            CnqObj(i, ObjSek(i));
            return;
        }
}

}  // namespace

int main(int argc, char** argv)
{
    int wars = 10, killEvery = 0, retakeEvery = 0;
    double onlyLevel = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--wars") wars = std::atoi(argv[i + 1]);
        else if (a == "--kill-every") killEvery = std::atoi(argv[i + 1]);
        else if (a == "--retake-every") retakeEvery = std::atoi(argv[i + 1]);
        else if (a == "--level") onlyLevel = std::atof(argv[i + 1]);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);   // the object markers are widgets
    for (double level : {0.5, 0.75, 1.0, 1.25, 1.5}) {
        if (onlyLevel > 0 && level != onlyLevel) continue;
        std::map<int, int> ends;
        long days = 0;
        for (int w = 1; w <= wars; ++w) {
            ClrStt();
            Randomize(uint32_t(w * 31 + int(level * 100)));
            Dff = float(level);
            IniWld();
            auto markers = std::make_unique<MarkerBoard>();
            int day = 0;
            while (GamOvrCod == 0 && GamDat < LastDay) {
                DayNoFgt = 0;   // no warnings, no mutiny: only the war can end it
                Rep = 10;
                DayTrn();
                ++day;
                if (killEvery > 0 && day % killEvery == 0) destroyVessel();
                if (retakeEvery > 0 && day % retakeEvery == 0) retakeObject();
            }
            ++ends[GamOvrCod];
            days += day;
            std::printf("  level %.2f war %d: end %d on day %d; fleets %.0f %.0f %.0f, morale %.2f %.2f %.2f, resources %d %d %d\n",
                        level, w, int(GamOvrCod), day, double(FltMen), double(FltApr), double(FltTvn), double(MrlMen),
                        double(MrlApr), double(MrlTvn), int(ObjMen), int(ObjApr), int(ObjTvn));
        }
        std::printf("level %.2f: %ld days a war on average; ends by code:", level, days / wars);
        for (const auto& [code, n] : ends) std::printf(" %d×%d", code, n);
        std::printf("\n");
    }
    return 0;
}
