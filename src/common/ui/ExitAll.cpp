/*
 * Keeps the program-wide exit flag and unloads the open windows through the form registry, newest
 * first, stopping at the first refusal.
 */
#include "common/ui/ExitAll.h"

#include "common/UnansweredLog.h"
#include "platform/NobodyAnswers.h"
#include "platform/ui/Forms.h"

#include <QCoreApplication>
#include <QWidget>

namespace orv {

int ExitAllFlag = 0;

bool ProgramIsEnding()
{
    return ExitAllFlag == -1 || platform::nobodyAnswers();
}

void ExitWithoutQuestionsFromNowOn()
{
    platform::setNobodyAnswers(LogUnanswered);
}

bool ExitAll(int flag)
{
    ExitAllFlag = flag;
    Forms &forms = Forms::instance();
    bool refused = false;
    const QList<QWidget *> windows = forms.windows();
    // The loop stops at index 1, so the first window is never unloaded here, and a null entry is
    // skipped.
    for (qsizetype i = windows.size() - 1; i >= 1; --i) {
        if (windows[i] && !forms.unload(windows[i])) {
            refused = true;
            break;
        }
    }
    // Events run once whether or not a window refused.
    QCoreApplication::processEvents();
    return refused;
}

bool IsFormLoaded(const QString &name)
{
    return Forms::instance().isLoaded(name);
}

} // namespace orv
