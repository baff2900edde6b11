#include "designer/PixelLoadProgress.h"

#include "PaintCanvas.h"
#include "common/Progress.h"
#include "common/SystemColors.h"
#include "designer/PixelArray.h"
#include "designer/ui/PixelLoadOnScreen.h"
#include "platform/RecordingSurface.h"
#include "platform/ui/PictureBox.h"
#include "support/PlatformFixture.h"

#include <QEvent>
#include <QTest>

namespace orv {
namespace {

using namespace test;

constexpr int kLoadedPictureWidth = 270;

class PixelLoadProgressTest : public PlatformFixture {
  protected:
    ~PixelLoadProgressTest() override
    {
        ProgressBackColor = 15;
        ProgressForeColor = 4;
        ProgressDrawMode = 6;
    }

    // Loads a white picture 270 wide while box shows the progress.
    static void load(Canvas &box, bool withCaption)
    {
        QImage picture(kLoadedPictureWidth, 20, QImage::Format_RGB32);
        picture.fill(Qt::white);
        PixelLoadProgress progress(box, kLoadedPictureWidth, withCaption, QStringLiteral("Top"));
        LoadPixelArray(picture, [&](int column) { progress.columnDone(column); });
    }

    // A 540 x 20 pixel box, black on yellow, after a load in the given draw mode.
    static QImage loadedBox(bool withCaption, int drawMode)
    {
        PaintCanvas box(QSize(2 * kLoadedPictureWidth, 20));
        box.canvas.setFont(QFont(QStringLiteral("DejaVu Sans"), 7));
        box.canvas.setBackColor(BgrColor(0x00FFFF));
        box.canvas.setForeColor(kBlack);
        ProgressDrawMode = drawMode;
        load(box.canvas, withCaption);
        return box.image();
    }
};

// The bar ends at column 270 of 540: half the box, the other half is the
// caller's. In the default mode it inverts the caption where it covers it.
TEST_F(PixelLoadProgressTest, TheLoadFillsHalfTheBarOverTheCaption)
{
    ProgressBackColor = 14;
    ProgressForeColor = 1;
    const QImage caption = loadedBox(true, 11); // the bar drawn without effect: the caption alone
    const QImage inverted = loadedBox(true, 6);
    const QImage covered = loadedBox(true, 13);
    const QRgb back = QBColorValue(14)->toRgb(), fore = QBColorValue(1)->toRgb();
    EXPECT_EQ(caption.pixel(0, 0), back);
    EXPECT_EQ(caption.pixel(539, 19), back);
    bool inked = false;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 540; ++x) {
            const QRgb px = caption.pixel(x, y);
            ASSERT_TRUE(px == back || px == fore) << x << "," << y;
            inked = inked || px == fore;
            const bool barred = x <= kLoadedPictureWidth;
            ASSERT_EQ(inverted.pixel(x, y), barred ? (~px | 0xFF000000) : px) << x << "," << y;
            ASSERT_EQ(covered.pixel(x, y), barred ? fore : px) << x << "," << y;
        }
    }
    EXPECT_TRUE(inked);
}

TEST_F(PixelLoadProgressTest, TheCaptionNamesThePanelCentred)
{
    auto surface = std::make_unique<RecordingSurface>(QSize(540, 20));
    RecordingSurface &calls = *surface;
    Canvas box(std::move(surface));
    box.setScaleMode(ScaleMode::Pixels);
    load(box, true);

    const QString text = QStringLiteral("Rendering Top Picture");
    EXPECT_EQ(box.scaleWidth(), 2 * kLoadedPictureWidth);
    const RecordedCall &last = calls.calls().constLast();
    EXPECT_EQ(last.op, QStringLiteral("box"));
    const RecordedCall &printed = calls.calls()[calls.calls().size() - 2];
    ASSERT_EQ(printed.op, QStringLiteral("text"));
    EXPECT_EQ(printed.args[1].toString(), text);
    const QPointF at = printed.args[0].toPointF();
    EXPECT_DOUBLE_EQ(at.x(), (540 - box.textWidth(text)) / 2);
    EXPECT_DOUBLE_EQ(at.y(), (20 - box.textHeight(text)) / 2);
}

// Without the caption the box keeps its own colours and draw mode.
TEST_F(PixelLoadProgressTest, WithoutTheCaptionOnlyTheBarIsDrawn)
{
    const QImage box = loadedBox(false, 6);
    for (int x : {0, 270, 271, 539}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(box.pixel(x, 10), x <= kLoadedPictureWidth ? kBlack.toRgb() : qRgb(255, 255, 0));
    }
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
  public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int paints = 0;
};

// On screen the box is painted after every column, not once the load is over.
TEST_F(PixelLoadProgressTest, TheBarMovesOnScreenWhileTheLoadRuns)
{
    QWidget window;
    PictureBox picture(&window), progress(&window);
    picture.resize(kLoadedPictureWidth, 30);
    progress.resize(2 * kLoadedPictureWidth, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PaintCounter counter;
    progress.installEventFilter(&counter);

    const PixelArray array = LoadPixelArray(picture, progress, 1, QStringLiteral("Bottom"));

    EXPECT_EQ(array.PixelArrayWidth(), kLoadedPictureWidth);
    EXPECT_GE(counter.paints, kLoadedPictureWidth + 1);
    EXPECT_EQ(progress.image().pixel(kLoadedPictureWidth + 2, 0), QBColorValue(ProgressBackColor)->toRgb());
}

} // namespace
} // namespace orv
