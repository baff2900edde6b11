/*
 * Checks how text is shortened with three dots to fit a pixel width, both for a bare font and for
 * controls. fitText either cuts the end or, for paths, keeps the start and the last part around
 * the dots. Also covers two window helpers and YieldToInput.
 */
#include "common/TextFitting.h"
#include "common/ui/WindowHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace orv {
namespace {

const QString kPath = QStringLiteral("/home/user/Documents/Case projects/2026/Summer mix.QLN");

TEST(FitText, TextThatFitsIsKept)
{
    const QFontMetrics metrics(QFont(QStringLiteral("DejaVu Sans"), 9));
    // A width exactly equal to the text's advance counts as fitting, in every mode.
    for (long flags : {long(DT_END_ELLIPSIS), long(DT_PATH_ELLIPSIS), 0L})
        EXPECT_EQ(fitText(metrics, kPath, metrics.horizontalAdvance(kPath), flags), kPath);
}

TEST(FitText, EndEllipsisCutsTheEnd)
{
    const QFontMetrics metrics(QFont(QStringLiteral("DejaVu Sans"), 9));
    const int width = metrics.horizontalAdvance(kPath) / 2;
    const QString fitted = fitText(metrics, kPath, width, DT_END_ELLIPSIS);
    EXPECT_LE(metrics.horizontalAdvance(fitted), width);
    ASSERT_TRUE(fitted.endsWith(QStringLiteral("...")));
    // What stays before the dots is an unchanged beginning of the text.
    EXPECT_TRUE(kPath.startsWith(fitted.chopped(3)));
    EXPECT_NE(fitted, kPath);
}

TEST(FitText, PathEllipsisKeepsTheLastPart)
{
    const QFontMetrics metrics(QFont(QStringLiteral("DejaVu Sans"), 9));
    const int width = metrics.horizontalAdvance(kPath) * 2 / 3;
    // Both separators are tried, so the last part is found after a backslash as well as after a
    // slash.
    for (const QString &path : {kPath, QString(kPath).replace('/', '\\')}) {
        const QString fitted = fitText(metrics, path, width, DT_PATH_ELLIPSIS);
        EXPECT_LE(metrics.horizontalAdvance(fitted), width) << fitted.toStdString();
        EXPECT_TRUE(fitted.endsWith(QStringLiteral("...") + path.right(15))) << fitted.toStdString();
        EXPECT_TRUE(fitted.startsWith(path.left(5))) << fitted.toStdString();
    }
    // A last part wider than the room is cut at its end.
    const QString narrow =
        fitText(metrics, kPath, metrics.horizontalAdvance(QStringLiteral("...Summer")), DT_PATH_ELLIPSIS);
    // When even the last part does not fit, the result starts with the dots and the start of the
    // path is given up.
    EXPECT_TRUE(narrow.startsWith(QStringLiteral("...")));
}

TEST(FitTextToControl, WritesLabelsAndLineEditsOnly)
{
    QLabel label;
    QLineEdit edit;
    QPushButton button(QStringLiteral("keep"));
    for (QWidget *control :
         {static_cast<QWidget *>(&label), static_cast<QWidget *>(&edit), static_cast<QWidget *>(&button)})
        control->resize(120, 20);
    FitTextToControl(&label, kPath, DT_PATH_ELLIPSIS);
    FitTextToControl(&edit, kPath, DT_END_ELLIPSIS);
    FitTextToControl(&button, kPath, DT_END_ELLIPSIS);
    // The limit is 97 % of the 120-pixel width, which is 116.4 and so 116 whole pixels.
    EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), 116); // 97 % of 120
    EXPECT_TRUE(label.text().endsWith(QStringLiteral("mix.QLN")));
    EXPECT_LE(edit.fontMetrics().horizontalAdvance(edit.text()), 116);
    EXPECT_TRUE(edit.text().startsWith(QStringLiteral("/home")));
    // A push button is neither kind of control, so its text is not touched.
    EXPECT_EQ(button.text(), "keep");
}

TEST(RemoveCloseMenuItem, TakesTheCloseButtonAway)
{
    QWidget window;
    window.show();
    RemoveCloseMenuItem(&window);
    // Changing window flags in Qt hides a shown widget, so the window must still be visible
    // afterwards.
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(window.isVisible());
}

} // namespace
} // namespace orv

namespace orv {
namespace {

TEST(YieldToInput, RunsPendingEventsOnlyBetweenMultiplesOfN)
{
    QObject receiver;
    int delivered = 0;
    QMetaObject::invokeMethod(
        &receiver, [&delivered] { ++delivered; }, Qt::QueuedConnection);
    // Pending events run only when the count plus one is a multiple of n: 200 with 100 and 0 with
    // 500 deliver nothing, 199 with 100 does.
    YieldToInput(200, 100);
    YieldToInput(0, 500);
    EXPECT_EQ(delivered, 0);
    YieldToInput(199, 100);
    EXPECT_EQ(delivered, 1);
}

} // namespace
} // namespace orv
