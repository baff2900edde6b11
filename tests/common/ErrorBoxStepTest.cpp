/*
 * Checks runStepUnderErrorBox. It runs a step, and when the step throws it passes the error number
 * and description to a callback that stands for the error box. The answer decides the outcome:
 * retry runs the step again, ignore or cancel goes on, and abort stops. std::bad_alloc is reported
 * as error 7, "Out of memory".
 */
#include "common/ErrorBoxStep.h"

#include "platform/Dialogs.h"
#include "platform/VbRuntime.h"

#include <gtest/gtest.h>

#include <new>
#include <vector>

namespace orv {
namespace {

TEST(ErrorBoxStep, TheAnswerDecidesWhetherTheStepRunsAgainOrTheHandlerGoesOnOrStops)
{
    const struct {
        const char *what;
        int failures;             // the step fails this often before it succeeds
        std::vector<int> answers; // one per failure shown
        StepOutcome outcome;
        int runs;
    } cases[] = {
        {"no failure", 0, {}, StepOutcome::Done, 1},
        {"retry until it works", 2, {vbRetry, vbRetry}, StepOutcome::Done, 3},
        {"ignore goes on", 5, {vbIgnore}, StepOutcome::Ignored, 1},
        {"retry then abort", 5, {vbRetry, vbAbort}, StepOutcome::Aborted, 2},
        {"the close box goes on", 5, {vbCancel}, StepOutcome::Ignored, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        int runs = 0;
        size_t asked = 0;
        const StepOutcome outcome = runStepUnderErrorBox(
            [&] {
                // Counts every run, and throws only on the first `failures` runs.
                if (runs++ < c.failures)
                    throw vb::VbError(vb::DivisionByZero);
            },
            [&](int number, const QString &description) {
                EXPECT_EQ(number, 11);
                EXPECT_EQ(description, QStringLiteral("Division by zero"));
                // at() throws if the box is shown more often than answers were supplied.
                return c.answers.at(asked++);
            });
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(asked, c.answers.size());
    }
}

TEST(ErrorBoxStep, RunningOutOfMemoryIsTheRuntimesErrorSeven)
{
    int number = 0;
    QString description;
    const StepOutcome outcome = runStepUnderErrorBox([] { throw std::bad_alloc(); },
                                                     [&](int n, const QString &d) {
                                                         number = n;
                                                         description = d;
                                                         return int(vbIgnore);
                                                     });
    // Ignoring the error means the step is not run again; it still counts as Ignored.
    EXPECT_EQ(outcome, StepOutcome::Ignored);
    EXPECT_EQ(number, 7);
    EXPECT_EQ(description, QStringLiteral("Out of memory"));
}

} // namespace
} // namespace orv
