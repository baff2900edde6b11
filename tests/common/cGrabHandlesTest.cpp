/*
 * Checks the eight resize handles that cGrabHandles lays around a target widget on the target's
 * parent. The handles follow the target's moves and resizes and place themselves as
 * placeGrabHandles says. Crossing them sets a program-wide resize pointer, and dragging them
 * resizes the target and emits TargetReSized. A target is watched by one object at a time, found
 * through GrabHandlesFromWindow. Handles are deleted later rather than at once, which is why
 * several tests flush deferred deletes.
 */
#include "common/ui/cGrabHandles.h"

#include "common/CursorHandOver.h"
#include "common/GrabHandleLayout.h"
#include "platform/Settings.h"
#include "support/PlatformFixture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>

namespace orv {
namespace {

class GrabHandlesTest : public test::PlatformFixture {
  protected:
    // The target is a 30 x 20 child at (50, 40) of a 200 x 200 canvas, shown so that handle
    // visibility can be checked.
    GrabHandlesTest()
    {
        canvas.resize(200, 200);
        target = new QWidget(&canvas);
        target->setGeometry(50, 40, 30, 20);
        canvas.show();
    }

    void init(cGrabHandles &grips, int size = 4, bool show = true)
    {
        grips.InitializeGrabHandles(&canvas, target, show, BgrColor::fromRgb(255, 0, 0), size);
    }

    // Presses the left button in the middle of a handle, moves the pointer by
    // delta and lets go, as the user drags it.
    static void drag(QWidget *handle, QPoint delta)
    {
        const QPoint local = handle->rect().center();
        const QPoint global = handle->mapToGlobal(local);
        // sendEvent delivers at once, so the target has been resized by the time drag returns.
        send(handle, QEvent::MouseButtonPress, local, global, Qt::LeftButton);
        send(handle, QEvent::MouseMove, local + delta, global + delta, Qt::LeftButton);
        send(handle, QEvent::MouseButtonRelease, local + delta, global + delta, Qt::NoButton);
    }

    static void send(QWidget *w, QEvent::Type type, QPoint local, QPoint global, Qt::MouseButtons buttons)
    {
        // A move carries no button of its own but holds the left button in its state; a release
        // carries the button with an empty state.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
    }

    // Every handle that the layout shows for the target as it is stands where
    // the layout puts it; the others are hidden.
    void expectHandlesAround(const cGrabHandles &grips)
    {
        const GrabHandlePlacement p = placeGrabHandles(target->geometry(), grips.handleSize());
        for (int i = 0; i < GrabHandleCount; ++i) {
            EXPECT_EQ(grips.handle(i)->isVisible(), p.visible[i]) << "handle " << i;
            if (p.visible[i]) {
                EXPECT_EQ(grips.handle(i)->geometry(), p.rects[i]) << "handle " << i;
            }
        }
    }

