#pragma once

#include <QAbstractButton>
#include <QImage>

class QLabel;

namespace orv {

// A graphical option button: its picture above a caption that wraps, pressed
// in while it is the chosen option of its frame.
class FontBookOption : public QAbstractButton {
    Q_OBJECT
  public:
    FontBookOption(const QImage &picture, const QString &caption, const QRect &place, QWidget *parent);

    // The caption's label, empty for an option that shows only its picture.
    QLabel *captionLabel() const { return caption_; }
    QString caption() const;

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    void placeCaption();

    QImage picture_;
    QLabel *caption_ = nullptr;
};

} // namespace orv
