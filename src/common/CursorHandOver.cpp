#include "common/CursorHandOver.h"

#include "common/CommonSettingsKeys.h"
#include "platform/Cursors.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <QGuiApplication>

namespace orv {
namespace {

// Cursors replace one another without a restore in between; the cursor
// service keeps the pointer that stood before the first one, so a run of
// them still ends with the user's own arrow.
void showCursorFile(const QString &path)
{
    if (const std::optional<LoadedCursor> cursor = Cursors::load(path))
        Cursors::instance().apply(*cursor);
}

void showConfiguredCursor(const commonkeys::Key &kind, const commonkeys::Key &animated, const commonkeys::Key &still)
{
    switch (commonkeys::readNumber(kind)) {
    case 1:
        showCursorFile(commonkeys::readPath(animated));
        break;
    case 0:
        showCursorFile(commonkeys::readPath(still));
        break;
    default:
        break;
    }
}

} // namespace

void SetBusyCursor()
{
    showConfiguredCursor(commonkeys::aniWw, commonkeys::aniAWw, commonkeys::aniCWw);
}

void SetAppStartCursor()
{
    showConfiguredCursor(commonkeys::aniWb, commonkeys::aniAWb, commonkeys::aniCWb);
}

void SetProgressCursor()
{
    showConfiguredCursor(commonkeys::aniLp, commonkeys::aniALp, commonkeys::aniCLp);
}

void SetDropCursor()
{
    showCursorFile(platform::programFolder().path(QStringLiteral("Anicon/Drop_pls.Cur")));
}

void PreviewCursorFile(const QString &path)
{
    showCursorFile(toSlashes(path));
}

long RestoreCursor()
{
    Cursors &cursors = Cursors::instance();
    const bool customStood = cursors.isApplied();
    if (customStood)
        cursors.restore();
    // Windows may have set a wait pointer of their own; it goes too.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    return customStood ? 1 : 0;
}

} // namespace orv
