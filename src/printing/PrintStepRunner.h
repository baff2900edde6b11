#pragma once

#include <QString>
#include <functional>

namespace orv {

// Thrown when the user answers Abort in a print command's error box.
struct PrintAborted {};

// Runs the printer statements of a print command one by one under its error
// box, which names the step that failed by the tag set last. Retry runs the
// statement again, Ignore goes on with the next, Abort stops the command.
class PrintStepRunner {
  public:
    enum class ErrorBox {
        Printer, // the menu commands' box, which a print code can silence
        Short    // the unattended print's box
    };

    explicit PrintStepRunner(ErrorBox box) : box_(box) {}

    void setTag(const QString &tag) { tag_ = tag; }
    // True when the statement ran through, false when it was ignored.
    bool run(const std::function<void()> &statement);
    // The step of print code n: skipped while the code is on, else tagged with the code's caption and run.
    void runUnlessCode(int n, const std::function<void()> &statement);

  private:
    int ask(int number, const QString &description) const;

    ErrorBox box_;
    QString tag_ = QStringLiteral("Start Line Error");
};

// "PEC - 98000" .. "PEC - 98011".
QString printCodeCaption(int n);

} // namespace orv
