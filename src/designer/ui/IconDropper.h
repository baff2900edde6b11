#pragma once

#include "designer/ui/ControlDrag.h"

#include <QImage>
#include <QObject>
#include <QStringList>

namespace orv {

struct DesignControls;
class HintBar;

// The icon dropper of the side panel: the icon list, the image that shows the
// chosen icon and is dragged onto a picture to stamp it, the button that
// opens a single icon or cursor file, and the hints of its controls. A list
// entry that does not load is reported, and the user may try again, move the
// file to the trash or take the entry off the list.
class IconDropper : public QObject {
    Q_OBJECT

  public:
    explicit IconDropper(DesignControls &controls, QObject *parent = nullptr);

    // The chosen entry of the list is loaded into the image.
    void List3_Click();
    // "|||": an icon or cursor file into the image.
    void cmdIISB_Click();

    // The hints of the dropper's controls on the hint line.
    void addHints(HintBar &hints);

    // What the image shows, as a drop stamps it.
    const QImage &iconPicture() const { return icon_; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    enum class LoadOutcome { Loaded, Retry, Done };
    LoadOutcome loadEntry(int row);
    LoadOutcome reportInvalidPicture(int row, const QString &path);
    LoadOutcome reportMissing(int error, const QString &path);
    void removeEntry(int row);
    void chooseRow(int row);
    void showIcon(const QImage &picture);

    DesignControls &c_;
    QImage icon_;
    DragStartWatch imageWatch_;
    DragStartWatch listWatch_;
    bool choosing_ = false;
};

} // namespace orv
