#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace orv {

class VbShape;

// Which list the invalid-picture prompt reports on: 1 the designer's icon
// list, 2 the icon list viewer's; set by the caller just before it asks.
extern qint16 SPPListSource;

// The answers of the invalid-picture prompt, by its buttons.
enum InvalidPictureAnswer : int { kSppRetry = 0, kSppRecycle = 1, kSppRemove = 2, kSppCancel = 3 };

// "Invalid Picture Format": asks what to do with a list entry whose file does
// not load as a picture. It has no close box; each button closes it with its
// answer.
class frmSPPRespnces : public QDialog {
    Q_OBJECT

  public:
    explicit frmSPPRespnces(QWidget *parent = nullptr);

    // Shows the prompt modal for the chosen entry's path and returns the answer.
    static int ask(const QString &chosenPath, QWidget *parent = nullptr);

    // Fills the message for the list SPPListSource names; any other source
    // leaves it empty. Beeps either way.
    void Form_Load(const QString &chosenPath);
    void cmdSpecRsponces_Click(int index);
    int answer() const { return answer_; }

    QLabel *Label1 = nullptr;
    QLabel *Image1 = nullptr;
    std::array<QPushButton *, 4> cmdSpecRsponces{};
    std::array<VbShape *, 4> Shape1{};

  protected:
    void keyPressEvent(QKeyEvent *event) override;

  private:
    int answer_ = kSppCancel;
};

} // namespace orv
