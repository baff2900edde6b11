#pragma once

#include "platform/ui/PlainText.h"

namespace orv {

// The banner label of the save prompt, the CD-drive chooser and the print
// preview: a caption in a raised look. Callers set the caption (and the
// timing value) first, then switch the effect on; with the effect off the
// caption shows plainly.
class EmbossLabel3DX : public PlainLabel {
    Q_OBJECT
  public:
    explicit EmbossLabel3DX(const QString &caption, QWidget *parent = nullptr);

    void setTiming(qint32 value) { timing_ = value; }
    qint32 timing() const { return timing_; }
    // -1 switches the effect on, 0 off.
    void setEffect(int on);
    bool effectOn() const { return effect_; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    qint32 timing_ = 0;
    bool effect_ = false;
};

} // namespace orv
