// SPDX-License-Identifier: GPL-3.0-or-later
// Makes a book-like PDF of a Markdown manual:
//   nebrax_make_pdf INPUT.md OUTPUT.pdf TITLE LANGUAGE SUBJECT
// Everything before the heading of the contents is the title page. The contents list (a list
// of the numbered chapter titles right after its heading) is replaced by a table of contents
// with page numbers. Tables are kept whole on one page where they fit, and headings stay with
// what follows them. Every page after the title page has the title and its number in the
// footer. Pictures named in the document are read from the folders given by NEBRAX_PICTURES
// (separated by ':') and then beside the document; each is scaled down to the width of the text.
#include "pdf_info.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The page in the document's pixels (96 to the inch): A4 with 2 cm margins at the sides and the
// top and 2.5 cm at the bottom, where the footer goes.
constexpr qreal kPxPerCm = 96 / 2.54;
constexpr qreal kPageWidth = 21.0 * kPxPerCm;
constexpr qreal kPageHeight = 29.7 * kPxPerCm;
constexpr qreal kMargin = 2.0 * kPxPerCm;
constexpr qreal kBottomMargin = 2.5 * kPxPerCm;
constexpr qreal kBodyWidth = kPageWidth - 2 * kMargin;
constexpr qreal kBodyHeight = kPageHeight - kMargin - kBottomMargin;

// Loads every picture into the document under its own name; false when one is missing.
bool AddPictures(QTextDocument& doc, const QStringList& folders)
{
    bool ok = true;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            if (!format.isValid()) continue;
            QImage image;
            for (const QString& folder : folders)
                if (image.load(QDir(folder).filePath(format.name()))) break;
            if (image.isNull()) {
                std::fprintf(stderr, "missing picture %s\n", qPrintable(format.name()));
                ok = false;
                continue;
            }
            doc.addResource(QTextDocument::ImageResource, QUrl(format.name()), image);
            const qreal width = std::min<qreal>(kBodyWidth * 0.98, image.width());
            format.setWidth(width);
            format.setHeight(width * image.height() / image.width());
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    return ok;
}

// Tables with a little air in their cells, thin grey rules and a header row that is repeated
// should a table ever be longer than a page.
std::vector<QTextTable*> StyleTables(QTextDocument& doc)
{
    std::vector<QTextTable*> tables;
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        QTextTableFormat format = table->format();
        format.setCellPadding(4);
        format.setCellSpacing(0);
        format.setBorderCollapse(true);
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(QColor(0x80, 0x80, 0x80));
        format.setHeaderRowCount(1);
        table->setFormat(format);
        tables.push_back(table);
    }
    return tables;
}

void SetBreakBefore(QTextBlock block)
{
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).setBlockFormat(format);
}

// The top of a line of a block in the document: the pagination moves lines, not the block.
qreal LineTop(const QTextBlock& block, int line = 0)
{
    const QTextLayout* layout = block.layout();
    const qreal top = block.document()->documentLayout()->blockBoundingRect(block).top();  // the layout's origin
    return line < layout->lineCount() ? top + layout->lineAt(line).y() : top;
}

// Lays the whole document out again: an edit re-lays only part of it, leaving the rest for an
// event loop that never runs here.
void Relayout(QTextDocument& doc)
{
    doc.setPageSize(QSizeF(kBodyWidth, kBodyHeight));
    doc.pageCount();
}

// The page (from 0) of a point; the layout places a line moved to the next page within a
// fraction of a pixel of that page's top.
int PageOf(qreal y) { return int(std::floor((y + 0.5) / kBodyHeight)); }

// The title page: every block before the contents heading, centred, with a page break after it.
void MakeTitlePage(QTextDocument& doc, const QTextBlock& contentsHeading)
{
    for (QTextBlock block = doc.begin(); block.isValid() && block != contentsHeading; block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setAlignment(Qt::AlignHCenter);
        if (block == doc.begin()) format.setTopMargin(3 * kPxPerCm);
        format.setBottomMargin(0.8 * kPxPerCm);
        QTextCursor(block).setBlockFormat(format);
    }
    SetBreakBefore(contentsHeading);
}

