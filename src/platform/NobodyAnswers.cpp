/*
 * Holds two process-wide report hooks that decide whether prompts go unshown and where their text
 * goes. The one set by setNobodyAnswers wins over the one kept for after an end is asked.
 */
#include "platform/NobodyAnswers.h"

#include "platform/EndRequest.h"

#include <QtGlobal>

namespace orv::platform {
namespace {

// A plain function, not a std::function: nothing here needs ending. Set
// while nobody answers.
UnansweredReport unansweredReport = nullptr;
UnansweredReport reportOnceEndIsAsked = nullptr;

UnansweredReport currentReport()
{
    if (unansweredReport)
        return unansweredReport;
    // Before the switch is set, a report exists only once an end was asked.
    return endWasAsked() ? reportOnceEndIsAsked : nullptr;
}

} // namespace

void setNobodyAnswers(UnansweredReport report)
{
    Q_ASSERT(report != nullptr);
    unansweredReport = report;
}

void setReportOnceEndIsAsked(UnansweredReport report)
{
    reportOnceEndIsAsked = report;
}

bool nobodyAnswers()
{
    // An end request alone counts as nobody answering, even with no report set for it.
    return unansweredReport != nullptr || endWasAsked();
}

void clearNobodyAnswers()
{
    unansweredReport = nullptr;
    reportOnceEndIsAsked = nullptr;
}

void reportUnanswered(const QString &what, const QString &title, const QString &text, const QString &answer)
{
    const UnansweredReport report = currentReport();
    // With no report the prompt's text is dropped.
    if (!report)
        return;
    QString line = what;
    if (!title.isEmpty())
        line += QStringLiteral(" \"%1\"").arg(title);
    if (!text.isEmpty())
        line += QStringLiteral(": ") + text;
    // E.g. "Message", "Save", "Done", "OK" gives 'Message "Save": Done', then 'Answered: OK'.
    report(line + QStringLiteral("\nAnswered: ") + answer);
}

} // namespace orv::platform
