#pragma once

#include <QString>

namespace orv {

class Canvas;

// The progress box of a pixel load: a bar of twice the picture's width, whose
// first half the load fills column by column and whose second half the
// caller's own pass over the pixels fills. With the caption the box takes the
// progress colours and draw mode and shows "Rendering <panel> Picture"; in
// the default mode the bar inverts the caption where it covers it.
class PixelLoadProgress {
  public:
    PixelLoadProgress(Canvas &box, int pictureWidth, bool withCaption, const QString &panelName);

    // Redraws the box with the bar up to column x.
    void columnDone(int x);

  private:
    Canvas &box_;
    bool withCaption_;
    QString caption_;
};

} // namespace orv
