/*
 * Supplies the preview panel's fixed data: the mode button captions, the twip frame around the
 * chosen preview, the ordered steps of a preview bar run with their percentage text, and the error
 * number and message box for a picture that failed to load. A caller turns a load failure into a
 * number with previewErrorNumber, then into a box with previewErrorBox, and can use the box's
 * offersRetry to decide whether to load again. The functions keep no state beyond the shared
 * line-break constant.
 */
#include "icons/PicturePreview.h"

#include "platform/Dialogs.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QFileInfo>

namespace orv {
namespace {

// None has no caption, so it falls out of the switch to an empty string.
QString previewModeText(PreviewMode mode)
{
    switch (mode) {
    case PreviewMode::Bottom:
        return QStringLiteral(" Bottom Picture ");
    case PreviewMode::Both:
        return QStringLiteral(" Both Picture's ");
    case PreviewMode::Top:
        return QStringLiteral(" Top Picture ");
    case PreviewMode::None:
        break;
    }
    return {};
}

bool onRemovableDrive(const QString &path, const QList<Drive> &drives)
{
    const qsizetype at = driveIndexHolding(drives, path);
    // A drive rooted at "/" never counts as removable, and neither does a path on no listed drive,
    // so both report a missing path rather than a disk not ready.
    if (at < 0 || drives[at].root == QLatin1String("/"))
        return false;
    return drives[at].type == DriveType::CdRom || drives[at].type == DriveType::Removable;
}

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

QString previewModeCaption(PreviewMode button, PreviewMode chosen)
{
    const QString text = previewModeText(button);
    // Only the button matching the chosen mode is framed; for example, Top with Top chosen gives
    // "{{{ Top Picture }}}".
    return button == chosen ? QStringLiteral("{{{") + text + QStringLiteral("}}}") : text;
}

QRect previewFrame(PreviewMode mode)
{
    switch (mode) {
    case PreviewMode::Bottom:
        return {4380, 0, 2520, 2940};
    case PreviewMode::Top:
        return {6885, 0, 2520, 2940};
    default:
        // Both and None share the wide frame, which starts at the bottom frame's left edge, 4380;
        // its width of 5025 ends at 9405, the top frame's right edge (6885 + 2520).
        return {4380, 0, 5025, 2940};
    }
}

QList<int> previewSteps(PreviewMode mode)
{
    QList<int> steps;
    if (mode == PreviewMode::None)
        return steps;
    // A single load follows step 12. With two loads, the bottom load follows step 8, step 15 sits
    // between the two loads, and the top load follows it. Either way the run ends with 19 and 20,
    // so Top gives 1 to 12, kPreviewLoadTop, 19, 20.
    const int loadStep = mode == PreviewMode::Both ? 8 : 12;
    for (int u = 1; u <= loadStep; ++u)
        steps << u;
    if (mode == PreviewMode::Both)
        steps << kPreviewLoadBottom << 15 << kPreviewLoadTop;
    else
        steps << (mode == PreviewMode::Bottom ? kPreviewLoadBottom : kPreviewLoadTop);
    steps << 19 << 20;
    return steps;
}

QString previewProgressText(int step)
{
    // Each step is five percent, so step 12 reads " 60 % " and step 20 reads " 100 % ".
    return QLatin1Char(' ') + QString::number(step * 5) + QStringLiteral(" % ");
}

int previewErrorNumber(const QString &path, PictureError error, const QList<Drive> &drives)
{
    // A file that opened but could not be decoded is a format error whatever its path; only other
    // failures look at the disk.
    if (error == PictureError::NotAPicture || error == PictureError::Corrupt)
        return vb::InvalidPicture;
    const QFileInfo file(path);
    // The folder is checked before the file, so a vanished folder is told apart from a vanished
    // file in a folder that still exists.
    if (!file.absoluteDir().exists())
        return onRemovableDrive(path, drives) ? vb::DiskNotReady : vb::PathNotFound;
    if (!file.exists())
        return vb::FileNotFound;
    // The folder and the file both exist, so the failure is taken as an access error.
    return vb::PathFileAccessError;
}

PreviewErrorBox previewErrorBox(int number, const QString &path)
{
    // The three disk errors below share this style and are the only boxes that offer a retry; the
    // second button, Cancel, is the default.
    const int retryStyle = vbExclamation | vbRetryCancel | vbDefaultButton2;
    switch (number) {
    case vb::InvalidPicture:
        return {QStringLiteral("The File you tried to open is Corrupted or not of the  ") + kCrLf +
                    QStringLiteral(" right Format and can not be viewed by this viewer"),
                vbInformation, QString(22, QLatin1Char(' ')) + QStringLiteral("Invalid Picture Format"), false};
    case vb::DiskNotReady:
        return {QStringLiteral("The following Path --}} ") + kCrLf + path + kCrLf +
                    QStringLiteral(" Was not found possible condition  CD  was removed from drive."),
                retryStyle, QStringLiteral(" Disk Error Reported"), true};
    case vb::PathNotFound:
        return {QStringLiteral("The following path---}}  ") + kCrLf + path + kCrLf +
                    QStringLiteral(" Was not found on this drive.   ") + kCrLf +
                    QStringLiteral(" Possible  condition another  CD was installed or  ") + kCrLf +
                    QStringLiteral(" you have moved this file sence your last search."),
                retryStyle, QStringLiteral(" File Path Error Reported"), true};
    case vb::FileNotFound:
        return {QStringLiteral("The following File---}}   ") + kCrLf + path + kCrLf +
                    QStringLiteral(" Was not found at this Path. ") + kCrLf +
                    QStringLiteral(" Possible condition you have moved this file sence your last search. ") + kCrLf +
                    QStringLiteral(" Ether you can restore this file or do another search."),
                retryStyle, QStringLiteral("  File Not Found "), true};
    // Any other number gets an OK-only box with an empty title and the runtime's text for that
    // number.
    default:
        return {QStringLiteral("Unexpected Error number  ") + QString::number(number) + QStringLiteral("  :  ") +
                    vb::errorText(number),
                vbOKOnly, QString(), false};
    }
}

QString changedProjectQuestion()
{
    return QStringLiteral("Your Project has changed do you want to save your work?");
}

QString changedProjectTitle()
{
    return QStringLiteral("Case Project has changed - - - -");
}

} // namespace orv
