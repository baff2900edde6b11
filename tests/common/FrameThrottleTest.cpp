#include "common/FrameThrottle.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace orv {
namespace {

// A run that asks to be drawn at every step, with the event loop running
// between steps as a search's does: the first request draws at once, the
// rest at most once a frame, and what was asked last is drawn by the end of
// its frame even when no request follows.
TEST(FrameThrottle, DrawsAtMostOnceAFrameAndTheLastRequestWithinItsFrame)
{
    int draws = 0;
    FrameThrottle throttle([&draws] { ++draws; });
    throttle.request();
    EXPECT_EQ(draws, 1) << "the first request draws at once";

    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300) {
        throttle.request();
        QTest::qWait(1);
    }
    const qint64 spent = clock.elapsed();
    EXPECT_LE(draws, 1 + 1 + int(spent / FrameThrottle::kFrameMs)) << "at most one a frame";
    EXPECT_GE(draws, 5) << "and still drawn as the run goes on";

    const int before = draws;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !throttle.pending(); }, 200));
    EXPECT_LE(draws, before + 1);
    EXPECT_FALSE(throttle.pending());

    QTest::qWait(FrameThrottle::kFrameMs + 5);
    const int idle = draws;
    throttle.request();
    EXPECT_EQ(draws, idle + 1) << "a frame after the last drawing, a request draws at once";
    throttle.request();
    EXPECT_TRUE(throttle.pending());
    throttle.flush();
    EXPECT_EQ(draws, idle + 2) << "flush draws what is still asked for";
    throttle.flush();
    EXPECT_EQ(draws, idle + 2) << "nothing asked, nothing drawn";

    throttle.request();
    throttle.request();
    throttle.cancel();
    const int atCancel = draws;
    QTest::qWait(2 * FrameThrottle::kFrameMs);
    EXPECT_EQ(draws, atCancel) << "a cancelled request is not drawn";
}

} // namespace
} // namespace orv
