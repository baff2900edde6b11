/*
 * A checkable, auto-exclusive button that paints a command-button panel with a picture on it and,
 * when given a caption, a wrapping label in the room below the picture. Checked or held down, the
 * panel is drawn sunken, and while checked the picture moves one pixel.
 */
#include "fonts/ui/FontBookOption.h"
#include "platform/ui/PlainText.h"

#include <QLabel>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace orv {
namespace {

constexpr int kOptionMargin = 4;

} // namespace

FontBookOption::FontBookOption(const QImage &picture, const QString &caption, const QRect &place, QWidget *parent)
    : QAbstractButton(parent), picture_(picture)
{
    setCheckable(true);
    setAutoExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(caption);
    if (!caption.isEmpty()) {
        caption_ = new PlainLabel(caption, this);
        caption_->setWordWrap(true);
        caption_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        // Clicks fall through the label to the button, so the caption area presses it too.
        caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    setGeometry(place);
    placeCaption(); // a hidden frame's options get their resize only when shown
}

QString FontBookOption::caption() const
{
    return caption_ ? caption_->text() : QString();
}

void FontBookOption::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    placeCaption();
}

void FontBookOption::placeCaption()
{
    if (!caption_)
        return;
    // The caption takes the room under the picture.
    const int top = kOptionMargin + picture_.height();
    caption_->setGeometry(kOptionMargin, top, width() - 2 * kOptionMargin, height() - top - kOptionMargin);
}

void FontBookOption::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    option.initFrom(this);
    // Held down looks sunken as checked does, though only checked moves the picture.
    option.state |= isChecked() || isDown() ? QStyle::State_Sunken | QStyle::State_On : QStyle::State_Raised;
    p.drawPrimitive(QStyle::PE_PanelButtonCommand, option);
    const int shift = isChecked() ? 1 : 0;
    const int left = (width() - picture_.width()) / 2 + shift;
    // Without a caption the picture is centred vertically; with one it keeps to the top margin,
    // leaving the rest to the label.
    const int top = caption_ ? kOptionMargin + shift : (height() - picture_.height()) / 2 + shift;
    p.drawImage(QPoint(left, top), picture_);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame sits two pixels inside the edge.
        focus.rect = rect().adjusted(2, 2, -2, -2);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace orv
