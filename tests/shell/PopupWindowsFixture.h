/*
 * Gives the two popup event sounds real files so a test can see them played. The constructor
 * writes a file starting with "RIFF" for each alias under the program's ASounds folder and points
 * that alias's current-scheme registry key at it. playedFiles reports what the sound service was
 * asked to play, and press delivers a bare key press straight to a widget.
 */
#pragma once

#include "platform/Registry.h"
#include "support/PlatformFixture.h"

#include <QApplication>
#include <QKeyEvent>

namespace orv::test {

// Gives the event sounds of the popup windows a file, so that a test sees them played.
class PopupWindowsFixture : public PlatformFixture {
  protected:
    PopupWindowsFixture()
    {
        for (const char *alias : {"CloseSecondary", "Drag-n-Drop"}) {
            const QString wave = writeFile(programPath(QStringLiteral("ASounds/%1.wav").arg(alias)), "RIFF");
            registry().setValue(
                QStringLiteral("HKEY_USERS\\.Default\\AppEvents\\Schemes\\Apps\\Orvanta\\%1\\.current").arg(alias), {},
                wave);
        }
    }

    QStringList playedFiles() const
    {
        QStringList names;
        for (const SoundCall &call : const_cast<PopupWindowsFixture *>(this)->sound().calls())
            names.append(call.path.section(QLatin1Char('/'), -1));
        return names;
    }

    static void press(QWidget *target, Qt::Key key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
};

} // namespace orv::test
