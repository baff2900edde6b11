#pragma once

#include "platform/AniCursor.h"

#include <QCursor>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <climits>

namespace orv {

// The program's custom cursor: a cursor file shown as this program's override
// cursor (never a change to the desktop's cursors), stepped through its frames
// when it is animated.
class Cursors : public QObject {
    Q_OBJECT
  public:
    static Cursors &instance();

    // Reads a cursor file by its content: an animated cursor (RIFF) or a
    // .cur/.ico. Empty when the file is missing or not a valid cursor.
    static std::optional<LoadedCursor> load(const QString &path);

    // Shows the cursor over every window of the program, replacing a custom
    // cursor shown before.
    void apply(const LoadedCursor &cursor);
    // Gives back the normal cursor; nothing happens when none is applied.
    void restore();

    bool isApplied() const { return applied_; }
    int step() const { return step_; }
    int frame() const { return applied_ ? cursor_.steps.value(step_) : -1; }
    bool isAnimating() const { return timer_.isActive(); }
    int intervalMs() const { return timer_.interval(); }

    // The animation timer's handler: shows the next step.
    void nextStep();

  private:
    Cursors();

    LoadedCursor cursor_;
    QList<QCursor> frameCursors_;
    QTimer timer_;
    int step_ = 0;
    bool applied_ = false;
};

// A step's display time in milliseconds: jiffies are sixtieths of a second.
constexpr int jiffiesToMs(int jiffies)
{
    return int(std::min<qint64>(qint64(jiffies) * 1000 / 60, INT_MAX));
}

} // namespace orv
