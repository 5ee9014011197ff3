// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf_info.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>
#include <map>

namespace {

// A PDF text string: UTF-16 big-endian with its byte order mark, in hex.
QByteArray PdfText(const QString& text)
{
    // The byte order mark comes first, then each UTF-16 code unit high byte first, so a character
    // outside the basic plane goes out as its two surrogates; "A" becomes <FEFF0041>.
    QByteArray bytes("\xFE\xFF", 2);
    for (QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
    return '<' + bytes.toHex().toUpper() + '>';
}

// The body of object n ("<< ... >>"), or empty.
QByteArray ObjectBody(const QByteArray& pdf, int n)
{
    // The leading newline keeps object 1 from matching inside "11 0 obj", and the last match is
    // taken because an object defined again later in the file replaces the earlier one.
    const QByteArray head = "\n" + QByteArray::number(n) + " 0 obj";
    const qsizetype start = pdf.lastIndexOf(head);
    if (start < 0) return {};
    const qsizetype open = pdf.indexOf("<<", start);
    const qsizetype end = pdf.indexOf("endobj", start);
    // An object with no "<<" before its "endobj" gives an empty body, which the caller rejects.
    if (open < 0 || end < 0 || open > end) return {};
    return pdf.mid(open, end - open).trimmed();
}

} // namespace

bool AddPdfInfo(const QString& path, const PdfInfo& info)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        return false;
    }
    const QByteArray pdf = file.readAll();
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const QRegularExpression trailer(
        QStringLiteral(R"(/Size (\d+).*/Info (\d+) 0 R.*/Root (\d+) 0 R.*startxref\s+(\d+))"),
        QRegularExpression::DotMatchesEverythingOption);
    // From the last "trailer" on, /Size, /Info, /Root and startxref must appear in that order.
    const auto match = trailer.match(QString::fromLatin1(pdf.mid(trailerAt)));
    if (trailerAt < 0 || !match.hasMatch()) {
        std::fprintf(stderr, "%s: no trailer to update\n", qPrintable(path));
        return false;
    }
    const int size = match.captured(1).toInt();
    const int infoObj = match.captured(2).toInt();
    const int rootObj = match.captured(3).toInt();
    const QByteArray lastXref = match.captured(4).toLatin1();
    QByteArray infoBody = ObjectBody(pdf, infoObj);
    QByteArray rootBody = ObjectBody(pdf, rootObj);
    if (!infoBody.startsWith("<<") || !rootBody.startsWith("<<")) {
        std::fprintf(stderr, "%s: no document information or catalogue\n", qPrintable(path));
        return false;
    }
    // Inserting at 2 puts the new keys just after "<<", keeping every existing key.
    infoBody.insert(2, "\n/Author " + PdfText(info.author) + "\n/Subject " + PdfText(info.subject));
    rootBody.insert(2, "\n/Lang " + PdfText(info.language));

    QByteArray update = "\n";
    std::map<int, qsizetype> offsets;
    for (const auto& [n, body] : {std::pair{infoObj, infoBody}, std::pair{rootObj, rootBody}}) {
        // Offsets count from the start of the file, as the update is appended after everything
        // already read.
        offsets[n] = pdf.size() + update.size();
        update += QByteArray::number(n) + " 0 obj\n" + body + "\nendobj\n";
    }
    const qsizetype xrefAt = pdf.size() + update.size();
    update += "xref\n";
    // The map sorts the two objects by number, which the subsections need.
    for (const auto& [n, offset] : offsets) {  // one subsection per object, in ascending order
        char entry[32];
        // Each entry is 20 bytes: a ten-digit offset, a five-digit generation, "n" and a
        // space-newline end.
        std::snprintf(entry, sizeof entry, "%d 1\n%010lld 00000 n \n", n, static_cast<long long>(offset));
        update += entry;
    }
    // /Size stays the same because no object number is new; /Prev links this table to the earlier
    // one.
    update += "trailer\n<<\n/Size " + QByteArray::number(size) + "\n/Info " + QByteArray::number(infoObj) +
              " 0 R\n/Root " + QByteArray::number(rootObj) + " 0 R\n/Prev " + lastXref + "\n>>\nstartxref\n" +
              QByteArray::number(xrefAt) + "\n%%EOF\n";
    // The position is at the end after readAll, so this write appends.
    return file.write(update) == update.size();
}
