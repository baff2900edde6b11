#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

namespace orv {

// A control dragged onto a picture, as the pictures' drops tell sources
// apart: by kind and name (an indexed control's name without its index),
// with what a picture source carries.
struct PictureDropSource {
    enum class Kind { Label, Image, PictureBox, Other };
    Kind kind = Kind::Other;
    QString name;
    int index = -1;
    QImage picture{};        // an image's picture, or a picture box's drag icon
    QSize shownSize{};       // the button dropper's picture: its shown size in pixels
    QString tag{};           // the button dropper's picture: its grab point "x,y" in pixels
    bool placeButton = true; // the button dropper's choice: place (else tile) the picture
};

// The grab point of the button dropper's picture: two numbers in pixels
// around a comma, each rounded to a whole pixel. Nothing when the text is
// not two numbers.
std::optional<QPoint> buttonGrabPoint(const QString &tag);

} // namespace orv
