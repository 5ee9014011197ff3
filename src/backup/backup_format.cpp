// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/backup_format.h"

#include "backup/backup_bounds.h"
#include "backup/backup_items.h"
#include "backup/checksum.h"
#include "backup/float_text.h"
#include "backup/item_codec.h"
#include "state/script.h"

namespace script {

// Writes every item in BakItms order: Floats with FltDigits digits, flags as #TRUE#/#FALSE#. The
// checksum is last, with FltDigitsExact digits, so it reads back bit for bit. The result is
// w.End's, so gam is filled even when it returns false.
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
        // Visibility is read from the object's shape at save time, not from a variable; an object
        // without a shape is saved as False.
        void operator()(MrkVis m) { w.Flag(MrkVisFlg(m.obj)); }
    } put{w};
    for (const BakItm& item : BakItms()) std::visit(put, item.var);
    w.Float(ChkSum(logLength), FltDigitsExact);
    return w.End(gam);
}

// Reads each item straight into its state variable in the order FmtGam wrote them, so a failure
// part way leaves the earlier variables already overwritten.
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
        // MrkVis items are not applied here: each fills the next slot of vis in the order the
        // items list them, and the caller sets the markers.
        bool operator()(MrkVis) { return r.Flag(vis[visCount++]); }
    } get{r, vis, visCount};
    for (const BakItm& item : BakItms())
        if (!std::visit(get, item.var)) return false;
    // InBnd runs only after the whole statement is read, so its range checks see every loaded
    // value together.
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
    // The size of the whole file is passed, so text_ is reserved once; the file goes through Add
    // as a single piece.
    LogRdr r(in.size());
    return r.Add(in) && r.End(log);
}

// Decoded as the whole file would be by the item reader: one text in double quotes, UTF-8
// (a byte order mark kept as a character), then CR LF and nothing more.
LogRdr::LogRdr(qsizetype expectedBytes)
    : utf8_(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom)
{
    text_.reserve(expectedBytes);
}

bool LogRdr::Add(QByteArrayView piece)
{
    while (!piece.isEmpty() && stage_ != Stage::Bad) {
        switch (stage_) {
        case Stage::Open:
            // The first byte must be the opening quote; anything else makes the stage Bad and ends
            // the loop.
            stage_ = piece.front() == '"' ? Stage::Text : Stage::Bad;
            piece = piece.sliced(1);
            break;
        case Stage::Text: {
            const qsizetype close = piece.indexOf('"');
            // the quote goes through the decoder too: a character cut short before it is an error
            const QByteArrayView part = close < 0 ? piece : piece.first(close + 1);
            text_ += utf8_(part);
            if (utf8_.hasError()) stage_ = Stage::Bad;
            else if (close >= 0) {
                // The decoded closing quote is one QChar at the end of text_, dropped here.
                text_.chop(1);
                stage_ = Stage::Close;
            }
            piece = piece.sliced(part.size());
            break;
        }
        case Stage::Close:
            tail_ += piece;
            piece = {};
            // tail_ grows across calls, so "\r" in one piece and "\n" in the next passes: "\r" is
            // a prefix of CR LF. "\r\n\r" or "x" turns the stage Bad.
            if (tail_.size() > 2 || !QByteArrayView("\r\n").startsWith(tail_)) stage_ = Stage::Bad;
            break;
        // In Done and Bad every further byte is dropped.
        default: piece = {}; break;
        }
    }
    return stage_ != Stage::Bad;
}

bool LogRdr::End(QString& log)
{
    // Input that stops inside the text, or after "\r" alone, is refused.
    if (stage_ != Stage::Close || tail_ != "\r\n") return false;
    stage_ = Stage::Done;
    // text_ is moved out and the stage becomes Done, so a second End returns false.
    log = std::move(text_);
    return true;
}

}  // namespace script
