#pragma once

#include <QWidget>

namespace orv {

class Canvas;
class ImageSurface;

// Shows a canvas's persistent image, optionally inside a one-pixel flat
// border, and reports the mouse in the canvas's scale. The canvas is owned
// by the box and sized to the area inside the border.
class PictureBox : public QWidget {
    Q_OBJECT

  public:
    explicit PictureBox(QWidget *parent = nullptr, bool border = false);
    ~PictureBox() override;

    // Hidden widgets get their resize event only when shown, yet callers draw
    // on boxes before that; so the canvas is brought to the box's size here.
    Canvas &canvas();
    // The canvas as it is, for settings that draw nothing, made before the
    // box has its place: its size until then is a placeholder, and a canvas
    // brought to it would only be made again at the real size.
    Canvas &canvasBeforePlacing() { return *canvas_; }
    // The persistent image: what is drawn over the picture (the runtime's Image).
    const QImage &image();
    // Makes the box the picture's size plus its border and the picture its
    // background, as a box whose size follows its picture does.
    void setPictureAutoSize(const QImage &picture);
    // Makes the box the image's size plus its border and the image its
    // drawing, taken over without a copy; the background picture stays.
    void setDrawingAutoSize(QImage image);
    bool hasBorder() const { return border_; }
    // A passing view shown in place of the image (a rubber band while the
    // button is held); the image itself stays as it is.
    void setOverlay(const QImage &view);
    void clearOverlay();
    bool hasOverlay() const { return !overlay_.isNull(); }
    // Where the picture's pixel (0, 0) lies in the box: controls placed on the
    // picture count from there, inside the border.
    QPoint clientOrigin() const { return {inset(), inset()}; }
    void setBorder(bool on);

  signals:
    // Button is the runtime's code (1 left, 2 right, 4 middle) of the button
    // that changed, or of those held while moving; shift 1 Shift, 2 Ctrl, 4 Alt.
    void mouseDown(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    int inset() const { return border_ ? 1 : 0; }
    void fitCanvas();
    QPointF toScale(QPointF widgetPos) const;

    std::unique_ptr<Canvas> canvas_;
    const ImageSurface *surface_ = nullptr;
    bool border_ = false;
    QImage overlay_;
};

} // namespace orv