    QWidget canvas;
    QWidget *target = nullptr;
};

TEST_F(GrabHandlesTest, HandlesTakeSizeAndColourFromTheSettings)
{
    settings().save("CColors", "sGrips", "7");
    settings().save("CColors", "cGrips", "13");
    cGrabHandles grips;
    // A size of -1 makes the handles take their size from sGrips, while GripColorIndex reads the
    // colour index from cGrips.
    grips.InitializeGrabHandles(&canvas, target, true, systemColor(GripColorIndex()), -1);

    EXPECT_EQ(grips.handleSize(), 7);
    expectHandlesAround(grips);
    for (int i = 0; i < GrabHandleCount; ++i) {
        EXPECT_EQ(grips.handle(i)->parentWidget(), &canvas);
        EXPECT_EQ(grips.handle(i)->palette().color(QPalette::Window), systemColor(13).toQColor());
        EXPECT_EQ(grips.handle(i)->cursor().shape(), grabHandleCursor(i));
    }

    settings().save("CColors", "sGrips", "11");
    cGrabHandles fallback;
    // A setting of 11 is not used, and the size falls back to 4.
    init(fallback, -1);
    EXPECT_EQ(fallback.handleSize(), 4);
}

TEST_F(GrabHandlesTest, CrossingAHandleSetsTheProgramWidePointerUntilItIsRestored)
{
    cGrabHandles grips;
    init(grips);
    const struct {
        GrabHandleIndex handle;
        int code;
        Qt::CursorShape shape;
    } cases[] = {
        {GrabTopLeft, 13, Qt::SizeFDiagCursor},     {GrabTop, 12, Qt::SizeVerCursor},
        {GrabTopRight, 14, Qt::SizeBDiagCursor},    {GrabRight, 11, Qt::SizeHorCursor},
        {GrabBottomRight, 17, Qt::SizeFDiagCursor}, {GrabBottom, 15, Qt::SizeVerCursor},
        {GrabBottomLeft, 16, Qt::SizeBDiagCursor},  {GrabLeft, 10, Qt::SizeHorCursor},
    };
    for (const auto &c : cases) {
        // Each handle reports its own hit code from 10 to 17, with the matching diagonal, vertical
        // or horizontal pointer.
        QTest::mouseMove(grips.handle(c.handle), grips.handle(c.handle)->rect().center());
        EXPECT_EQ(grips.lastHitCode(), c.code) << c.handle;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << c.handle;
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), c.shape) << c.handle;
    }
    QTest::mouseMove(&canvas, QPoint(5, 5)); // off the handles: the pointer stays
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::SizeHorCursor);

    // The override pointer is global to the program, and only RestoreCursor takes it away.
    RestoreCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(GrabHandlesTest, DraggingACornerResizesTheTargetAndTheHandlesFollow)
{
    cGrabHandles grips;
    init(grips);
    int resized = 0;
    QObject::connect(&grips, &cGrabHandles::TargetReSized, [&resized] { ++resized; });

    // The bottom-right handle grows 30 x 20 by 10 and 5 to 40 x 25, with the top-left corner
    // fixed.
    drag(grips.handle(GrabBottomRight), {10, 5});
    EXPECT_EQ(target->geometry(), QRect(50, 40, 40, 25));
    EXPECT_GE(resized, 1);
    expectHandlesAround(grips);

    drag(grips.handle(GrabTopLeft), {-5, -8});
    // The top-left handle moves that corner by -5 and -8 while the right edge stays at 89 and the
    // bottom at 64, giving 45 x 33.
    EXPECT_EQ(target->geometry(), QRect(45, 32, 45, 33));
    expectHandlesAround(grips);
    EXPECT_EQ(grips.lastHitCode(), 13);
}

TEST_F(GrabHandlesTest, DraggingPastTheOppositeEdgeStopsAtTheMinimum)
{
    cGrabHandles grips;
    init(grips);
    drag(grips.handle(GrabTopLeft), {100, 100});
    // The right edge 79 and the bottom 59 stay, so the target shrinks to one pixel at its old
    // bottom-right corner.
    EXPECT_EQ(target->geometry(), QRect(79, 59, 1, 1));
    // A one-pixel target keeps only its corners, which can grow it again.
    expectHandlesAround(grips);
    EXPECT_FALSE(grips.handle(GrabTop)->isVisible());
    drag(grips.handle(GrabBottomRight), {20, 10});
    // From 79 and 59, a drag of 20 and 10 puts the far corner at 99 and 69, giving 21 x 11.
    EXPECT_EQ(target->geometry(), QRect(79, 59, 21, 11));
    EXPECT_TRUE(grips.handle(GrabTop)->isVisible());
}

TEST_F(GrabHandlesTest, ThePointerOfADragStaysInsideTheParent)
{
    cGrabHandles grips;
    init(grips);
    drag(grips.handle(GrabBottomRight), {500, 500});
    // The result is clamped to the 200 x 200 canvas, yet a width over 100 shows that the drag
    // still grew the target.
    EXPECT_TRUE(canvas.rect().contains(target->geometry()));
    EXPECT_GT(target->width(), 100);
}

