#pragma once

#include "platform/CanvasScale.h"

#include <QString>
#include <Qt>

class QScrollBar;
class QWidget;

namespace orv {

class PictureBox;
class VbLabel;

// Controls that only hold state sit below the visible client area.
constexpr int kHiddenTop = 7700;

// The main window's controls are made with the names every part of the
// program finds them by.
PictureBox *pictureBox(QWidget *parent, const char *name, ScaleMode scale, bool border);
VbLabel *label(QWidget *parent, const char *name, const QString &caption = {});
// Bars whose minimum stands at the bottom keep their values and only look reversed.
QScrollBar *scrollBar(QWidget *parent, Qt::Orientation orientation, const char *name, int min, int max, int value);

} // namespace orv
