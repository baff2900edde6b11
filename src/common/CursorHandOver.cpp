#include "common/CursorHandOver.h"

#include "common/CommonSettingsKeys.h"
#include "platform/Cursors.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/VbRuntime.h"

#include <QCursor>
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

// The kind as the settings' text converts to a whole number ("1.0" is 1);
// text that is no number is no kind at all, so no custom cursor.
std::optional<int> cursorKind(const commonkeys::Key &kind)
{
    try {
        return vb::CInt(vb::CDbl(commonkeys::readText(kind)));
    } catch (const vb::VbError &) {
        return std::nullopt;
    }
}

void showConfiguredCursor(const commonkeys::Key &kind, const commonkeys::Key &animated, const commonkeys::Key &still)
{
    switch (cursorKind(kind).value_or(-1)) {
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

// Whether SetScreenPointer's pointer stands among the program's override cursors.
bool screenPointerShown = false;

} // namespace

void SetScreenPointer(Qt::CursorShape shape)
{
    const QCursor *current = QGuiApplication::overrideCursor();
    if (screenPointerShown && current) {
        if (current->shape() != shape)
            QGuiApplication::changeOverrideCursor(QCursor(shape));
        return;
    }
    QGuiApplication::setOverrideCursor(QCursor(shape));
    screenPointerShown = true;
}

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
    screenPointerShown = false;
    return customStood ? 1 : 0;
}

} // namespace orv