struct Chapter {
    QTextBlock heading;
    QTextBlock tocEntry;
    int page = 0;
};

// Finds the contents list, the level-2 heading before it and the chapters it names; replaces
// the list by one entry per chapter with a right tab for the page number.
bool MakeContents(QTextDocument& doc, QTextBlock& contentsHeading, std::vector<Chapter>& chapters)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextList* list = block.next().textList();
        if (block.blockFormat().headingLevel() != 2 || !list) continue;
        QStringList titles;
        for (int i = 0; i < list->count(); ++i)
            titles << QStringLiteral("%1. %2").arg(i + 1).arg(list->item(i).text());
        for (QTextBlock b = list->item(list->count() - 1).next(); b.isValid(); b = b.next())
            if (b.blockFormat().headingLevel() == 2 && titles.contains(b.text())) chapters.push_back({b, {}, 0});
        if (int(chapters.size()) != titles.size()) {
            std::fprintf(stderr, "the contents do not match the chapter headings\n");
            return false;
        }
        contentsHeading = block;
        QTextCursor cursor(list->item(0));
        cursor.setPosition(list->item(list->count() - 1).position() + list->item(list->count() - 1).length() - 1,
                           QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        list->remove(cursor.block());
        QTextBlockFormat entry;
        entry.setTabPositions({QTextOption::Tab(kBodyWidth - 2, QTextOption::RightTab)});
        entry.setBottomMargin(3);
        cursor.setBlockFormat(entry);
        for (size_t i = 0; i < chapters.size(); ++i) {
            if (i > 0) cursor.insertBlock(entry);
            cursor.insertText(chapters[i].heading.text() + QStringLiteral("\t"));
        }
        // the blocks are found again after the edits, by their order
        QTextBlock b = contentsHeading.next();
        for (Chapter& chapter : chapters) {
            chapter.tocEntry = b;
            b = b.next();
        }
        return true;
    }
    std::fprintf(stderr, "no contents list\n");
    return false;
}

// Writes each chapter's page number into its contents entry; true when any changed.
bool NumberContents(std::vector<Chapter>& chapters)
{
    bool changed = false;
    for (Chapter& chapter : chapters) {
        const int page = PageOf(LineTop(chapter.heading)) + 1;
        if (page == chapter.page) continue;
        changed = true;
        chapter.page = page;
        QTextCursor cursor(chapter.tocEntry);
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(chapter.heading.text() + QStringLiteral("\t") + QString::number(page));
    }
    return changed;
}

// What goes to the next page with a heading or a table: the headings before it and the line
// that introduces it (ending in a colon), from the block just before it backwards; an invalid
// block when there is none.
QTextBlock Lead(QTextBlock previous)
{
    QTextBlock lead;
    for (int step = 0; step < 2 && previous.isValid(); ++step, previous = previous.previous()) {
        if (previous.blockFormat().headingLevel() == 0 && !previous.text().endsWith(u':')) break;
        lead = previous;
    }
    return lead;
}

bool BreaksBefore(const QTextFormat& format)
{
    return QTextFormat::PageBreakFlags(format.intProperty(QTextFormat::PageBreakPolicy)) &
           QTextFormat::PageBreak_AlwaysBefore;
}

// A heading or the line that opens a list left alone at the foot of a page, or a picture cut by
// the end of a page (the
// pagination moves lines of text, but not a picture, to the next page).
bool BadBreak(const QTextBlock& block)
{
    const QTextBlock next = block.next();
    const bool leadIn = block.blockFormat().headingLevel() >= 2 || (!block.textList() && next.textList());
    if (leadIn && next.isValid() && PageOf(LineTop(block)) != PageOf(LineTop(next))) return true;
    if (!block.text().contains(QChar::ObjectReplacementCharacter)) return false;
    for (int i = 0; i < block.layout()->lineCount(); ++i) {
        const qreal top = LineTop(block, i);
        const qreal height = block.layout()->lineAt(i).height();
        if (height <= kBodyHeight && PageOf(top) != PageOf(top + height - 1)) return true;
    }
    return false;
}

