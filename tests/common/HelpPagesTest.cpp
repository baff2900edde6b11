#include "common/HelpPages.h"

#include <QFile>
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

// Every topic has its own context id and its page, with the anchor on the
// page where it names one; the id finds the page.
TEST(HelpPages, EveryTopicHasItsOwnContextIdAndItsPage)
{
    QSet<long> ids;
    for (const HelpTopicEntry &topic : helpTopicTable()) {
        const QString page = QString::fromLatin1(topic.page);
        SCOPED_TRACE(page.toStdString());
        EXPECT_FALSE(ids.contains(topic.contextId)) << topic.contextId << " names two topics";
        ids.insert(topic.contextId);
        EXPECT_EQ(helpPageOf(topic.contextId), page);
        const QByteArray html = resourcePage(page);
        EXPECT_TRUE(html.contains("<h1")) << "missing or empty";
        const QString anchor = page.section(QLatin1Char('#'), 1);
        if (!anchor.isEmpty()) {
            EXPECT_TRUE(html.contains("id=\"" + anchor.toLatin1() + '"'));
        }
    }
    EXPECT_EQ(helpPageOf(1), QLatin1String(kHelpIndexPage));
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
            if (!anchor.isEmpty()) {
                EXPECT_TRUE(resourcePage(match.captured(1)).contains("id=\"" + anchor.toLatin1() + '"'))
                    << file.toStdString() << " links to " << match.captured(0).toStdString();
            }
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
