// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Label.h"

#include "platform/Fonts.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>

namespace platform {

namespace {

// Greedy line breaking of one paragraph at spaces.
void wrapParagraph(const QString& paragraph, const QFontMetricsF& fm, double width, QStringList& out)
{
    // The pattern splits the paragraph into alternating runs of spaces and runs of other
    // characters. Each run is one token.
    static const QRegularExpression tokens(QStringLiteral("( +|[^ ]+)"));
    // The 0.01 tolerance lets a line whose measured width equals the label's width, up to
    // rounding, still fit.
    const double limit = width + 0.01;
    QString line;
    QString spaces; // spaces waiting between the line and the next word
    // Splits off the longest prefix that fits, always at least one letter, and returns the rest as
    // the start of the new line. With a limit of 50 and letters 12 wide, "ABCDEFGH" outputs "ABCD"
    // (48) and returns "EFGH".
    auto breakWord = [&](QString word) {
        // a word wider than the label on a line of its own: break it between letters
        while (fm.horizontalAdvance(word) > limit && word.size() > 1) {
            qsizetype n = 1;
            while (n < word.size() && fm.horizontalAdvance(word.left(n + 1)) <= limit) ++n;
            out << word.left(n);
            word = word.mid(n);
        }
        return word;
    };
    // The first word on a line is always taken, even if too wide, so a line is never left empty.
    // The leading spaces of a paragraph stay in front of that first word.
    bool lineHasWord = false;
    for (auto it = tokens.globalMatch(paragraph); it.hasNext();) {
        const QString token = it.next().captured(1);
        if (token.startsWith(' ')) {
            spaces += token;
            continue;
        }
        const QString candidate = line + spaces + token;
        if (!lineHasWord || fm.horizontalAdvance(candidate) <= limit) {
            line = lineHasWord ? candidate : breakWord(candidate);
        } else {
            // At a break, the spaces waiting before the word are dropped, because they are cleared
            // below without being added to any line.
            out << line;
            line = breakWord(token);
        }
        lineHasWord = true;
        spaces.clear();
    }
    // Trailing spaces stay on the last line. An empty paragraph still outputs one empty line, so
    // blank lines count toward the height.
    out << line + spaces;
}

} // namespace

Label::Label(QWidget* parent) : QWidget(parent), Control(this)
{
    // The caption is measured in this font unless setFont changes it later.
    QWidget::setFont(gameFont(FontS));
}

void Label::setCaption(const QString& caption)
{
    // An unchanged caption skips both the relayout and the repaint.
    if (caption == caption_) return;
    caption_ = caption;
    // An auto-sized label must be resized to fit the new text before it repaints.
    if (autoSize_) place();
    update();
}

void Label::setForeColor(QColor color)
{
    if (color == fore_) return;
    fore_ = color;
    update();
}

void Label::setBackColor(QColor color)
{
    back_ = color;
    update();
}

void Label::setBackStyleTransparent(bool transparent)
{
    transparent_ = transparent;
    update();
}

void Label::setAlignment(Align alignment)
{
    align_ = alignment;
    update();
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    // place runs even when auto-size is switched off, so Control::place gives the label back its
    // own stored size.
    place();
}

void Label::setWordWrap(bool on)
{
    wordWrap_ = on;
    if (autoSize_) place();
    update();
}

void Label::changeEvent(QEvent* e)
{
    // A new font changes the text's measurements, so an auto-sized label has to be resized.
    if (e->type() == QEvent::FontChange && autoSize_) place();
    QWidget::changeEvent(e);
}

// laidWidth_ starts at -2, which matches neither the -1 of "no wrapping" nor any real width, so
// the first call always lays out.
QStringList Label::layout(double widthPixels) const
{
    // a label is drawn far more often than it changes: the last layout is kept
    if (caption_ == laidCaption_ && widthPixels == laidWidth_ && font() == laidFont_) return laid_;
    laid_ = layoutAfresh(widthPixels);
    laidCaption_ = caption_;
    laidWidth_ = widthPixels;
    laidFont_ = font();
    return laid_;
}

QStringList Label::layoutAfresh(double widthPixels) const
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    const QStringList paragraphs = caption_.split(breaks);
    // A negative width means no wrapping: each paragraph becomes exactly one line.
    if (widthPixels < 0) return paragraphs; // no wrapping
    const QFontMetricsF fm(font());
    QStringList out;
    for (const QString& paragraph : paragraphs) wrapParagraph(paragraph, fm, widthPixels, out);
    return out;
}

QStringList Label::lines() const
{
    // Only an auto-sized label without word wrap lays out at unlimited width. Any other label
    // wraps at its current pixel width.
    return layout(autoSize_ && !wordWrap_ ? -1.0 : double(width()));
}

void Label::place()
{
    if (!autoSize_) {
        Control::place();
        return;
    }
    const QWidget* container = parentWidget();
    const QPointF tl = unitsToPixels(container, left_, top_);
    const QPointF scale = pixelsPerUnit(container);
    int pixelWidth;
    QStringList text;
    // With word wrap, the width stays as set in units and only the height follows the text.
    if (wordWrap_) {
        const QPointF br = unitsToPixels(container, left_ + width_, top_);
        pixelWidth = snapToPixels(tl.x(), tl.y(), br.x(), tl.y()).width();
        text = layout(pixelWidth);
    } else {
        text = layout(-1.0);
        const QFontMetricsF fm(font());
        double widest = 0;
        for (const QString& line : text) widest = std::max(widest, fm.horizontalAdvance(line));
        // Subtracting 0.01 keeps a rounding error from adding a pixel: a widest line of 40.004
        // gives ceil(39.994) = 40, not 41.
        pixelWidth = int(std::ceil(widest - 0.01));
        // The measured pixel width is written back in units so the stored size matches what is
        // shown.
        width_ = pixelWidth / scale.x();
    }
    // The height is the number of lines times the font's line height: 3 lines at 16 pixels give
    // 48.
    const int pixelHeight = int(text.size()) * QFontMetrics(font()).height();
    height_ = pixelHeight / scale.y();
    // Snapping a rectangle of no size only aligns the top-left corner to pixels. The size comes
    // from the text.
    const QRect at = snapToPixels(tl.x(), tl.y(), tl.x(), tl.y());
    setGeometry(at.left(), at.top(), pixelWidth, pixelHeight);
    update();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!transparent_) p.fillRect(rect(), back_);
    if (caption_.isEmpty()) return;
    p.setFont(font());
    p.setPen(fore_);
    const QFontMetrics fm(font());
    const QFontMetricsF fmf(font());
    // The first baseline sits one ascent below the top, so the tops of the letters touch the
    // label's edge.
    int y = fm.ascent();
    for (const QString& line : lines()) {
        double x = 0;
        if (align_ != Align::Left) {
            const double free = width() - fmf.horizontalAdvance(line);
            x = align_ == Align::Right ? free : std::floor(free / 2);
        }
        p.drawText(QPointF(std::round(x), y), line);
        y += fm.height();
        // Drawing stops once the next line would start at or below the label's bottom edge, so
        // that line and any after it are not drawn.
        if (y - fm.ascent() >= height()) break;
    }
}

} // namespace platform
