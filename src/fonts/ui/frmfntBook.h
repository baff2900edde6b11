#pragma once

#include "fonts/FontBookTest.h"
#include "fonts/FontPrintFile.h"

#include <QDialog>
#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace orv {

class FontBookOption;

// Shows the two-sided font book test modal through the forms collection.
void showFontBookTest(QWidget *parent);

// The two-sided font book test: two test pages show how the printer turns
// its sheets, then an instruction sheet says how to sort and feed them back.
// Nothing is kept: the answers live in the options while the window is open.
class frmfntBook : public QDialog {
    Q_OBJECT
  public:
    explicit frmfntBook(QWidget *parent = nullptr);

    FontBookStep step() const { return step_; }
    // The frame in view: 2 the start pictures, 1 the feeds, 0 the results.
    int frameInView() const;

    QLabel *lblINC = nullptr;
    std::array<QGroupBox *, 3> fraBox{};
    std::array<FontBookOption *, kFontBookOptionCount> optCollect{};
    QPushButton *Command1 = nullptr; // runs the step its caption names
    QPushButton *Command2 = nullptr; // " Exit"
    QPushButton *Command3 = nullptr; // "Help"

  public slots:
    void done(int result) override;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    void buildOptions();
    void Command1_Click();
    bool printStartTest();
    bool printUnderErrorBox(const std::function<void(Canvas &)> &draw);
    void showStep(FontBookStep step);
    void showFrame(int index);
    int chosenIn(int first) const;

    FontBookStep step_ = FontBookStep::StartPrintTest;
    bool unloaded_ = false;
    // Without a printer the test's pages go into one file, from the first step to the window's close.
    std::optional<FontPrintFile> printFile_;
};

} // namespace orv
