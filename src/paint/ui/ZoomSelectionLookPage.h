#pragma once

#include "designer/PboardLook.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QScrollBar;

namespace orv {

class VbShape;
class ZoomPasteBoxes;

// The select tool's page of the zoom window's option strip: the look of the
// two selection outlines and of the floating boxes' pull handles, each change
// shown at once on both pictures and on the page's samples. The values are
// the "Pboard" keys, which the designer applies to its own selection too.
class ZoomSelectionLookPage : public QWidget {
    Q_OBJECT

  public:
    ZoomSelectionLookPage(ZoomPasteBoxes &boxes, QWidget *parent);

    // Sets the controls from the stored keys and applies each, as a change would.
    void load(const std::array<int, kPboardSettingCount> &values);
    // The controls' values in key order, "Zpbr1".."Zpbr12".
    std::array<int, kPboardSettingCount> values() const;

    std::array<QScrollBar *, 6> hscDrMd{};
    std::array<QScrollBar *, 2> vscBsType{};
    std::array<QScrollBar *, 3> vscBBsType{};
    QCheckBox *chkNorS = nullptr;
    std::array<QLabel *, 12> lblNeeds{};       // (0..5) and (9..11) are used
    std::array<VbShape *, 2> shpScaleSample{}; // shpScale(4) and (5)
    VbShape *shpPullSample = nullptr;          // shpPull(18)

  private:
    void createControls();
    void hscDrMd_Change(int index);
    void vscBsType_Change(int index);
    void vscBBsType_Change(int index);
    void chkNorS_Click();
    std::array<VbShape *, 3> outlineShapes(int outline) const;
    std::array<VbShape *, 19> handleShapes() const;
    void setOutlineStyle(int outline, int style);

    ZoomPasteBoxes &boxes_;
    std::array<int, 2> outlineStyle_{}; // the border style each outline shows now
};

} // namespace orv
