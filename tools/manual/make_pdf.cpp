// Makes a PDF of a Markdown document: nebrax_make_pdf INPUT.md OUTPUT.pdf TITLE
// Pictures named in the document are read from the folders given by NEBRAX_PICTURES (separated
// by ':') and then beside the document; each is scaled down to the width of the text.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Loads every picture into the document under its own name; false when one is missing.
bool AddPictures(QTextDocument& doc, const QStringList& folders, qreal textWidth)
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
            const qreal width = std::min<qreal>(textWidth, image.width());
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

// Tables with a little air in their cells and thin grey rules.
void StyleTables(QTextDocument& doc)
{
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
        table->setFormat(format);
    }
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s INPUT.md OUTPUT.pdf TITLE\n", argv[0]);
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QStringList folders = qEnvironmentVariable("NEBRAX_PICTURES").split(u':', Qt::SkipEmptyParts);
    folders << QFileInfo(input).absolutePath();

    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setTitle(QString::fromUtf8(argv[3]));
    pdf.setCreator(QStringLiteral("NEBRAX"));
    // print() keeps a margin of 2 cm itself and puts the page numbers into it
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    pdf.setResolution(300);

    QTextDocument doc;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    doc.setDefaultFont(font);
    doc.setMarkdown(QString::fromUtf8(input.readAll()));
    // The text width in the document's pixels (96 to the inch): the page less print()'s margins.
    const qreal textWidth = (pdf.pageLayout().paintRect(QPageLayout::Inch).width() - 2 * 2 / 2.54) * 96 * 0.98;
    if (!AddPictures(doc, folders, textWidth)) return 1;
    StyleTables(doc);
    doc.print(&pdf);
    return 0;
}
