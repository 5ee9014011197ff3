// SPDX-License-Identifier: GPL-3.0-or-later
// The document information of a finished PDF: author, subject and language, which QPdfWriter
// cannot set itself, added as an incremental update at the end of the file.
#pragma once

#include <QString>

struct PdfInfo {
    QString author;
    QString subject;
    QString language;  // "en", "de"
};

// Appends the update to the PDF at path; false (with a message on stderr) when the file is not
// a PDF as QPdfWriter writes it.
bool AddPdfInfo(const QString& path, const PdfInfo& info);
