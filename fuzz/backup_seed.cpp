// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fuzzer's first inputs: the two files of a new game's backup, into the given folder.
#include <QFile>
#include <QString>

#include "backup/backup_format.h"
#include "state/random.h"
#include "state/script.h"

int main(int argc, char** argv)
{
    if (argc < 2) return 1;
    using namespace script;
    Randomize(1);
    Dff = 1;
    IniWld();
    PlyFamNam = "Sörensson";
    PlyFstNam = "Zoë";
    const QString logText = "     Tuesday, 1 November 2471\r\nDeparture from Earth.\r\n\r\n";
    QByteArray gam, log;
    if (!FmtGam(logText.size(), gam) || !FmtLog(logText, log)) return 1;
    const QString dir = QString::fromLocal8Bit(argv[1]);
    for (auto [name, bytes] : {std::pair{"current.gam", gam}, std::pair{"current.log", log}}) {
        QFile f(dir + "/" + name);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return 1;
    }
    return 0;
}
