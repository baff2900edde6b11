#pragma once

#include <QWidget>

namespace orv {

// One bar of the drive statistics: a box filled from its left edge, in its
// own colour, to a share of its scale.
class StatsBar : public QWidget {
  public:
    StatsBar(const QColor &colour, QWidget *parent = nullptr);

    void setScale(double scale);
    void fillTo(double value);
    void clear() { fillTo(0); }
    double filledShare() const;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QColor colour_;
    double scale_ = 0;
    double value_ = 0;
};

} // namespace orv
