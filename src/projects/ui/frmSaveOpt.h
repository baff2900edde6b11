#pragma once

#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace orv {

class EmbossLabel3DX;

// The save-changes prompt, asked before a changed design is thrown away.
// Its answer is left in DialogAnswer: 0 Save, 1 Save As, 2 No (also the
// close box), 3 Cancel. Save rewrites the open project, Save As runs the
// main window's Save As with its dialog, while the prompt stays loaded.
class frmSaveOpt : public QDialog {
    Q_OBJECT

  public:
    struct Actions {
        std::function<int()> rewriteOpenProject; // 0, or the error number
        std::function<void()> saveAs;
    };

    static constexpr int kSaveTiming = 120;
    static constexpr int kSaveAsTiming = 100;

    frmSaveOpt(Actions actions, QWidget *parent = nullptr);

    // Shows the prompt modal and returns its answer.
    static int ask(Actions actions, QWidget *parent);

    void Form_Load();
    // Save is offered only for a saved project whose four files exist.
    void UpdateSavePrompt();

    void cmdSave_Click();
    void cmdSaveAs_Click();
    void cmdNo_Click();
    void cmdCan_Click();

    EmbossLabel3DX *banner = nullptr;
    std::array<QLabel *, 1> lblInfo{};
    QLabel *icon = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdSaveAs = nullptr;
    QPushButton *cmdNo = nullptr;
    QPushButton *cmdCan = nullptr;

  protected:
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void answerAndClose(int answer);

    Actions actions_;
};

} // namespace orv
