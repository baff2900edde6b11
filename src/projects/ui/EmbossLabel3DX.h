#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace orv {

// A prominent text with a shadow behind it. Its effect, while switched on,
// lets the shadow drift out and back, one pixel every timing value
// milliseconds, so the text seems to rise from the window.
class EmbossLabel3DX : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kMaxShadowOffset = 3;

    explicit EmbossLabel3DX(QWidget *parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);
    int timingValue() const { return timingValue_; }
    void setTimingValue(int milliseconds);
    // -1 switches the effect on, 0 off.
    void setEffect(int on);
    bool effectOn() const { return timer_.isActive(); }
    void setAlignment(Qt::Alignment alignment);
    void setColors(const QColor &text, const QColor &shadow);
    // How far the shadow stands from the text now, in pixels.
    int shadowOffset() const { return offset_; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    void step();

    QString caption_;
    int timingValue_ = 100;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    QColor text_ = Qt::black;
    QColor shadow_ = Qt::gray;
    int offset_ = 1;
    int direction_ = 1;
    QTimer timer_;
};

} // namespace orv
