#include "platform/NobodyAnswers.h"

namespace orv::platform {
namespace {

// A plain function, not a std::function: nothing here needs ending.
UnansweredReport unansweredReport = nullptr;
bool nobody = false;

} // namespace

void setNobodyAnswers(UnansweredReport report)
{
    nobody = true;
    unansweredReport = report;
}

bool nobodyAnswers()
{
    return nobody;
}

void clearNobodyAnswers()
{
    nobody = false;
    unansweredReport = nullptr;
}

void reportUnanswered(const QString &what)
{
    if (unansweredReport)
        unansweredReport(what);
}

} // namespace orv::platform
