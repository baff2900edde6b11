/*
 * Checks that a bordered PictureBox sizes its canvas image to the area inside the border, both
 * before it is ever shown and when shrunk below the border. It also checks that a mouse press
 * reaches mouseDown in the canvas's scale, measured from the border's inner corner.
 */
#include "platform/ui/PictureBox.h"

#include "platform/Canvas.h"
#include "platform/ImageSurface.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(PictureBox, CanvasFillsTheInsideOfTheBorderAndMouseComesInItsScale)
{
    PictureBox box;
    box.setBorder(true);
    box.resize(22, 12);
    const auto image = [&] { return static_cast<const ImageSurface &>(box.canvas().surface()).image(); };
    // 22 by 12 less one pixel of border on each side leaves 20 by 10.
    EXPECT_EQ(image().size(), QSize(20, 10)) << "sized before the box is ever shown";
    box.resize(1, 1);
    EXPECT_EQ(image().size(), QSize(1, 1)) << "a box shrunk below its border keeps a usable canvas";
    box.resize(22, 12);
    box.canvas().setScaleMode(ScaleMode::Twips);

    std::vector<std::tuple<int, int, double, double>> downs;
    QObject::connect(&box, &PictureBox::mouseDown,
                     [&](int b, int s, double x, double y) { downs.emplace_back(b, s, x, y); });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 3), QPointF(5, 3), Qt::RightButton, Qt::RightButton,
                      Qt::ShiftModifier | Qt::ControlModifier);
    QCoreApplication::sendEvent(&box, &press);
    ASSERT_EQ(downs.size(), 1u);
    // The press at (5,3) lies at (4,2) inside the one-pixel border; at 15 twips a pixel that gives
    // (60,30). The right button comes as 2, and Shift with Control as 3.
    EXPECT_EQ(downs[0], std::make_tuple(2, 3, 4 * 15.0, 2 * 15.0)) << "twips inside the border";
}

} // namespace
} // namespace orv
