#pragma once

#include <QCursor>
#include <QDialog>
#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace orv {

// The prompt's answer: 0 "Yes", 1 "No", 2 "Attempt to write". It keeps the
// last answer until the next prompt.
extern quint8 NTPromptAnswer;

// Settings the prompt writes on close (section CColors); the registration
// reads them to decide whether to ask again.
inline constexpr char kNTPromptSection[] = "CColors";
inline constexpr char kDNTE[] = "DNTE"; // lower box: never register, never ask
inline constexpr char kHNTP[] = "HNTP"; // upper box: register without asking

// The administrator line for an OS class; empty for classes the prompt is
// not shown for.
QString adminRightsLine(quint8 osClass, bool isAdmin, const QString &osName);

// Asks before the file types are written into the registry of a system that
// may need administrator rights for it. It has no close box: the only way out
// is one of the three answers.
class frmWinNTAtempt : public QDialog {
    Q_OBJECT
  public:
    explicit frmWinNTAtempt(QWidget *parent = nullptr);
    ~frmWinNTAtempt() override;

    // Loads the prompt for the OS class and check-box texts, shows it modally
    // through the forms collection and returns NTPromptAnswer.
    static quint8 ask(quint8 wnNtType, quint8 wnNtChkbox);

    // Set before the prompt is shown: the OS class (2, 3, 4 or 9) and 1 for
    // the check-box texts of the registration.
    quint8 Wn_NT_Type = 0;
    quint8 Wn_NT_chkbox = 0;

    // Fills the texts from Wn_NT_Type and Wn_NT_chkbox; the first show does it
    // when the caller has not.
    void Form_Load();

    std::array<QLabel *, 7> lblMess{};
    std::array<QCheckBox *, 2> chkNT{};
    std::array<QPushButton *, 4> cmdAtempt{};
    std::array<QLabel *, 3> imgIco{};

    void chkNT_Click();
    void cmdAtempt_Click(int index);

  public slots:
    // No cancel button: Escape and the window manager leave the prompt open.
    void reject() override {}

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    void createControls();
    void highlightSystemLine();
    void fitTexts();
    void showHelp();
    void Form_Unload();
    void restoreCursor();

    bool loaded_ = false;
    bool unloaded_ = false;
    std::optional<QCursor> keptCursor_;
};

} // namespace orv
