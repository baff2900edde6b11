#pragma once

#include "designer/MultilineText.h"

#include <QDialog>
#include <array>

class QAction;
class QFont;
class QListWidget;
class QPushButton;
class QTextCharFormat;
class QTextEdit;
class QToolBar;

namespace orv {

struct DesignControls;
class MultilineDrawing;
class VbLabel;

// The multiline text window: on a copy of the picture touched last the user
// drags a rectangle, types formatted text into a rich text box over it and
// commits it into the copy; "Apply changes and exit" gives the copy to the
// picture, "Cancel" leaves the picture as it was.
class frmMultiLinepic : public QDialog {
    Q_OBJECT

  public:
    enum Button {
        Bold = 1,
        Italic,
        Underline,
        Strikethru,
        AlignLeft = 6,
        Center,
        AlignRight,
        Smaller = 10,
        Larger,
        Fonts,
        CustomColor = 14,
        Undo,
        ToggleColorBar
    };

    explicit frmMultiLinepic(DesignControls &controls, QWidget *parent = nullptr);
    ~frmMultiLinepic() override;

    // Opens the window modal on the picture touched last.
    static void showFor(DesignControls &controls, QWidget *parent);

    void SelectFontName(QString &name);
    void ShowRGBParts(BgrColor color);
    void PlaceTextBox();
    void CommitTextOverlay();
    void RenderRichText();
    void ToggleCustomColorBar();
    void ShowFontDialog();
    void ShowCustomColorDialog();
    void Toolbar1_ButtonClick(int index);
    void WLCommand2_Click();
    void WLCommand1_Click();

    // The drawing's mouse, in twips of the copy.
    void PicDraw_MouseDown(Qt::MouseButton button, QPointF twips);
    void PicDraw_MouseMove(QPointF twips);
    void PicDraw_MouseUp();

    bool isTyping() const;
    bool isMixed(int button) const { return mixed_[size_t(button)]; }
    QAction *button(int index) const { return buttons_[size_t(index)]; }
    const QImage &copy() const;

    QTextEdit *rtbText = nullptr;
    QListWidget *fntLst = nullptr;
    QListWidget *LstRTFfntSz = nullptr;
    std::array<VbLabel *, 5> lbldd{};
    std::array<VbLabel *, 27> lblDrwcolor{};
    QPushButton *WLCommand1 = nullptr;
    QPushButton *WLCommand2 = nullptr;

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void createControls();
    void createToolbar();
    void createColorBar();
    void loadPicture();
    void commitWhileTyping();
    void setTyping(bool typing);
    void resetFormatting();
    void showSelectionState(bool attributes, bool alignment, bool sizes, bool lists);
    void setPressed(int index, bool pressed, bool mixed = false);
    QFont shownFont(const QTextCharFormat &format) const;
    void DrawFontSample(const QString &name);
    void setSelectionColor(BgrColor color);
    void unloadWindow();

    DesignControls &c_;
    bool top_ = false;
    MultilineDrawing *PicDraw = nullptr;
    QWidget *PicBckdrpDum = nullptr;
    QImage PicBckDum;
    VbLabel *picSample = nullptr;
    QWidget *picCusColor = nullptr;
    QToolBar *Toolbar1 = nullptr;
    std::array<QAction *, 17> buttons_{};
    std::array<bool, 17> mixed_{};
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    bool dragging_ = false;
    bool typing_ = false;
    bool unloaded_ = false;
    MultilineCommits commits_;
};

} // namespace orv
