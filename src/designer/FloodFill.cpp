#include "designer/FloodFill.h"

#include <algorithm>
#include <vector>

namespace orv {

namespace {

// A run of pixels [left, right] on row y whose neighbours in the row
// y + direction are still to be looked at.
struct Span {
    int left;
    int right;
    int y;
    int direction;
};

class SurfaceFill {
  public:
    SurfaceFill(QImage &picture, QRgb target, QRgb fill) : picture_(picture), target_(target), fill_(fill) {}

    int run(QPoint start)
    {
        const auto [left, right] = fillRun(start.x(), start.y());
        pending_.push_back({left, right, start.y(), 1});
        pending_.push_back({left, right, start.y(), -1});
        while (!pending_.empty()) {
            const Span span = pending_.back();
            pending_.pop_back();
            scanNeighbours(span);
        }
        return filled_;
    }

  private:
    QRgb *row(int y) { return reinterpret_cast<QRgb *>(picture_.scanLine(y)); }

    // Fills the whole run of target pixels through (x, y) and returns its ends.
    std::pair<int, int> fillRun(int x, int y)
    {
        QRgb *line = row(y);
        int left = x;
        while (left > 0 && line[left - 1] == target_)
            --left;
        int right = x;
        while (right + 1 < picture_.width() && line[right + 1] == target_)
            ++right;
        std::fill(line + left, line + right + 1, fill_);
        filled_ += right - left + 1;
        return {left, right};
    }

    void scanNeighbours(const Span &span)
    {
        const int y = span.y + span.direction;
        if (y < 0 || y >= picture_.height())
            return;
        const QRgb *line = row(y);
        for (int x = span.left; x <= span.right; ++x) {
            if (line[x] != target_)
                continue;
            const auto [left, right] = fillRun(x, y);
            pending_.push_back({left, right, y, span.direction});
            // A run that overhangs its parent can leak back round a corner.
            if (left < span.left)
                pending_.push_back({left, span.left - 1, y, -span.direction});
            if (right > span.right)
                pending_.push_back({span.right + 1, right, y, -span.direction});
            x = right;
        }
    }

    QImage &picture_;
    const QRgb target_;
    const QRgb fill_;
    std::vector<Span> pending_;
    int filled_ = 0;
};

} // namespace

int FloodFillSurface(QImage &picture, QPoint start, BgrColor fillColor)
{
    if (!picture.rect().contains(start))
        return 0;
    if (picture.format() != QImage::Format_RGB32)
        picture.convertTo(QImage::Format_RGB32);
    const QRgb target = picture.pixel(start);
    const QRgb fill = fillColor.toRgb();
    if (target == fill)
        return 0;
    return SurfaceFill(picture, target, fill).run(start);
}

} // namespace orv
