// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/end_reason.h"

#include "career/career_rating.h"
#include "state/script.h"
#include "text/text.h"

namespace script {

// Codes not listed that are neither a victory nor a defeat get an empty name.
QString EndMus(int16_t code)
{
    switch (code) {
    case 1: case 2: case 4: case 8: return QStringLiteral("station");
    case 13: case 14: case 15: return QStringLiteral("menu");
    case 3: case 5: case 6: case 7: case 16: case 17: return QStringLiteral("intro");
    default:
        if (IsVictory(code)) return QStringLiteral("victory");
        if (IsDefeat(code)) return QStringLiteral("intro");
        return {};
    }
}

QStringList EndLogEnt(int16_t code)
{
    // The rank name comes from RnkNam at the current Rnk.
    const QString& rank = RnkNam[Rnk];
    switch (code) {
    case 1: return {txt::LogQuitService(rank, PlyFstNam, PlyFamNam)};
    case 8: return {txt::LogThrownOut(rank, PlyFstNam, PlyFamNam)};
    case 2: return {txt::LogLostCommand(rank, PlyFstNam, PlyFamNam, ShpNam)};
    // Two entries, in this order: the promotion first, then the hand-over.
    case 13:
        return {txt::LogPromotedAdmiral(PlyFstNam, PlyFamNam),
                txt::LogHandOver(rank, PlyFstNam, PlyFamNam, ShpNam)};
    case 14: case 15: return {txt::LogHandOver(rank, PlyFstNam, PlyFamNam, ShpNam)};
    // Every other code, including victories and defeats, adds no entry here.
    default: return {};
    }
}

}  // namespace script
