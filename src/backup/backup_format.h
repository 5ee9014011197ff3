// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The contents of the two backup files: the game file's 682 items and the log file's one text.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <cstdint>

namespace script {

// The game file for the present state, its checksum taken with a log of logLength characters.
// False when the state holds a value the file cannot carry (a text with a double quote, a Float
// that is not a number): such a file could not be read back.
bool FmtGam(qsizetype logLength, QByteArray& gam);

// Reads a game file into the state; the 46 marker visibility flags go to vis and the stored
// checksum to chk. False for anything that is not such a file, and for values the game could
// not have written (backup_bounds.h).
bool PrsGam(QByteArrayView gam, int16_t (&vis)[46], float& chk);

bool FmtLog(const QString& log, QByteArray& out);
bool PrsLog(QByteArrayView in, QString& log);

// The log file read piece by piece, so that a long log is never held twice over: Add each
// piece in order, then End gives the text. False as soon as the pieces cannot be a log file.
class LogRdr {
public:
    explicit LogRdr(qsizetype expectedBytes = 0);
    bool Add(QByteArrayView piece);
    bool End(QString& log);

private:
    enum class Stage { Open, Text, Close, Done, Bad } stage_ = Stage::Open;
    QStringDecoder utf8_;
    QString text_;
    QByteArray tail_;   // what follows the closing quote
};

}  // namespace script