TEST_F(GrabHandlesTest, MiddleHandlesHideForASmallTargetFromTheFirstChangeOn)
{
    target->setGeometry(50, 40, 5, 30);
    cGrabHandles grips;
    init(grips);
    // Creation shows all eight.
    EXPECT_TRUE(grips.handle(GrabTop)->isVisible());

    // The first move makes the handles follow the layout, which hides the top middle handle for a
    // 5-pixel width but keeps the left one for a 30-pixel height.
    target->move(60, 40);
    expectHandlesAround(grips);
    EXPECT_FALSE(grips.handle(GrabTop)->isVisible());
    EXPECT_TRUE(grips.handle(GrabLeft)->isVisible());

    target->resize(30, 30);
    EXPECT_TRUE(grips.handle(GrabTop)->isVisible());
}

TEST_F(GrabHandlesTest, HiddenHandlesIgnoreTheTargetUntilShownAgain)
{
    cGrabHandles grips;
    init(grips);
    int resized = 0;
    QObject::connect(&grips, &cGrabHandles::TargetReSized, [&resized] { ++resized; });

    grips.setShowHandles(false);
    EXPECT_FALSE(grips.ShowHandles());
    for (int i = 0; i < GrabHandleCount; ++i)
        EXPECT_FALSE(grips.handle(i)->isVisible()) << i;
    const QRect corner = grips.handle(GrabTopLeft)->geometry();
    target->setGeometry(10, 10, 60, 60);
    EXPECT_EQ(resized, 0);
    EXPECT_EQ(grips.handle(GrabTopLeft)->geometry(), corner);

    // Showing the handles again places them for the target as it now is, still without emitting
    // TargetReSized.
    grips.setShowHandles(true);
    expectHandlesAround(grips);
    EXPECT_EQ(resized, 0);

    // Shown from the start when asked not to be.
    cGrabHandles quiet;
    init(quiet, 4, false);
    EXPECT_FALSE(quiet.handle(GrabBottomRight)->isVisible());
}

TEST_F(GrabHandlesTest, OneObjectWatchesATargetAndLetsGoWhenItGoes)
{
    auto first = std::make_unique<cGrabHandles>();
    init(*first);
    cGrabHandles second;
    init(second);
    // The second init on the same target does not take it over, so only the first object follows
    // the target's moves.
    EXPECT_EQ(cGrabHandles::GrabHandlesFromWindow(target), first.get());

    target->move(70, 70);
    expectHandlesAround(*first);
    EXPECT_NE(second.handle(GrabTopLeft)->geometry().topLeft(), QPoint(66, 66));

    QPointer<QWidget> oldHandle = first->handle(GrabTopLeft);
    first.reset();
    EXPECT_EQ(cGrabHandles::GrabHandlesFromWindow(target), nullptr);
    // Destroying the object hides its handles and frees the target at once, but the handles
    // themselves go only with the deferred delete events.
    EXPECT_FALSE(oldHandle->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oldHandle.isNull());

    // The target is free again for the next object.
    second.SubClassTarget(target);
    target->move(20, 20);
    expectHandlesAround(second);
}

TEST_F(GrabHandlesTest, ReleasingTheObjectInsideItsOwnSignalIsSafe)
{
    auto grips = std::make_unique<cGrabHandles>();
    init(*grips);
    // The slot destroys the object from inside its own signal during the drag; the drag must still
    // finish, and the width goes from 30 by 5 to 35.
    QObject::connect(grips.get(), &cGrabHandles::TargetReSized, [&grips] { grips.reset(); });
    drag(grips->handle(GrabRight), {5, 0});
    EXPECT_EQ(grips, nullptr);
    EXPECT_EQ(target->width(), 35);
}

TEST_F(GrabHandlesTest, InitialisingAgainReplacesTheHandlesAndNoParentMakesNone)
{
    cGrabHandles grips;
    init(grips);
    QPointer<QWidget> first = grips.handle(GrabTopLeft);
    init(grips, 6);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    // The canvas then holds only the target and one new set of handles, so the old set was
    // replaced, not added to.
    EXPECT_EQ(canvas.findChildren<QWidget *>().size(), 1 + GrabHandleCount);
    expectHandlesAround(grips);

    cGrabHandles orphan;
    orphan.InitializeGrabHandles(nullptr, target, true, BgrColor(), 4);
    // Without a parent no handles are made, and handle() gives a null pointer.
    EXPECT_EQ(orphan.handle(0), nullptr);
}

} // namespace
} // namespace orv
