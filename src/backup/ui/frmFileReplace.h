#pragma once

#include "backup/RestoreAnswers.h"

#include <QDateTime>
#include <QDialog>
#include <QLineF>
#include <QTimer>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace orv {

class VbShape;

// What the older-file prompt changes in the restore that asks it.
struct RestorePromptHost {
    RestoreAnswerState &answers;
    qint16 &inProg;                          // set to 0 when the restore is cancelled
    std::function<void()> neverReplaceOlder; // the check box asks for no more prompts
};

// "Restore older file?": asks whether the backup copy of a file replaces the
// newer current file. Left alone for two minutes it answers "No to All";
// its close box (and Escape) cancel the restore.
class frmFileReplace : public QDialog {
    Q_OBJECT

  public:
    // The buttons by their index.
    enum Button : int { kNoToAll = 0, kCancel = 1, kNo = 2, kYesToAll = 3, kYes = 4 };
    static constexpr int kCountdownTicks = 120;
    static constexpr int kTickMs = 1000;

    frmFileReplace(RestorePromptHost host, QWidget *parent = nullptr);
    ~frmFileReplace() override;

    // Shows the prompt modal for one file and puts its answer into the host.
    static void ask(RestorePromptHost host, const QString &name, const QString &backupCopy, const QString &currentFile,
                    QWidget *parent = nullptr);

    void Form_Load();
    void cmdORFS_Click(int index);
    void WLchkDNS_Click();
    void tmrTimesUp_Timer();

    // The file in question, the two paths and their dates.
    QString QfileinQ;
    QString sSourceFile;
    QString sDestFile;
    QDateTime sFileDateSource;
    QDateTime sFileDateDestin;
    qint16 iTpyeofResponRestore = kRestoreAsk;

    std::array<QLabel *, 8> lblBFTR{};
    std::array<QLabel *, 2> picGDI{};
    std::array<QPushButton *, 5> cmdORFS{};
    std::array<VbShape *, 3> Shape1{};
    QCheckBox *WLchkDNS = nullptr;
    QTimer tmrTimesUp;

    // The two countdown lines, in the window's pixels.
    struct CountdownLine {
        bool visible = false;
        QLineF line;
    };
    std::array<CountdownLine, 2> lnCt;

  protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

  private:
    void Form_Unload();
    void showFileTypeIcons();

    RestorePromptHost host_;
    int counter_ = kCountdownTicks;
    bool answered_ = false;
    bool unloaded_ = false;
};

} // namespace orv
