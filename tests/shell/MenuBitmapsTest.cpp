/*
 * Checks the menu pictures and the functions that put them on menus. The pictures are resource
 * images under ":/BITMAP/<id>", and menuBitmap turns an id into an icon whose background is
 * see-through. stMenuBitmps attaches a picture to the item at a given pair of menu and item
 * positions, using the same visible-only counting that visibleMenuItem exposes. SetMenuBitmaps
 * applies a fixed table of ids to the main bar. SmallBar and MainBar build the bars the tests work
 * on, and FixedMetricStyle forces the small-icon metric so the size of attached icons can be
 * tested.
 */
#include "shell/ui/MenuBitmaps.h"

#include "shell/ui/MainMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QSet>
#include <gtest/gtest.h>

namespace orv {
namespace {

// The ids expected to exist as resources; 1261 is left out and is used below as an id that has no
// picture.
constexpr int kMenuPictures[] = {1260, 1262, 1263, 1264, 1265, 1266, 1267, 1268, 1269, 1270, 1271, 1272, 1273, 1275,
                                 1276, 1277, 1278, 1279, 1280, 1281, 1282, 1283, 1284, 1285, 1286, 1287, 1288, 1289};

// An icon with no sizes gives a null image. Otherwise the image comes from the first size the icon
// holds, so two icons compare equal when their images match at that size.
QImage iconImage(const QIcon &icon)
{
    const QList<QSize> sizes = icon.availableSizes();
    return sizes.isEmpty() ? QImage() : icon.pixmap(sizes.first()).toImage();
}

TEST(MenuBitmaps, EveryPictureIsASmallSixteenColourGlyph)
{
    QSet<QByteArray> seen;
    for (int id : kMenuPictures) {
        const QImage picture(QStringLiteral(":/BITMAP/%1").arg(id));
        ASSERT_FALSE(picture.isNull()) << id;
        EXPECT_EQ(picture.width(), 16) << id;
        // Either 16 or 15 rows is accepted.
        EXPECT_TRUE(picture.height() == 16 || picture.height() == 15) << id;
        EXPECT_TRUE(picture.colorCount() >= 1 && picture.colorCount() <= 16) << id;
        // Comparing the raw pixel bytes catches two ids that load the same image.
        const QByteArray pixels(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes());
        EXPECT_FALSE(seen.contains(pixels)) << id << " repeats another picture";
        seen.insert(pixels);

        // The background shows the menu through it; the glyph itself does not.
        const QImage shown = iconImage(menuBitmap(id)).convertToFormat(QImage::Format_ARGB32);
        // Counts fully transparent pixels. There must be at least one, so the background was keyed
        // out, and fewer than all of them, so the glyph was kept.
        int clear = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                clear += qAlpha(shown.pixel(x, y)) == 0;
        EXPECT_GT(clear, 0) << id;
        EXPECT_LT(clear, shown.width() * shown.height()) << id;
    }
    // An id outside the table gives a null icon rather than an empty picture.
    EXPECT_TRUE(menuBitmap(1261).isNull());
}

// A style that reports a chosen side for PM_SmallIconSize and passes every other metric through
// unchanged.
class FixedMetricStyle : public QProxyStyle {
  public:
    explicit FixedMetricStyle(int side) : side_(side) {}
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        return metric == PM_SmallIconSize ? side_ : QProxyStyle::pixelMetric(metric, option, widget);
    }

  private:
    int side_;
};

TEST(MenuBitmaps, PicturesTakeTheMenusCheckMarkSize)
{
    // A metric of 0 or -4 gives 13-pixel pictures, while 20 and 16 are used as given; each icon
    // must hold that one square size and no other.
    for (const auto &[metric, side] : {std::pair{0, 13}, {-4, 13}, {20, 20}, {16, 16}}) {
        FixedMetricStyle style(metric);
        QMenuBar bar;
        QMenu *menu = bar.addMenu(QStringLiteral("&File"));
        // The style is set on the menu, not the bar, so the size is taken from the menu that holds
        // the item.
        menu->setStyle(&style);
        QAction *open = menu->addAction(QStringLiteral("&Open"));
        // Menu 0, item 0 is the only item, "&Open".
        stMenuBitmps(&bar, 0, 0, 1260);
        EXPECT_EQ(open->icon().availableSizes(), QList<QSize>{QSize(side, side)}) << metric;
    }
}

// A bar whose first menu is hidden and whose items include a separator and a
// hidden item, to show that only what is on screen is counted.
class SmallBar : public ::testing::Test {
  protected:
    // Visible menus are "Shown" at 0 and "Last" at 1. Inside "Shown", "first" is at 0, the
    // separator at 1 and "second" at 2, because the hidden item is skipped.
    SmallBar()
    {
        bar_.addMenu(QStringLiteral("Hidden"))->menuAction()->setVisible(false);
        QMenu *shown = bar_.addMenu(QStringLiteral("Shown"));
        add(shown, "first");
        shown->addSeparator()->setObjectName(QStringLiteral("separator"));
        add(shown, "hidden")->setVisible(false);
        add(shown, "second");
        add(bar_.addMenu(QStringLiteral("Last")), "last");
    }
    QAction *add(QMenu *menu, const char *name)
    {
        QAction *action = menu->addAction(QString::fromLatin1(name));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    }

