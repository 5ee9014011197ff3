// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the score list back for the hall of fame: the ten best honest careers, how many
// careers the list holds, the best rank ever reached, and how many lines were not shown
// because their check value does not match their fields or they cannot be read at all.
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <vector>

#include "career/score_list.h"

namespace script {

// How much of the end of a long list is read: a list grows by one short line per career,
// so this holds more careers than anyone plays, and a list swollen by junk still opens fast.
constexpr int64_t ScrLstReadMax = 16 << 20;
// Careers shown in the hall of fame.
constexpr int ScrLstBest = 10;

enum class ScrLinSts { Honest, Altered, Unreadable };

// One line of the list without its line end: the fields it holds, and whether they are the
// fields the game wrote (the check value recomputed the way the game computed it).
ScrLinSts RedScrLin(QByteArrayView line, ScrFld& f);

struct ScrTab {
    std::vector<ScrFld> best;   // the best careers by score, at most ScrLstBest; ties: earlier first
    int careers = 0;            // honest lines
    int notShown = 0;           // altered and unreadable lines
    int bestRnk = -1;           // the highest rank of an honest line; -1 without one
};

// The whole text of a list (or its last part, cut at a line start).
ScrTab RedScrTab(QByteArrayView text);

// The list of this program (scores.txt in the app folder). A list that is missing or is not a
// plain file (a folder, a pipe) reads as empty; only the last ScrLstReadMax bytes are read.
ScrTab RedScrLst();

// Reads at most the last `max` bytes of a plain file, starting after the first line end when
// it starts inside the file; empty for anything that is not a plain file or cannot be read.
QByteArray RedTail(const QString& path, int64_t max);

}  // namespace script
