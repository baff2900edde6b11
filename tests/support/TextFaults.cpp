/*
 * Reports, for a window as it is shown, labels and buttons whose text is cut off or covered. For
 * each control, a TextPlace gives the room the control or its style leaves the text and the text's
 * measured size. textSpan and inkOf place the text in that room by alignment, and shownPart gives
 * what the control's containers let show. The text is checked against both of these. Then every
 * later sibling is checked, since it is drawn above the control and may hide the glyphs. Each
 * problem becomes one line naming the window, the control and its text.
 */
#include "support/TextFaults.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolButton>
#include <optional>

namespace orv::test {
namespace {

// The text a control shows: a button's mnemonic marks are not drawn.
QString shownButtonText(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An ampersand is dropped and the next character kept, so "&Save" shows "Save" and "&&"
        // shows one ampersand; a trailing one stays.
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Where a control's text may go, and how wide the text is, in the control's
// own pixels; empty when the control shows no measurable text.
struct TextPlace {
    QRect room;
    int width = 0;
    int height = 0;
    // inkTop is ascent plus the tight box's top, which is negative above the baseline, so it
    // counts from the line's top.
    int inkTop = 0; // the glyphs' own top and height within the line, where covering shows
    int inkHeight = 0;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

std::optional<TextPlace> labelText(const QLabel *label)
{
    const QString text = label->text();
    // Wrapped or rich text is not laid out as these single-font line measurements assume, so such
    // labels are not measured.
    if (text.trimmed().isEmpty() || label->wordWrap() ||
        (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(text)))
        return {};
    const QFontMetrics metrics(label->font());
    QRect room = label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0);
    int indent = label->indent();
    // A negative indent counts as half the width of 'x' when the label has a frame, and as nothing
    // without one.
    if (indent < 0 && label->frameWidth() > 0)
        indent = metrics.horizontalAdvance(u'x') / 2;
    if (indent > 0) {
        const Qt::Alignment side = label->alignment() & Qt::AlignHorizontal_Mask;
        // Only the side the text is aligned to is narrowed; centred text keeps its whole room.
        room.adjust(side & Qt::AlignLeft ? indent : 0, 0, side & Qt::AlignRight ? -indent : 0, 0);
    }
    // Height gives one line per newline plus one: three lines of a 16-pixel font give 48.
    return TextPlace{room,
                     widestLine(metrics, text),
                     metrics.height() * int(text.count(u'\n') + 1),
                     metrics.ascent() + metrics.tightBoundingRect(text).top(),
                     metrics.tightBoundingRect(text).height(),
                     label->alignment()};
}

std::optional<TextPlace> buttonText(const QAbstractButton *button)
{
    const QString text = shownButtonText(button->text());
    if (text.trimmed().isEmpty())
        return {};
    // A tool button showing only its icon draws no text.
    if (const auto *tool = qobject_cast<const QToolButton *>(button);
        tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QStyle *style = button->style();
    const QFontMetrics metrics(button->font());
    const int width = widestLine(metrics, text);
    const int height = metrics.height();
    const QRect ink = metrics.tightBoundingRect(text);
    const int inkTop = metrics.ascent() + ink.top();
    // Check box and radio button text uses TextPlace's default alignment, left and vertically
    // centred, within the style's contents rectangle.
    if (qobject_cast<const QCheckBox *>(button))
        return TextPlace{style->subElementRect(QStyle::SE_CheckBoxContents, &option, button), width, height, inkTop,
                         ink.height()};
    if (qobject_cast<const QRadioButton *>(button))
        return TextPlace{style->subElementRect(QStyle::SE_RadioButtonContents, &option, button), width, height, inkTop,
                         ink.height()};
    // A push button's text keeps the style's margin from the frame.
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) / 2;
    // Half the margin comes off each side: a PM_ButtonMargin of 6 narrows the room by 3 + 3.
    const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return TextPlace{contents.adjusted(margin, 0, -margin, 0), width, height, inkTop, ink.height(), Qt::AlignCenter};
}

std::optional<TextPlace> shownText(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return labelText(label);
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return buttonText(button);
    return {};
}

// Where the text stands inside its control, by its alignment.
QRect textSpan(const TextPlace &place)
{
    const QRect &room = place.room;
    int left = room.left();
    // Right alignment puts the text's last pixel on the room's last: room 10..109 and width 40
    // give left 70.
    if (place.alignment & Qt::AlignRight)
        left = room.right() + 1 - place.width;
    else if (place.alignment & Qt::AlignHCenter)
        left = room.left() + (room.width() - place.width) / 2;
    // Vertically centred unless aligned otherwise: a room 0..29 high with text 16 high gives top
    // 7.
    int top = room.top() + (room.height() - place.height) / 2;
    if (place.alignment & Qt::AlignTop)
        top = room.top();
    else if (place.alignment & Qt::AlignBottom)
        top = room.bottom() + 1 - place.height;
    return QRect(left, top, place.width, place.height);
}

// The text's glyphs: where another control covering it hides something.
QRect inkOf(const TextPlace &place)
{
    const QRect line = textSpan(place);
    return QRect(line.left(), line.top() + place.inkTop, line.width(), place.inkHeight);
}

// The part of a control that its window shows: its rectangle cut by every
// container it sits in.
QRect shownPart(const QWidget *control)
{
    QRect shown = control->rect();
    QPoint offset;
    // Each step up adds the widget's position, so each parent's rectangle is moved into the
    // control's own coordinates before cutting.
    for (const QWidget *w = control; !w->isWindow(); w = w->parentWidget()) {
        offset += w->pos();
        shown &= w->parentWidget()->rect().translated(-offset);
    }
    return shown;
}

// Where a sibling covers what lies under it: a label without its own
// background only where its text is, anything else its whole rectangle.
QRect coveringPart(const QWidget *sibling)
{
    if (const auto *label = qobject_cast<const QLabel *>(sibling); label && !label->autoFillBackground()) {
        const auto place = labelText(label);
        // A label with nothing measurable covers nothing.
        return place ? inkOf(*place).translated(sibling->pos()) : QRect();
    }
    return sibling->geometry();
}

QString controlName(const QWidget *control)
{
    // Unnamed controls go by class name, without the namespace.
    return control->objectName().isEmpty()
               ? QString::fromLatin1(control->metaObject()->className()).remove(QStringLiteral("orv::"))
               : control->objectName();
}

} // namespace

QStringList textFaults(const QWidget *window)
{
    QStringList faults;
    const QString windowName = QString::fromLatin1(window->metaObject()->className()).remove(QStringLiteral("orv::"));
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        // isVisibleTo asks whether the control shows along with the window. Child windows stand
        // apart from it.
        if (!control->isVisibleTo(window) || control->isWindow())
            continue;
        const QRect shown = shownPart(control);
        const auto place = shownText(control);
        // No measurable text, or nothing of the control showing, leaves nothing to check.
        if (!place || shown.isEmpty())
            continue;
        const QRect span = textSpan(*place);
        const QString where = windowName + u'.' + controlName(control) + QStringLiteral(" \"") +
                              control->property("text").toString() + u'"';
        // Only width is judged: text wider than its room, or reaching past what shows on either
        // side.
        if (span.width() > place->room.width() || span.left() < shown.left() || span.right() > shown.right())
            faults << QStringLiteral("%1: text %2 px, room %3 px, shown %4 px")
                          .arg(where)
                          .arg(place->width)
                          .arg(place->room.width())
                          .arg(shown.width());
        // Siblings stacked above the control hide what they cover of its text.
        const QRect textArea = inkOf(*place).intersected(place->room).intersected(shown).translated(control->pos());
        const QObjectList &siblings = control->parentWidget()->children();
        // Only siblings after the control in its parent's child list count, as those are drawn
        // above it.
        for (qsizetype i = siblings.indexOf(control) + 1; i < siblings.size(); ++i) {
            const auto *sibling = qobject_cast<const QWidget *>(siblings[i]);
            if (sibling && sibling->isVisibleTo(window) && !sibling->isWindow() &&
                coveringPart(sibling).intersects(textArea))
                faults << QStringLiteral("%1: covered by %2").arg(where, controlName(sibling));
        }
    }
    return faults;
}

} // namespace orv::test