// Finds the first heading left alone at the foot of a page or picture cut by it, or else the
// first table broken across pages that would fit on one, and moves it to the next page; false
// when there is none.
bool MendOnePageBreak(QTextDocument& doc, const std::vector<QTextTable*>& tables)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (!BadBreak(block)) continue;
        const QTextBlock lead = Lead(block.previous());
        const QTextBlock moved = lead.isValid() ? lead : block;
        if (BreaksBefore(moved.blockFormat())) continue;
        SetBreakBefore(moved);
        return true;
    }
    for (QTextTable* table : tables) {
        const QRectF box = doc.documentLayout()->frameBoundingRect(table);
        if (box.height() > kBodyHeight || PageOf(box.top()) == PageOf(box.bottom() - 1)) continue;
        const QTextBlock lead = Lead(table->cellAt(0, 0).firstCursorPosition().block().previous());
        if (lead.isValid()) {
            if (BreaksBefore(lead.blockFormat())) continue;
            SetBreakBefore(lead);
        } else {
            QTextTableFormat format = table->format();
            if (BreaksBefore(format)) continue;
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            table->setFormat(format);
        }
        return true;
    }
    return false;
}

void DrawFooter(QPainter& painter, const QString& title, int page)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);  // in the document's pixels, like the text above it
    painter.setFont(font);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    const qreal top = kPageHeight - kBottomMargin + 0.6 * kPxPerCm;
    painter.drawLine(QPointF(kMargin, top), QPointF(kPageWidth - kMargin, top));
    const QRectF line(kMargin, top + 4, kBodyWidth, 20);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignTop, title);
    painter.drawText(line, Qt::AlignRight | Qt::AlignTop, QString::number(page));
}

bool Print(QTextDocument& doc, QPdfWriter& pdf, const QString& title)
{
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    painter.scale(pdf.resolution() / 96.0, pdf.resolution() / 96.0);
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    const int pages = doc.pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0) pdf.newPage();
        painter.save();
        painter.translate(kMargin, kMargin - page * kBodyHeight);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, page * kBodyHeight, kBodyWidth, kBodyHeight);
        painter.setClipRect(context.clip);
        layout->draw(&painter, context);
        painter.restore();
        if (page > 0) DrawFooter(painter, title, page + 1);
    }
    return painter.end();
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    if (argc < 6) {
        std::fprintf(stderr, "usage: %s INPUT.md OUTPUT.pdf TITLE LANGUAGE SUBJECT\n", argv[0]);
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QString title = QString::fromUtf8(argv[3]);
    QStringList folders = qEnvironmentVariable("NEBRAX_PICTURES").split(u':', Qt::SkipEmptyParts);
    folders << QFileInfo(input).absolutePath();

    QTextDocument doc;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    doc.setMarkdown(QString::fromUtf8(input.readAll()));
    if (!AddPictures(doc, folders)) return 1;
    QTextBlock contentsHeading;
    std::vector<Chapter> chapters;
    if (!MakeContents(doc, contentsHeading, chapters)) return 1;
    MakeTitlePage(doc, contentsHeading);
    const std::vector<QTextTable*> tables = StyleTables(doc);

    // Numbering the contents and mending the breaks move each other: repeat until both hold.
    for (int round = 0;; ++round) {
        Relayout(doc);
        bool changed = NumberContents(chapters);
        for (Relayout(doc); MendOnePageBreak(doc, tables); Relayout(doc)) changed = true;
        if (!changed) break;
        if (round == 20) {
            std::fprintf(stderr, "the pages do not settle\n");
            return 1;
        }
    }

    {
        QPdfWriter pdf(output);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("NEBRAX"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setResolution(300);
        if (!Print(doc, pdf, title)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
            return 1;
        }
    }
    const PdfInfo info{QStringLiteral("The Nebrax developers"), QString::fromUtf8(argv[5]), QString::fromUtf8(argv[4])};
    return AddPdfInfo(output, info) ? 0 : 1;
}
