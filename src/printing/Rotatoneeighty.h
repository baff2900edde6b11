#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QFont;

namespace orv {

class Canvas;

// Draws one line of text turned by any angle at the surface's current
// position, in the surface's font: the surface's own Print cannot turn text.
// The turned font has the cell height the surface's font has at its size
// (device dots per inch x size / 72), as the system's font record asks.
class Rotatoneeighty {
  public:
    // The font record built for the last text drawn.
    struct FontRecord {
        qint32 lfHeight = 0; // the cell height in device pixels
        quint8 lfItalic = 0;
        quint8 lfCharSet = 0;
        qint32 lfWeight = 0;
        qint32 lfEscapement = 0; // tenths of a degree
        qint32 lfOrientation = 0;
        QByteArray lfFaceName = QByteArray(32, '\0');
    };

    // Degrees counter-clockwise.
    qint16 Angle() const { return angle_; }
    void setAngle(qint16 nAngle) { angle_ = nAngle; }
    // Measures the surface's scale as it is now; set it again after the scale changes.
    void setDevice(Canvas &objDevice);
    // Draws from the surface's CurrentX and CurrentY, which stay where they are.
    void PrintFlipText(const QString &sText);

    const FontRecord &fontRecord() const { return font_; }
    qint32 ScaleXToPixels(double x) const;
    qint32 ScaleYToPixels(double y) const;

  private:
    void fillFontRecord(const QFont &font);
    QFont turnedFont() const;

    Canvas *device_ = nullptr;
    qint16 angle_ = 0;
    FontRecord font_;
    double originX_ = 0;
    double originY_ = 0;
    double pixelsPerUnitX_ = 1;
    double pixelsPerUnitY_ = 1;
};

} // namespace orv
