/*
 * Builds the end-label fonts and keeps the title within its width limit. Every width comes from
 * the measurer given to the constructor, so each change to the title or to a font-shaping value is
 * measured again. setTitle and applyFont shorten the title through fittingTitle, which
 * fitWithBeeps wraps with one beep per dropped character, and both then refresh the limit arrow.
 * Signals fire only on real changes, except titleChanged, which also fires whenever characters
 * were cut.
 */
#include "designer/EndLabelFormat.h"

#include "platform/FontMeasure.h"

#include <QFont>
#include <algorithm>

namespace orv {

QFont EndLabelFont::printFont() const
{
    QFont font(family);
    font.setBold(bold);
    font.setItalic(italic);
    // QFont needs a positive point size, so a size of 0 or less prints at 1.
    font.setPointSizeF(std::max(1, size));
    return font;
}

QFont EndLabelFont::stripFont() const
{
    QFont font = printFont();
    // Two points under the chosen size, floored at 1: a chosen 14 shows at 12, a chosen 2 at 1.
    font.setPointSizeF(std::max(1, stripSize()));
    return font;
}

int measureEndLabelText(const QString &text, const EndLabelFont &font)
{
    return textWidthTwips(font.printFont(), text);
}

EndLabelFormat::EndLabelFormat(TextWidth width, Beep beep, QObject *parent)
    : QObject(parent), width_(std::move(width)), beep_(std::move(beep))
{
}

bool EndLabelFormat::isStandardSize(int size)
{
    return std::find(std::begin(kStandardSizes), std::end(kStandardSizes), size) != std::end(kStandardSizes);
}

QString EndLabelFormat::fittingTitle(const QString &title) const
{
    const auto fits = [this, &title](qsizetype length) {
        return width_(title.left(length), font_) <= kTitleLimitTwips;
    };
    if (fits(title.size()))
        return title;
    // Halving finds the end of a long paste without measuring every
    // beginning; the walk back keeps the result right should a shorter
    // beginning ever measure wider (kerning).
    qsizetype low = 0;
    qsizetype high = title.size();
    // Keeps fits(low) true and fits(high) false; a 10-character title whose first 7 characters fit
    // tries 5, then 7, then fails at 8, and ends at 7.
    while (high - low > 1) {
        const qsizetype middle = low + (high - low) / 2;
        (fits(middle) ? low : high) = middle;
    }
    while (low > 0 && !fits(low))
        --low;
    return title.left(low);
}

QString EndLabelFormat::fitWithBeeps(const QString &title) const
{
    const QString fitted = fittingTitle(title);
    for (qsizetype i = fitted.size(); i < title.size(); ++i)
        beep_();
    return fitted;
}

void EndLabelFormat::setTitle(const QString &title)
{
    const QString fitted = fitWithBeeps(title);
    const bool cut = fitted.size() < title.size();
    // An unchanged title that was still cut signals too, so the view drops the characters just
    // typed and puts the caret at the end.
    if (fitted != title_ || cut) {
        title_ = fitted;
        emit titleChanged(title_, cut);
    }
    updateLimitArrow();
}

void EndLabelFormat::updateLimitArrow()
{
    const int width = titleWidth();
    // A width of exactly 6400 leaves the arrow as it was; any other width signals only when the
    // arrow flips.
    if (width == kLimitArrowTwips || (width > kLimitArrowTwips) == arrowShown_)
        return;
    arrowShown_ = width > kLimitArrowTwips;
    emit limitArrowChanged(arrowShown_);
}

void EndLabelFormat::setFamily(const QString &family)
{
    if (family == font_.family)
        return;
    font_.family = family;
    emit fontChanged();
}

void EndLabelFormat::setBold(bool bold)
{
    EndLabelFont font = font_;
    font.bold = bold;
    applyFont(font);
}

void EndLabelFormat::setItalic(bool italic)
{
    EndLabelFont font = font_;
    font.italic = italic;
    applyFont(font);
}

void EndLabelFormat::setSize(int size)
{
    EndLabelFont font = font_;
    font.size = size;
    applyFont(font);
}

void EndLabelFormat::setFont(const EndLabelFont &font)
{
    applyFont(font);
}

void EndLabelFormat::applyFont(const EndLabelFont &font)
{
    if (font == font_)
        return;
    font_ = font;
    emit fontChanged();
    if (titleWidth() <= kTitleLimitTwips)
        return;
    // The first character goes without a beep; the title's own limit beeps
    // for any further one.
    title_ = fitWithBeeps(title_.left(title_.size() - 1));
    emit titleChanged(title_, true);
    updateLimitArrow();
}

void EndLabelFormat::setAlignment(EndLabelAlignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    emit alignmentChanged();
}

void EndLabelFormat::setOpaque(bool opaque)
{
    if (opaque == opaque_)
        return;
    opaque_ = opaque;
    emit backgroundChanged();
}

} // namespace orv
