// Feeds arbitrary bytes to the backup readers: the game file, the log file and a Float item.
#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "backup/backup_format.h"
#include "backup/checksum.h"
#include "backup/float_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView in(reinterpret_cast<const char*>(data), qsizetype(size));
    int16_t vis[46];
    float chk, v;
    if (script::PrsGam(in, vis, chk)) script::ChkSum(0);
    QString log;
    script::PrsLog(in, log);
    script::TxtFlt(in, v);
    return 0;
}
