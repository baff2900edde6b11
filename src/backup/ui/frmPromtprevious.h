#pragma once

#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace orv {

// "Previous Backup detected!": a backup is already in the chosen folder;
// delete it and back up anew, append to it, or cancel. Only its buttons end
// it: it has no close box, and Escape does nothing.
class frmPromtprevious : public QDialog {
    Q_OBJECT

  public:
    enum Answer : int { kDeletePrevious = 0, kAppend = 1, kCancelBackup = 2 };

    // trnumonof is the backup window's Trnumonof: the two answers that go on
    // make the window busy before the work starts.
    frmPromtprevious(QString sgTmp, std::function<void(int)> trnumonof, QWidget *parent = nullptr);

    // Shows the prompt modal over parent and returns its answer.
    static int ask(const QString &sgTmp, const std::function<void(int)> &trnumonof, QWidget *parent);

    void cmdprevious_Click(int index);
    int answer() const { return answer_; }

    QLabel *lblPrevious = nullptr;
    std::array<QPushButton *, 3> cmdprevious{};

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    std::function<void(int)> trnumonof_;
    int answer_ = kCancelBackup;
    bool unloaded_ = false;
};

} // namespace orv
