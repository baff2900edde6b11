#include "common/ui/HelpKey.h"

#include "common/HelpLauncher.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace orv {

void HelpKey::install(QWidget *window, HelpTopic topic, HelpKeyWay way)
{
    install(
        window, [topic](Qt::KeyboardModifiers) { return std::optional<HelpTopic>(topic); }, way);
}

void HelpKey::install(QWidget *window, TopicOf topicOf, HelpKeyWay way)
{
    new HelpKey(window, std::move(topicOf), way);
}

HelpKey::HelpKey(QWidget *window, TopicOf topicOf, HelpKeyWay way)
    : QObject(window), window_(window), topicOf_(std::move(topicOf)), way_(way)
{
    // Seeing the keys of every control first takes the application's filter;
    // the window's own filter sees what its controls hand on.
    if (way_.beforeControls)
        qApp->installEventFilter(this);
    else
        window->installEventFilter(this);
}

bool HelpKey::inWindow(QObject *watched) const
{
    if (!way_.beforeControls)
        return watched == window_;
    return watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == window_;
}

bool HelpKey::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_F1 || !inWindow(watched))
        return false;
    return handle(key);
}

bool HelpKey::handle(QKeyEvent *key)
{
    // Taking the override makes the key reach the window as a key press
    // instead of running a shortcut.
    if (key->type() == QEvent::ShortcutOverride) {
        key->accept();
        return true;
    }
    if ((key->type() == QEvent::KeyRelease) != way_.onRelease)
        return way_.onRelease;
    // A key held down opens its topic once when it is let go.
    if (way_.onRelease && key->isAutoRepeat())
        return true;
    const std::optional<HelpTopic> topic = topicOf_(key->modifiers());
    if (topic)
        showContextHelp(*topic);
    return topic.has_value() || way_.onRelease;
}

} // namespace orv
