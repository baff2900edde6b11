/*
 * Tests PictureSearch, which walks folders for picture files of one type or of all types and keeps
 * a sorted list and a counter for each type. start runs the walk through the event loop, so
 * runSearch waits until running() turns false; stop and finishNow end a run early.
 * pictureSearchPlan turns the folder or drive choice into roots and a flag for going into
 * subfolders. PictureTree builds the folders that the walks run over, and the last test checks the
 * text helpers and the counter bar.
 */
#include "icons/PictureSearch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>

namespace orv::test {
namespace {

// A temporary tree: a name ending in "/" is a folder, "link -> target" a
// symbolic link, anything else an empty file.
struct PictureTree {
    QTemporaryDir dir;
    explicit PictureTree(const QStringList &names)
    {
        for (const QString &name : names) {
            // arrow > 0 and not >= 0, so a name that starts with the arrow is not taken as a link.
            const qsizetype arrow = name.indexOf(QLatin1String(" -> "));
            if (arrow > 0) {
                // Link and target are both taken inside the temporary folder; an empty target, as
                // in "a/back -> ", links back to the root itself.
                QDir(dir.path()).mkpath(QFileInfo(name.left(arrow)).path());
                EXPECT_TRUE(QFile::link(dir.filePath(name.mid(arrow + 4)), dir.filePath(name.left(arrow))));
            } else if (name.endsWith(QLatin1Char('/'))) {
                QDir(dir.path()).mkpath(name);
            } else {
                QDir(dir.path()).mkpath(QFileInfo(name).path());
                QFile file(dir.filePath(name));
                EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            }
        }
    }
    // The trailing slash means relative names have no leading one.
    QString root() const { return dir.path() + QLatin1Char('/'); }
    QStringList relative(const QStringList &paths) const
    {
        QStringList names;
        for (const QString &path : paths)
            names << path.mid(root().size());
        return names;
    }
};

PictureSearchPlan walkAll(const QString &root)
{
    // One root, with descent into subfolders.
    return {{root}, true};
}

// Runs a search through the event loop to its end.
void runSearch(PictureSearch &search, int type, const PictureSearchPlan &plan)
{
    search.start(type, plan);
    // qWaitFor spins the event loop until the search ends, and fails the test if its default
    // timeout passes first.
    ASSERT_TRUE(QTest::qWaitFor([&search] { return !search.running(); }));
}

// Type indexes as the search uses them; allTypes() stands for all of them at once.
constexpr int kBmp = 0, kJpg = 1, kGif = 5;

TEST(PictureSearch, FolderModeListsEachTypeSortedAndAOneTypeSearchKeepsTheOtherLists)
{
    PictureTree tree({"a.BMP", "b.bmp", "c.gif", "sub/d.bmp", "e.jpg"});
    PictureSearch search({});
    // Folder mode with drive index 3 and no drives: the index is ignored, and sub/d.bmp is missed
    // because folder mode does not go into subfolders.
    runSearch(search, PictureSearch::allTypes(), pictureSearchPlan(true, tree.dir.path(), 3, {}, {}));

    // Extensions match in any case, and the list is sorted, a.BMP before b.bmp.
    EXPECT_EQ(tree.relative(search.results(kBmp)), QStringList({"a.BMP", "b.bmp"}));
    EXPECT_EQ(tree.relative(search.results(kGif)), QStringList({"c.gif"}));
    EXPECT_EQ(pictureCounterText(kBmp, search.count(kBmp)), QStringLiteral("2  -  .bmp   Files found"));
    // 4 = two bmp, one gif and one jpg.
    EXPECT_EQ(search.totalListed(), 4);

    QFile::remove(tree.dir.filePath("e.jpg"));
    // A one-type search refills only its own list but resets every counter; the total drops to 3
    // because the jpg list is now empty.
    runSearch(search, kJpg, pictureSearchPlan(true, tree.dir.path(), 0, {}, {}));
    EXPECT_TRUE(search.results(kJpg).isEmpty());
    EXPECT_EQ(search.results(kBmp).size(), 2) << "the other lists keep their results";
    EXPECT_EQ(search.count(kBmp), 0) << "every counter starts again";
    EXPECT_EQ(search.totalListed(), 3);
}

TEST(PictureSearch, DrivesModeWalksFoldersFirstInNameOrderAndSkipsDotsLinksAndLoops)
{
    // Traps in the tree: a dot folder, a link looping to a, a link back to the root, and a link to
    // a file.
    PictureTree tree({"B/x.gif", "a/z.gif", "a/y.gif/", "a/Inner/w.gif", ".hidden/h.gif", ".h.gif", "loop -> a",
                      "a/back -> ", "a/l.gif -> a/z.gif"});
    QStringList folders;
    // The first callback receives each folder as it is entered.
    PictureSearch search({[&folders](const QString &folder) { folders << folder; }, {}});
    runSearch(search, kGif, walkAll(tree.root()));

    // Folders are entered depth first in name order ignoring case, so a/ and its subfolders come
    // before B/, and links to folders are not entered; among the results, the folder a/y.gif is
    // listed by its name, while the link l.gif is not.
    EXPECT_EQ(tree.relative(folders), QStringList({"", "a/", "a/Inner/", "a/y.gif/", "B/"}));
    // Within a folder the list is sorted; over the walk it is sorted as a whole.
    // A dot file is listed; a dot folder is not entered.
    EXPECT_EQ(tree.relative(search.results(kGif)),
              QStringList({".h.gif", "a/Inner/w.gif", "a/y.gif", "a/z.gif", "B/x.gif"}));
}

TEST(PictureSearch, StopEndsTheWalkAtItsNextStepAndKeepsWhatWasFound)
{
    PictureTree tree({"a/1.bmp", "b/2.bmp", "c/3.bmp"});
    PictureSearch *running = nullptr;
    bool stopped = false;
    // Stops the search when b/ is entered, and only once because of std::exchange, so the second
    // run goes through to the end.
    PictureSearch search({[&](const QString &folder) {
                              if (folder.endsWith(QLatin1String("/b/")) && !std::exchange(stopped, true))
                                  running->stop();
                          },
                          {}});
    // Set after construction, because the callback needs the very object it was given to.
    running = &search;
    runSearch(search, kBmp, walkAll(tree.root()));
    // Only a/1.bmp, found before b/ was entered.
    EXPECT_EQ(tree.relative(search.results(kBmp)), QStringList({"a/1.bmp"}));

    runSearch(search, kBmp, walkAll(tree.root()));
    EXPECT_EQ(search.results(kBmp).size(), 3) << "a stop ends only the search it reached";
    search.start(kBmp, {{tree.root()}, true});
    // finishNow ends the run at once, without going back to the event loop.
    search.finishNow();
    EXPECT_FALSE(search.running()) << "a closing window ends the run at once";
}

TEST(PictureSearch, PlansTheRootsByModeDriveAndSkips)
{
    const QList<Drive> drives{
        {"/", DriveType::Fixed}, {"/media/cd/", DriveType::CdRom}, {"/mnt/net", DriveType::Remote}};
    DriveSkips none{};
    DriveSkips fixedAndCd{};
    // Entries 1 and 3 are set; in the cases below, this leaves only the remote drive.
    fixedAndCd[1] = fixedAndCd[3] = true;
    const DriveSkips all{true, true, true, true, true};
    // Drive index 0 means every drive and n the nth drive of the list; a chosen drive ignores the
    // skips, and every root gets a trailing slash.
    const struct {
        const char *name;
        bool folderMode;
        int driveIndex;
        DriveSkips skips;
        QStringList roots;
        bool intoSubFolders;
    } cases[] = {
        {"folder mode, whatever the drive", true, 2, none, {"/home/u/"}, false},
        {"one drive", false, 2, all, {"/media/cd/"}, true},
        {"all drives", false, 0, none, {"/", "/media/cd/", "/mnt/net/"}, true},
        {"all drives, two types skipped", false, 0, fixedAndCd, {"/mnt/net/"}, true},
        {"all drives, every type skipped", false, 0, all, {}, true},
    };
    for (const auto &c : cases) {
        // The folder argument is used only in folder mode, where subfolders are off.
        const PictureSearchPlan plan = pictureSearchPlan(c.folderMode, "/home/u", c.driveIndex, drives, c.skips);
        EXPECT_EQ(plan.roots, c.roots) << c.name;
        EXPECT_EQ(plan.intoSubFolders, c.intoSubFolders) << c.name;
    }
}

TEST(PictureSearch, FolderIndicatorsTestTheFolderItselfAndWaitForNoSearch)
{
    PictureTree tree({"a.jpg", "b.GIF", "sub/c.bmp", "d.wmf/"});
    PictureSearch search({});
    using Lit = std::array<bool, kPictureTypeCount>;
    // folderTypes looks only at the names in the folder itself: a.jpg, b.GIF and the folder d.wmf
    // light their types, while sub/c.bmp does not.
    EXPECT_EQ(search.folderTypes(tree.root(), PictureSearch::allTypes()), Lit({false, true, false, true, false, true}));
    // Given one type, only that type can be lit.
    EXPECT_EQ(search.folderTypes(tree.root(), kGif), Lit({false, false, false, false, false, true}));

    // Starts out holding a value, so the test can see that the call made during the search
    // returned nothing.
    std::optional<Lit> duringSearch = Lit{};
    PictureSearch *running = nullptr;
    PictureSearch busy(
        {[&](const QString &) { duringSearch = running->folderTypes(tree.root(), PictureSearch::allTypes()); }, {}});
    running = &busy;
    runSearch(busy, kBmp, walkAll(tree.root()));
    EXPECT_FALSE(duringSearch.has_value());
}

TEST(PictureSearch, CounterBarAndTexts)
{
    // Both measured values fit count x 4275 / 32767: 100 gives 13.0467 and 32767 gives 4275.
    EXPECT_DOUBLE_EQ(counterBarLength(100), 13.04666280099);
    EXPECT_NEAR(counterBarLength(32767), 4275, 0.5);
    EXPECT_DOUBLE_EQ(counterBarLength(40000), 4350) << "the bar stops at its full width";
    EXPECT_EQ(stripCountText(57, " - bmp's"), QStringLiteral("57 - bmp's"));
    // The first flag shows every file as *.*; without it the type's own extension is shown.
    EXPECT_EQ(searchingFolderText(true, 0, "/p/"), QStringLiteral(" Searching for: { *.* } in  /p/"));
    EXPECT_EQ(searchingFolderText(false, kGif, "/p/"), QStringLiteral(" Searching for: { *.gif } in  /p/"));
    // The first flag changes only the padding, 55 spaces against 16 and one more space before
    // "Sec's"; the third flag replaces the whole caption with a short one.
    EXPECT_EQ(searchEndCaption(false, 2.5, false),
              QStringLiteral("Picture Search") + QString(55, ' ') + "2.50   Sec's");
    EXPECT_EQ(searchEndCaption(true, 2.5, false), QStringLiteral("Picture Search") + QString(16, ' ') + "2.50  Sec's");
    EXPECT_EQ(searchEndCaption(true, 2.5, true), QStringLiteral("P.S. Done"));
    // pictureTypeAtStrip maps a position on the analysis strip to a type, and gives -1 at the
    // strip's left edge.
    EXPECT_EQ(pictureTypeAtStrip(-27965), kGif);
    EXPECT_EQ(pictureTypeAtStrip(kAnalysisStripLeft), -1);
}

} // namespace
} // namespace orv::test
