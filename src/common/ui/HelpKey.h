#pragma once

#include "common/HelpPages.h"

#include <QObject>

#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

namespace orv {

// How a window's F1 reaches its help.
struct HelpKeyWay {
    // The window sees F1 before its controls do (else a control that leaves
    // the key hands it on to the window, as any key).
    bool beforeControls = false;
    // The topic opens when the key is let go; the press does nothing.
    bool onRelease = false;
};

// F1 in a window opens the window's help topic. The window keeps F1 from its
// owner's menu keys, which Qt lets act in the tool windows an owner has: F1 is
// the help key of every window, and in a tool window it opens the tool's own
// page, not the main window's Help Topics.
class HelpKey : public QObject {
  public:
    // The topic of F1 with these modifiers; none: the key does nothing here.
    using TopicOf = std::function<std::optional<HelpTopic>(Qt::KeyboardModifiers)>;

    static void install(QWidget *window, HelpTopic topic, HelpKeyWay way = {});
    static void install(QWidget *window, TopicOf topicOf, HelpKeyWay way = {});

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    HelpKey(QWidget *window, TopicOf topicOf, HelpKeyWay way);

    bool inWindow(QObject *watched) const;
    // True when the key is taken.
    bool handle(QKeyEvent *key);

    QWidget *window_;
    TopicOf topicOf_;
    HelpKeyWay way_;
};

} // namespace orv
