#pragma once

#include <QProcess>

namespace orv::test {

// Ends a server a test started: asked to end first, so it can clean up its
// socket and files, killed when it has not ended within graceMs.
inline void stopProcess(QProcess &process, int graceMs = 5000)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(graceMs)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace orv::test
