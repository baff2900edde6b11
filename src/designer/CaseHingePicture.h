#pragma once

#include "platform/Colors.h"

#include <QImage>

namespace orv {

// The decoration of the strips above and below the top picture: the ribbed
// hinge of a CD case, raised in the button colours.
QImage caseHingePicture(QSize size, BgrColor face, BgrColor highlight, BgrColor shadow);

} // namespace orv
