#include "platform/ui/TitleWidth.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

namespace orv {
namespace {

// The window's icon and its minimise, maximise and close buttons.
constexpr int kTitleBarButtons = 4;

} // namespace

int widthForWindowTitle(const QWidget &window)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    // Frames seldom draw their titles smaller than the windows' own text.
    if (font.pointSizeF() < window.font().pointSizeF())
        font.setPointSizeF(window.font().pointSizeF());
    const int button = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + kTitleBarButtons * button;
}

} // namespace orv
