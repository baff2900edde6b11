/*
 * Singleton that loads cursor files and installs them as the application's override cursor,
 * stepping an animated one on a timer. load treats a RIFF file as animated and any other file as
 * one frame with one step. apply builds a QCursor per frame and starts the timer, nextStep
 * advances through the step list, and restore pops the override cursor.
 */
#include "platform/Cursors.h"

#include "platform/InputFile.h"

#include <QGuiApplication>
#include <QPixmap>

namespace orv {
namespace {
// Cursor files are a few kilobytes; a larger file is not one.
constexpr qint64 kMaxCursorFileSize = 4 * 1024 * 1024;
} // namespace

Cursors::Cursors()
{
    connect(&timer_, &QTimer::timeout, this, &Cursors::nextStep);
}

Cursors &Cursors::instance()
{
    static Cursors cursors;
    return cursors;
}

std::optional<LoadedCursor> Cursors::load(const QString &path)
{
    InputFile file(path, kMaxCursorFileSize);
    const std::optional<QByteArray> read = file.readAll();
    if (!read)
        return std::nullopt;
    const QByteArray &data = *read;
    if (data.startsWith("RIFF"))
        return readAniCursor(data);
    auto image = readCursorImage(data);
    if (!image)
        return std::nullopt;
    return LoadedCursor{{*image}, {0}, {1}};
}

void Cursors::apply(const LoadedCursor &cursor)
{
    if (cursor.frames.isEmpty() || cursor.steps.isEmpty())
        return;
    timer_.stop();
    cursor_ = cursor;
    frameCursors_.clear();
    for (const CursorFrame &f : cursor_.frames)
        frameCursors_.append(QCursor(QPixmap::fromImage(f.image), f.hotSpot.x(), f.hotSpot.y()));
    step_ = 0;
    const QCursor &first = frameCursors_[cursor_.steps.front()];
    // Qt stacks override cursors; changing the top entry while applied keeps exactly one pushed,
    // which restore pops once.
    if (applied_)
        QGuiApplication::changeOverrideCursor(first);
    else
        QGuiApplication::setOverrideCursor(first);
    applied_ = true;
    if (cursor_.animated()) {
        timer_.setInterval(jiffiesToMs(cursor_.jiffies.value(0, 1)));
        timer_.start();
    }
}

void Cursors::restore()
{
    if (!applied_)
        return;
    timer_.stop();
    applied_ = false;
    cursor_ = {};
    frameCursors_.clear();
    step_ = 0;
    QGuiApplication::restoreOverrideCursor();
}

void Cursors::nextStep()
{
    if (!applied_ || !cursor_.animated())
        return;
    // Steps index frames, so a frame may repeat: steps {0,1,0} show frames 0,1,0, then wrap to
    // 0,1,0 again.
    step_ = (step_ + 1) % int(cursor_.steps.size());
    QGuiApplication::changeOverrideCursor(frameCursors_[cursor_.steps[step_]]);
    timer_.setInterval(jiffiesToMs(cursor_.jiffies.value(step_, 1)));
}

} // namespace orv
