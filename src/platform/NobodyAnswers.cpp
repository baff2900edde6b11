#include "platform/NobodyAnswers.h"

#include <QtGlobal>

namespace orv::platform {
namespace {

// A plain function, not a std::function: nothing here needs ending. Set
// while nobody answers.
UnansweredReport unansweredReport = nullptr;

} // namespace

void setNobodyAnswers(UnansweredReport report)
{
    Q_ASSERT(report != nullptr);
    unansweredReport = report;
}

bool nobodyAnswers()
{
    return unansweredReport != nullptr;
}

void clearNobodyAnswers()
{
    unansweredReport = nullptr;
}

void reportUnanswered(const QString &what, const QString &title, const QString &text, const QString &answer)
{
    if (!unansweredReport)
        return;
    QString line = what;
    if (!title.isEmpty())
        line += QStringLiteral(" \"%1\"").arg(title);
    if (!text.isEmpty())
        line += QStringLiteral(": ") + text;
    unansweredReport(line + QStringLiteral("\nAnswered: ") + answer);
}

} // namespace orv::platform
