#include "common/HelpPages.h"

#include "support/TestData.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace orv {
namespace {

QByteArray resourcePage(const QString &page)
{
    QFile file(QStringLiteral(":/help/") + page.section(QLatin1Char('#'), 0, 0));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Numbers in the help's range that are no context ids, each with its reason.
bool isNoHelpContext(const QString &line)
{
    static const QRegularExpression kNotHelp(
        QStringLiteral("kSyncLimitMs"                       // a sound's playing time
                       "|kParked|HiddenLeft"                // the runtime's way of hiding a control off the window
                       "|LoadResString|id <=|id == |id = 2" // string-table numbers of the NT prompt
                       ));
    return kNotHelp.match(line).hasMatch();
}

// Every context id in the source, with a place that uses it.
QMap<long, QString> contextIdsInTheSource()
{
    QMap<long, QString> ids;
    static const QRegularExpression kContext(QStringLiteral("\\b200[0-4][0-9]\\b"));
    QDirIterator it(test::testDataPath(QStringLiteral("../../src")), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        int lineNumber = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            ++lineNumber;
            if (isNoHelpContext(line))
                continue;
            for (auto match = kContext.globalMatch(line); match.hasNext();)
                ids.insert(match.next().captured().toLong(),
                           it.fileName() + QLatin1Char(':') + QString::number(lineNumber));
        }
    }
    return ids;
}

TEST(HelpPages, EveryContextIdTheProgramUsesHasItsPage)
{
    const QMap<long, QString> ids = contextIdsInTheSource();
    ASSERT_TRUE(ids.contains(20006)) << "the source tree was not found";
    for (auto id = ids.cbegin(); id != ids.cend(); ++id) {
        const QString page = helpPageOf(id.key());
        EXPECT_NE(page, QLatin1String(kHelpIndexPage))
            << id.key() << " (" << id.value().toStdString() << ") has no page";
        const QByteArray html = resourcePage(page);
        EXPECT_TRUE(html.contains("<h1")) << page.toStdString() << " is missing or empty";
        const QString anchor = page.section(QLatin1Char('#'), 1);
        if (!anchor.isEmpty())
            EXPECT_TRUE(html.contains("id=\"" + anchor.toLatin1() + '"')) << page.toStdString();
    }
}

// The index lists every page, every page leads back to the index, and every
// link between the pages reaches a page the program carries.
TEST(HelpPages, PagesLinkToEachOtherAndToTheIndex)
{
    const QByteArray index = resourcePage(QString::fromLatin1(kHelpIndexPage));
    static const QRegularExpression kLink(QStringLiteral("href=\"([^\"#:]+\\.html)(#[^\"]*)?\""));
    const QStringList files = helpFolderFiles();
    for (const QString &file : files) {
        if (!file.endsWith(QLatin1String(".html")))
            continue;
        const QByteArray html = resourcePage(file);
        ASSERT_FALSE(html.isEmpty()) << file.toStdString();
        if (file != QLatin1String(kHelpIndexPage)) {
            EXPECT_TRUE(index.contains("href=\"" + file.toLatin1())) << file.toStdString() << " is not in the index";
            EXPECT_TRUE(html.contains("href=\"index.html\"")) << file.toStdString() << " has no way back";
        }
        for (auto link = kLink.globalMatch(QString::fromUtf8(html)); link.hasNext();) {
            const auto match = link.next();
            EXPECT_TRUE(files.contains(match.captured(1)))
                << file.toStdString() << " links to " << match.captured(1).toStdString();
            const QString anchor = match.captured(2).mid(1);
            if (!anchor.isEmpty())
                EXPECT_TRUE(resourcePage(match.captured(1)).contains("id=\"" + anchor.toLatin1() + '"'))
                    << file.toStdString() << " links to " << match.captured(0).toStdString();
        }
    }
}

TEST(HelpPages, PopupIdsOpenTheirControlOnTheBrowsersPage)
{
    // The projects mode gives each control its id, the templates mode the id + 1.
    for (long id : {4060L, 4070L, 4080L, 4085L, 5000L}) {
        for (const auto &[modeId, pagePrefix] :
             {std::pair{id, "case-projects.html#"}, std::pair{id + 1, "templates.html#"}}) {
            const QString page = popupPageOf(modeId);
            EXPECT_TRUE(page.startsWith(QLatin1String(pagePrefix))) << modeId;
            EXPECT_TRUE(resourcePage(page).contains("id=\"" + page.section(QLatin1Char('#'), 1).toLatin1() + '"'))
                << modeId;
        }
    }
    EXPECT_EQ(popupPageOf(1), QLatin1String(kHelpIndexPage));
}

} // namespace
} // namespace orv
