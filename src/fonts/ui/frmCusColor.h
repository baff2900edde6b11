#pragma once

#include "platform/Colors.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QPushButton;
class QToolButton;

namespace orv {

class FontListColors;
class VbLabel;
enum class FontListColor;

// The font colour window ("F/B Color" of the font viewer), working on the
// viewer's screen list.
void showFontColorWindow(FontListColors &viewer, QWidget *parent);

// Chooses the font viewer's text colour (printed and shown) and its list's
// background (shown only) from the palette swatches or the colour dialog,
// handing every pick to the viewer at once. Only the mouse toggle is kept
// in the settings; the viewer keeps the colours.
class frmCusColor : public QWidget {
    Q_OBJECT

  public:
    frmCusColor(FontListColors &viewer, QWidget *parent);

    void lblCusC_MouseDown(int index, Qt::MouseButton button);
    void cmdCs_Click();

    QGroupBox *fraColors = nullptr;
    std::array<VbLabel *, 18> lblCusC{};
    std::array<VbLabel *, 2> lblFB{};
    std::array<QRadioButton *, 2> optFBC{};
    QCheckBox *chkTog = nullptr;
    QToolButton *cmdCs = nullptr;
    QPushButton *cmdEx = nullptr;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void createControls();
    void createSwatches();
    void Form_Load();
    FontListColor chosenColor() const;
    void choose(FontListColor color);
    void setColor(FontListColor color, BgrColor value);

    FontListColors &viewer_;
};

} // namespace orv
