#pragma once

#include "platform/Drives.h"
#include "platform/PictureResult.h"

#include <QList>
#include <QRect>
#include <QString>

namespace orv {

// Which preview a click on a result fills, and which panel a load replaces.
// The numbers are the old preview routine's modes.
enum class PreviewMode : int { None = 0, Bottom = 5, Both = 6, Top = 7 };

// The mode buttons' captions: the chosen one framed in "{{{" and "}}}".
QString previewModeCaption(PreviewMode button, PreviewMode chosen);

// The dotted frame behind the previews, in twips: around the chosen one, or both.
QRect previewFrame(PreviewMode mode);

// The preview bar's run, step by step: progress steps 1 to 20 and, where
// they fall, the loads of the bottom and the top preview.
inline constexpr int kPreviewLoadBottom = -1;
inline constexpr int kPreviewLoadTop = -2;
QList<int> previewSteps(PreviewMode mode);

// " 60 % ": the bar's text for a step of 0 to 20.
QString previewProgressText(int step);

// The runtime's error number for a preview that could not be read:
// 481 for a file that is no picture we can read, 53 for a missing file, 76
// for a missing folder, 71 for a missing folder on a removable or CD drive
// (the disc was taken out), 75 for anything else.
int previewErrorNumber(const QString &path, PictureError error, const QList<Drive> &drives);

// The message box of a preview error.
struct PreviewErrorBox {
    QString text;
    int style = 0;
    QString title;
    bool offersRetry = false;
};
PreviewErrorBox previewErrorBox(int number, const QString &path);

// The question before a load replaces a changed design.
QString changedProjectQuestion();
QString changedProjectTitle();

} // namespace orv
