/*
 * Keeps the cleaners' search power, one of 10, 45 or 90, in step across several controls: a hidden
 * radio group, a hidden scroll bar that holds the value, a label, and the Power tool button's
 * gauge icon and drop-down menu. The option, button-step and menu paths all end in optPower_Click.
 * That method checks the matching option, writes the setting, sets the label's text and sets the
 * bar. image_ holds 12, 13 or 14, and its offset from kFirstPowerImage is the index into kPowers
 * and into the needle angles. restore reads the stored power into the controls, and save writes
 * the bar's value back.
 */
#include "icons/ui/IconPowerSelector.h"

#include "icons/IconCleanEstimate.h"
#include "icons/IconSettingsKeys.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace orv {
namespace {

// Subtracting this from an image number gives the index 0 to 2 used for kPowers and the needle.
constexpr int kFirstPowerImage = 12;

// The Power button's pictures: a gauge whose needle stands further right the
// greater the power.
QIcon powerGaugePicture(int step)
{
    QImage image(24, 18, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 128), 1.5));
    painter.drawArc(QRectF(3, 3, 18, 22), 0, 180 * 16);
    // The needle stands at 150, 90 and 30 degrees for steps 0, 1 and 2, so step must be between 0
    // and 2.
    const double angles[3] = {150, 90, 30};
    const double radians = angles[step] * 3.14159265 / 180;
    painter.setPen(QPen(QColor(192, 0, 0), 2));
    // The needle runs 8 pixels from (12, 14). The y value is subtracted because image y grows
    // downward, so step 1 at 90 degrees ends straight up at (12, 6).
    painter.drawLine(QPointF(12, 14), QPointF(12 + 8 * std::cos(radians), 14 - 8 * std::sin(radians)));
    return QIcon(QPixmap::fromImage(image));
}

int powerStepOf(int power)
{
    // This is a linear search over the three powers. It returns -1 for a power the options do not
    // offer.
    for (size_t i = 0; i < IconPowerSelector::kPowers.size(); ++i)
        if (IconPowerSelector::kPowers[i] == power)
            return int(i);
    return -1;
}

} // namespace

IconPowerSelector::IconPowerSelector(QWidget *window, QToolButton *button, QLabel *label)
    : QObject(window), button_(button), label_(label)
{
    for (size_t i = 0; i < kPowers.size(); ++i) {
        optPower[i] = new QRadioButton(QString::number(kPowers[i]), window);
        optPower[i]->setObjectName(QStringLiteral("optPower_%1").arg(kPowers[i]));
        optPower[i]->hide();
        // The lambda passes the option's power value, not its index, to optPower_Click.
        connect(optPower[i], &QRadioButton::clicked, this, [this, i] { optPower_Click(kPowers[i]); });
    }
    VScroll4 = new QScrollBar(Qt::Vertical, window);
    VScroll4->setObjectName(QStringLiteral("VScroll4"));
    // The bar accepts any value from 10 to 500 in tens, so it can hold a stored power that none of
    // the options offers.
    VScroll4->setRange(10, 500);
    VScroll4->setSingleStep(10);
    VScroll4->setPageStep(10);
    VScroll4->setValue(10);
    VScroll4->hide();
    mnuPower = new QMenu(button);
    mnuPower->setObjectName(QStringLiteral("mnuPower"));
    const char *const entries[3] = {"Ten", "FortyFive", "Ninety"};
    for (int i = 0; i < 3; ++i) {
        mnuPowerEntry[i] = mnuPower->addAction(QString::fromLatin1(entries[i]));
        connect(mnuPowerEntry[i], &QAction::triggered, this, [this, i] { mnuPower_Click(i + 1); });
    }
    // The marker is placed again each time the menu opens, from the current image.
    connect(mnuPower, &QMenu::aboutToShow, this, [this] { markEntries(image_); });
    button_->setMenu(mnuPower);
    button_->setPopupMode(QToolButton::MenuButtonPopup);
    // In MenuButtonPopup mode a plain click steps the power and the arrow opens the menu.
    connect(button_, &QToolButton::clicked, this, &IconPowerSelector::stepPower);
    setImage(kFirstPowerImage);
}

int IconPowerSelector::power() const
{
    // The power is read from the bar, not from the checked option.
    return VScroll4->value();
}

void IconPowerSelector::setImage(int image)
{
    image_ = image;
    button_->setIcon(powerGaugePicture(image - kFirstPowerImage));
}

void IconPowerSelector::optPower_Click(int power)
{
    const int step = powerStepOf(power);
    // A power that is not in kPowers checks no option, but it is still stored, labelled and set on
    // the bar.
    if (step >= 0)
        optPower[size_t(step)]->setChecked(true);
    writeText(iconkeys::PSECount, QString::number(power));
    label_->setText(QStringLiteral("Search Power %1 X").arg(power));
    VScroll4->setValue(power);
}

void IconPowerSelector::restore()
{
    const int power = searchPowerFromSetting(readText(iconkeys::PSECount));
    label_->setText(QStringLiteral("Search Power %1 X").arg(power));
    VScroll4->setValue(power);
    const int step = powerStepOf(power);
    // An unoffered power (step -1) shows the first gauge, image 12.
    setImage(kFirstPowerImage + std::max(step, 0));
    // A power the options do not offer stays as it was stored.
    if (step >= 0)
        optPower_Click(power);
}

void IconPowerSelector::save() const
{
    writeText(iconkeys::PSECount, QString::number(power()));
}

void IconPowerSelector::stepPower()
{
    // This cycles 12 to 13 to 14 and back. From image 14, (2 + 1) % 3 = 0 gives image 12 and power
    // 10.
    const int next = (image_ - kFirstPowerImage + 1) % 3;
    setImage(kFirstPowerImage + next);
    optPower_Click(kPowers[size_t(next)]);
}

void IconPowerSelector::markEntries(int markedImage)
{
    for (int i = 0; i < 3; ++i)
        mnuPowerEntry[i]->setText(
            (i == markedImage - kFirstPowerImage ? QStringLiteral("»  #") : QStringLiteral("   #")) +
            QString::number(kPowers[size_t(i)]));
}

void IconPowerSelector::mnuPower_Click(int entry)
{
    // entry is 1-based, from the menu's lambda. Only the chosen entry is marked here. The others
    // are reset by markEntries the next time the menu opens.
    mnuPowerEntry[entry - 1]->setText(QStringLiteral("»  #") + QString::number(kPowers[size_t(entry - 1)]));
    setImage(kFirstPowerImage + entry - 1);
    optPower_Click(kPowers[size_t(entry - 1)]);
}

} // namespace orv