    QMenuBar bar_;
};

TEST_F(SmallBar, PositionsCountVisibleEntriesOnly)
{
    const struct {
        int mainMpos, subMpos;
        const char *expected; // nullptr: nothing there
    } cases[] = {{0, 0, "first"}, {0, 1, "separator"}, {0, 2, "second"}, {0, 3, nullptr}, {1, 0, "last"},
                 {1, 1, nullptr}, {2, 0, nullptr},     {-1, 0, nullptr}, {0, -1, nullptr}};
    for (const auto &c : cases) {
        const QAction *found = visibleMenuItem(&bar_, c.mainMpos, c.subMpos);
        if (c.expected)
            EXPECT_EQ(found ? found->objectName() : QString(), QLatin1String(c.expected)) << c.mainMpos << c.subMpos;
        else
            EXPECT_EQ(found, nullptr) << c.mainMpos << "," << c.subMpos;
    }
}

TEST_F(SmallBar, MissingPositionOrPictureAttachesNothing)
{
    // An empty position, a menu index past the bar and an id with no picture each attach nothing.
    // findChildren also covers the menus' own actions.
    stMenuBitmps(&bar_, 0, 3, 1272);
    stMenuBitmps(&bar_, 5, 0, 1272);
    stMenuBitmps(&bar_, 0, 0, 1261);
    for (QAction *action : bar_.findChildren<QAction *>())
        EXPECT_TRUE(action->icon().isNull()) << action->objectName().toStdString();
    // Position 2 lands on "second", not on the hidden item that sits before it in the menu.
    stMenuBitmps(&bar_, 0, 2, 1272);
    EXPECT_FALSE(bar_.findChild<QAction *>(QStringLiteral("second"))->icon().isNull());
    EXPECT_TRUE(bar_.findChild<QAction *>(QStringLiteral("hidden"))->icon().isNull());
}

class MainBar : public ::testing::Test {
  protected:
    MainBar() { createMainMenus(m_, &bar_); }
    void showTemplates(bool shown)
    {
        // Only entries 1 to 4 of mnuTemplates are switched; entry 0 keeps its state.
        for (int i = 1; i <= 4; ++i)
            m_.mnuTemplates[i]->setVisible(shown);
    }
    // Every action on the bar that carries any icon, used to prove that nothing else was given a
    // picture.
    QList<QAction *> withIcons() const
    {
        QList<QAction *> found;
        for (QAction *action : bar_.findChildren<QAction *>())
            if (!action->icon().isNull())
                found.append(action);
        return found;
    }

    QMenuBar bar_;
    MainMenus m_;
};

TEST_F(MainBar, ExitPictureFollowsTheTemplateItems)
{
    for (bool shown : {true, false}) {
        MainMenus menus;
        QMenuBar bar;
        createMainMenus(menus, &bar);
        for (int i = 1; i <= 4; ++i)
            menus.mnuTemplates[i]->setVisible(shown);
        // exitMenuPosition gives Exit's visible position for each template state, and the Exit
        // picture must land on mnuExit both ways.
        stMenuBitmps(&bar, 0, exitMenuPosition(shown), kExitMenuBitmap);
        EXPECT_EQ(iconImage(menus.mnuExit->icon()), iconImage(menuBitmap(kExitMenuBitmap))) << shown;
    }
    showTemplates(false);
    // With the templates hidden, the position meant for shown templates reaches no visible item,
    // so no icon is attached anywhere.
    stMenuBitmps(&bar_, 0, exitMenuPosition(true), kExitMenuBitmap);
    EXPECT_TRUE(withIcons().isEmpty());
}

TEST_F(MainBar, FixedTablePutsEachPictureOnItsItem)
{
    // The fixed table is applied with the templates shown.
    showTemplates(true);
    SetMenuBitmaps(&bar_);
    const std::pair<QAction *, int> expected[] = {
        {m_.mnuOpen, 1260},
        {m_.mnuSave, 1271},
        {m_.mnuFile3, 1263},
        {m_.mnuCutCopyPaste[0], 1266},
        {m_.mnuCutCopyPaste[1], 1267},
        {m_.mnuCutCopyPaste[2], 1268},
        {m_.mnuundoF[0], 1272},
        {m_.mnuundoF[1], 1280},
        {m_.mnuundoF[2], 1279},
        {m_.mnuPictureSearch[0], 1269},
        {m_.mnuGradiant, 1281},
        {m_.mnuSelectFColor, 1284},
        {m_.mnuSelectColor, 1283},
        {m_.mnuCusPallet, 1282},
        {m_.mnuPrinterSU, 1270},
        {m_.mnuPrinter[0], 1265},
        {m_.mnuPrinter[1], 1262},
        {m_.mnuPrinter[2], 1288},
        {m_.mnuPrinter[3], 1289},
        {m_.mnuCMV, 1287},
        {m_.mnuRefrFnts, 1286},
        {m_.mnuICB1[0], 1273},
        {m_.mnuICB1[1], 1277},
        {m_.mnuIcon10, 1275},
        {m_.mnuIcon5, 1278},
        {m_.mnuCusCurs, 1276},
        {m_.mnuHlptop[0], 1264},
    };
    for (const auto &[item, id] : expected)
        EXPECT_EQ(iconImage(item->icon()), iconImage(menuBitmap(id))) << item->text().toStdString();
    // The count must equal the table's 27 entries, so SetMenuBitmaps attaches nothing beyond it.
    EXPECT_EQ(withIcons().size(), qsizetype(std::size(expected)));
}

} // namespace
} // namespace orv
