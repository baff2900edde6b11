#include "designer/ui/ToolButtonLook.h"

#include "common/FileHelpers.h"
#include "common/SystemColors.h"
#include "designer/DesignSettingsKeys.h"
#include "platform/Canvas.h"
#include "platform/ResourcePicture.h"
#include "platform/VbRuntime.h"
#include "platform/ui/PictureBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QIcon>

#include <map>
#include <tuple>

namespace orv {
namespace {

constexpr const char *kIconProperty = "resourceIcon";

// One line of the frame: from and to in pixels from the button's top left,
// both ends included, for a button of side s.
struct FrameLine {
    int x1, y1, x2, y2;
    BgrColor colour;
};

// Light from the top left: a highlight and a light inner line there, a dark
// shadow and a shadow inner line at the bottom right. On the side panel's
// 32-pixel buttons these are the one-pixel lines 0 to 450, 465 and 15 to 435
// twips from the button's corner.
std::array<FrameLine, 8> frameLines(int s)
{
    return {{
        {0, 0, s - 2, 0, BtnHighlightColor},
        {0, 0, 0, s - 2, BtnHighlightColor},
        {0, s - 1, s - 1, s - 1, BtnDkShadowColor},
        {s - 1, 0, s - 1, s - 2, BtnDkShadowColor},
        {1, 1, s - 3, 1, BtnLightColor},
        {1, 1, 1, s - 2, BtnLightColor},
        {1, s - 2, s - 3, s - 2, BtnShadowColor},
        {s - 2, 1, s - 2, s - 3, BtnShadowColor},
    }};
}

// Each icon and each stretched copy of one is made once a run. Qt keeps
// what it draws of an icon in its pixmap cache, keyed by the picture: a
// picture made afresh at every tool click left another copy there each time,
// so memory grew with the clicks. The store ends with the application, before
// Qt's own pictures and caches do, never in the static destruction after it.
// The key: the number and the size stretched to, (-1, -1) for the icon as it is.
using IconKey = std::tuple<int, int, int>;
std::map<IconKey, QPixmap> *iconStore = nullptr;

void dropIconStore()
{
    delete iconStore;
    iconStore = nullptr;
}

QPixmap readResourceIcon(int number)
{
    // Read as a picture, not as a pixmap file: a pixmap file is looked up in
    // the pixmap cache by its date, and working out a date costs more than
    // reading a small icon from the program's resources.
    return QPixmap::fromImage(resourcePicture(resourcePath(QStringLiteral("ICON"), number), "PNG"));
}

// The icon of that number, stretched to size where size is valid.
QPixmap storedResourceIcon(int number, QSize size)
{
    if (!iconStore) {
        iconStore = new std::map<IconKey, QPixmap>;
        qAddPostRoutine(dropIconStore);
    }
    const QSize stretch = size.isValid() ? size : QSize();
    const IconKey key{number, stretch.width(), stretch.height()};
    if (const auto stored = iconStore->find(key); stored != iconStore->end())
        return stored->second;
    QPixmap picture = stretch.isValid() ? storedResourceIcon(number, {}) : readResourceIcon(number);
    if (stretch.isValid() && !picture.isNull())
        picture = picture.scaled(stretch);
    iconStore->emplace(key, picture);
    return picture;
}

} // namespace

void setResourceIcon(QAbstractButton *button, int number)
{
    if (!button)
        return;
    button->setIcon(resourceIconPicture(number));
    button->setProperty(kIconProperty, number);
}

void setStretchedResourceIcon(QAbstractButton *button, int number)
{
    if (!button)
        return;
    button->setIcon(storedResourceIcon(number, button->iconSize()));
    button->setProperty(kIconProperty, number);
}

QPixmap resourceIconPicture(int number)
{
    return storedResourceIcon(number, {});
}

int resourceIconOf(const QAbstractButton *button)
{
    return button ? button->property(kIconProperty).toInt() : 0;
}

FrameAction frameActionOf(int onOff)
{
    switch (onOff) {
    case -1:
        return FrameAction::Draw;
    case 0:
        return FrameAction::Erase;
    default:
        return FrameAction::Nothing;
    }
}

// A setting that is not a Boolean keeps its default rather than stopping a tool choice.
int raisedFramesSetting()
{
    try {
        return vb::CBool(commonkeys::readText(designkeys::RFbut)) ? -1 : 0;
    } catch (const vb::VbError &) {
        return vb::CBool(QLatin1String(designkeys::RFbut.defaultValue)) ? -1 : 0;
    }
}

void drawButtonFrames(PictureBox &container, std::span<QWidget *const> buttons, FrameAction action)
{
    if (action == FrameAction::Nothing)
        return;
    Canvas &canvas = container.canvas();
    const int drawWidth = canvas.drawWidth();
    canvas.setDrawWidth(1);
    for (const QWidget *button : buttons) {
        if (!button || button->parentWidget() != &container)
            continue;
        const QPoint corner = button->pos() - container.clientOrigin();
        const int side = std::min(button->width(), button->height());
        for (const FrameLine &l : frameLines(side)) {
            const QPointF from = canvas.scale().fromDevice(QPointF(corner.x() + l.x1, corner.y() + l.y1));
            const QPointF to = canvas.scale().fromDevice(QPointF(corner.x() + l.x2, corner.y() + l.y2));
            canvas.line(from, to, action == FrameAction::Draw ? l.colour : BtnFaceColor, LineShape::FilledBox);
        }
    }
    canvas.setDrawWidth(drawWidth);
}

} // namespace orv
