/*
 * Runs each printer statement of a print command through the error-box step runner and turns its
 * answer into continue, ignore or throw. The tag names the failing step in the box's text.
 * runUnlessCode sets the tag to the code's caption and skips steps whose print code is on. The
 * short box goes to the shared error box, while the printer box can be silenced by code 11.
 */
#include "printing/PrintStepRunner.h"

#include "common/ErrorBoxStep.h"
#include "common/HelpLauncher.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/VbRuntime.h"
#include "printing/PrintCodes.h"

#include <QStringList>

namespace orv {
namespace {

QString printerErrorText(int number, const QString &description, const QString &tag)
{
    return QStringList{
        QStringLiteral("Error %1: %2").arg(number).arg(description),
        QStringLiteral("The following Printer Error Code ocurred on line"),
        QStringLiteral("Problem line = ") + tag,
        QStringLiteral("Please report this so we can have you set the code block to turn this off for your printer."),
        QStringLiteral("This ERROR is because your printer dosn't support this property command."),
        QStringLiteral("You can continue to print by clicking Ignore until you contact us for instructions."),
        QStringLiteral("Some printers will except certain commands whiles others will not. This will vary according "
                       "to printer manufactures."),
    }
        .join(QStringLiteral("\r\n"));
}

} // namespace

QString printCodeCaption(int n)
{
    // Example: code 11 gives "PEC - 98011".
    return QStringLiteral("PEC - %1").arg(98000 + n);
}

int PrintStepRunner::ask(int number, const QString &description) const
{
    constexpr int style = vbAbortRetryIgnore + vbExclamation;
    // The short box is shown regardless of code 11.
    if (box_ == ErrorBox::Short)
        return askErrorBox(number, description);
    // With code 11 on, every error is answered Ignore without a box.
    if (printCodeOn(kSilentPrinterErrorsCode))
        return vbIgnore;
    const HelpRequest help = helpTopicRequest(HelpTopic::PrinterError);
    // The third button, Ignore, is the default. The box carries a help button tied to the
    // printer-error topic.
    return platform::dialogs().msgBox(printerErrorText(number, description, tag_),
                                      style + vbDefaultButton3 + vbMsgBoxHelpButton,
                                      QStringLiteral("Orvanta Printing Error"), help);
}

bool PrintStepRunner::run(const std::function<void()> &statement)
{
    const auto ask = [this](int number, const QString &description) { return this->ask(number, description); };
    const StepOutcome outcome = runStepUnderErrorBox(statement, ask);
    if (outcome == StepOutcome::Aborted)
        throw PrintAborted{};
    return outcome == StepOutcome::Done;
}

void PrintStepRunner::runUnlessCode(int n, const std::function<void()> &statement)
{
    // A code that cannot be read lets its step run.
    if (printCodeOn(n))
        return;
    // The tag stays set after the step, so later run calls without setTag still name this code.
    tag_ = printCodeCaption(n);
    run(statement);
}

} // namespace orv
