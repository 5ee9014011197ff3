#include "backup/backup_format.h"

#include "backup/backup_bounds.h"
#include "backup/backup_items.h"
#include "backup/checksum.h"
#include "backup/float_text.h"
#include "backup/item_codec.h"
#include "state/script.h"

namespace script {

bool FmtGam(qsizetype logLength, QByteArray& gam)
{
    ItmWrt w;
    struct {
        ItmWrt& w;
        void operator()(int16_t* v) { w.Int(*v); }
        void operator()(int32_t* v) { w.Int(*v); }
        void operator()(float* v) { w.Float(*v, FltDigits); }
        void operator()(QString* v) { w.Text(*v); }
        void operator()(FlgVar f) { w.Flag(*f.v); }
        void operator()(MrkVis m) { w.Flag(MrkVisFlg(m.obj)); }
    } put{w};
    for (const BakItm& item : BakItms()) std::visit(put, item.var);
    w.Float(ChkSum(logLength), FltDigitsExact);
    return w.End(gam);
}

bool PrsGam(QByteArrayView gam, int16_t (&vis)[46], float& chk)
{
    ItmRdr r(gam);
    int visCount = 0;
    struct {
        ItmRdr& r;
        int16_t* vis;
        int& visCount;
        bool operator()(int16_t* v) { return r.Int16(*v); }
        bool operator()(int32_t* v) { return r.Int32(*v); }
        bool operator()(float* v) { return r.Float(*v); }
        bool operator()(QString* v) { return r.Text(*v); }
        bool operator()(FlgVar f) { return r.Flag(*f.v); }
        bool operator()(MrkVis) { return r.Flag(vis[visCount++]); }
    } get{r, vis, visCount};
    for (const BakItm& item : BakItms())
        if (!std::visit(get, item.var)) return false;
    return r.Float(chk) && r.End() && InBnd();
}

bool FmtLog(const QString& log, QByteArray& out)
{
    ItmWrt w;
    w.Text(log);
    return w.End(out);
}

bool PrsLog(QByteArrayView in, QString& log)
{
    ItmRdr r(in);
    return r.Text(log) && r.End();
}

}  // namespace script
