#pragma once

#include "designer/PictureText.h"
#include "platform/Colors.h"

#include <QObject>
#include <QTimer>
#include <array>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace orv {

struct DesignControls;
struct PaintingState;
class EndLabelView;
class HintBar;
class PictureBox;
class VbLabel;

// The picture-text tool: a panel over the picture that is not being edited,
// where a line of text is typed and styled, added as a label over the other
// picture, moved there and finally set into its image.
class PictureTextTool : public QObject {
    Q_OBJECT

  public:
    static constexpr int kMoveRepeatMs = 100;

    struct Hooks {
        // The panel's extractor button was pressed; its raised frame is drawn.
        std::function<void()> extractorClicked;
        std::function<void()> drawExtractorFrame;
    };

    PictureTextTool(DesignControls &controls, const PaintingState &painting, EndLabelView &endLabels, Hooks hooks,
                    QObject *parent = nullptr);

    PictureTextSide side() const;
    bool isOpen() const { return side() != PictureTextSide::Closed; }

    void OpenPictureTextTool();
    void OutlineTopText();
    void OutlineBottomText();
    void HideTextToolControls();
    void ShowTextToolControls();
    void PlaceTextToolRight();
    void PlaceTextToolLeft();

    void cmdAddt_MouseUp();
    void cmdPostxt_Click(int index);
    void cmdPostxt_MouseDown(int index);
    void cmdPostxt_MouseUp(int index);
    void tmrArrowwbtn_Timer(int index);
    void cmdArrow_Click(int index);
    void Command4_Click();
    void Command2_Click();
    void addHints(HintBar &hints);
    // Takes a colour picked elsewhere onto the colour bars.
    void takePickedColor(BgrColor color);

    std::array<QTimer, 5> tmrArrowwbtn;
    QLineEdit *Text2 = nullptr;
    VbLabel *lblSampleF = nullptr;
    VbLabel *Label12 = nullptr;
    VbLabel *Label14 = nullptr;
    std::array<QCheckBox *, 2> chk6{};
    QPushButton *cmdAddt = nullptr;
    std::array<QPushButton *, 5> cmdPostxt{};
    std::array<QPushButton *, 2> cmdArrow{};
    QPushButton *Command4 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command1 = nullptr;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    struct Side {
        VbLabel *label;
        PictureBox *picture;
        PictureTextLabel place;
        std::array<int, 2> outlines;
        std::array<int, 2> grabStores;
    };

    void createTextLabels();
    void ensurePanel();
    void createPanel();
    void connectControls();
    void connectPanel();
    void addPanelHints(HintBar &hints);
    Side &sideOf(VbLabel *label);
    Side *currentSide();
    void showPlace(Side &side);
    void outline(Side &side);
    void stamp(Side &side);
    void pushUndoAndStamp(Side &side);
    void hideLabel(Side &side);
    void setAllFonts(const std::function<void(QFont &)> &change, bool labels = true);
    // The arrows' and the add button's glyphs shrink to fit, once, when the
    // panel first opens.
    void fitPanelCaptions();
    void applyLayout(bool right);
    void close();
    bool keyOnMoveButton(int index, int key, Qt::KeyboardModifiers modifiers);
    bool labelMouse(Side &side, QEvent *event);

    DesignControls &c_;
    const PaintingState &painting_;
    EndLabelView &endLabels_;
    Hooks hooks_;
    Side top_;
    Side bottom_;
    bool panelCaptionsFitted_ = false;
    HintBar *hints_ = nullptr;
};

} // namespace orv
