/*
 * Checks printCharacterMaps, which prints the character map of each given font family through the
 * platform printer and reports progress to a host. It takes the families, an orientation flag, a
 * tube flag for printing one document per family, and the host, whose fake records page captions,
 * percentages and the progress strip. Jobs are read from the recording back end, or from PDF files
 * in the last test. In the printed texts, codes are recognised by their four trailing blanks and
 * pages by their header.
 */
#include "fonts/CharacterMapPrint.h"
#include "FontPrintHosts.h"
#include "platform/Canvas.h"
#include "platform/PdfPrintBackEnd.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "support/PlatformFixture.h"
#include "support/PrintedTexts.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

QList<PrintedText> textsOf(const PrintJob &job)
{
    QList<PrintedText> texts;
    for (const PrintedPage &page : job.pages)
        texts += printedTexts(page);
    return texts;
}

QString headerOf(const PrintedPage &page)
{
    // Returns the first text call that starts with the header wording, or an empty string.
    for (const PrintedCall &c : page.calls)
        if (c.call.op == QLatin1String("text") && c.call.args[1].toString().startsWith(QLatin1String("Charecter Map")))
            return c.call.args[1].toString();
    return {};
}

class CharacterMapPrintTest : public PlatformFixture {
  protected:
    const QList<PrintJob> &jobs() { return printBackEnd().jobs; }
    FakeMapHost host;
};

TEST_F(CharacterMapPrintTest, OneFamilyPrintsEveryCodeOnceInOrderUnderAHeaderThatStandsLowerOnPageOne)
{
    // A 5-inch square sheet, so that the map runs over several pages.
    PrinterDevice square = RecordingPrintBackEnd::standardDevice();
    // With no standard paper size chosen, the device uses the given 7200 × 7200 twips.
    square.paperSize = kPaperSizeNone;
    square.paper = QSizeF(7200, 7200);
    auto owned = std::make_unique<RecordingPrintBackEnd>(square);
    // A reference is kept before ownership of the back end moves to the printer.
    const RecordingPrintBackEnd &backEnd = *owned;
    platform::printer().setBackEnd(std::move(owned));
    printCharacterMaps({QStringLiteral("Liberation Serif")}, 0, false, host);
    ASSERT_EQ(backEnd.jobs.size(), 1);
    const PrintJob &job = backEnd.jobs[0];
    EXPECT_EQ(job.orientation, kPortrait);
    ASSERT_GT(job.pages.size(), 1);
    QList<int> codes;
    QList<double> headerYs;
    for (const PrintedText &t : textsOf(job)) {
        // The header ends in the family name, and code texts are the code followed by four blanks.
        if (t.text.startsWith(QLatin1String("Charecter Map For Font Name  -  Liberation Serif")))
            headerYs << t.at.y();
        else if (t.text.endsWith(QLatin1String("    ")))
            codes << t.text.trimmed().toInt();
    }
    // Codes 33 to 255, 223 in all, each once and in order.
    QList<int> expected;
    for (int code = 33; code <= 255; ++code)
        expected << code;
    EXPECT_EQ(codes, expected);
    ASSERT_EQ(headerYs.size(), job.pages.size());
    // The first page's header stands 20 lower, as mapHeaderY gives for page 1.
    EXPECT_EQ(headerYs[0] - headerYs[1], 20);
    // The host gets one caption a page, starting at page 1.
    EXPECT_EQ(host.pages.first(), QStringLiteral("Page - 1 of Font - Liberation Serif"));
    EXPECT_EQ(host.pages.size(), job.pages.size());
    const QStringList percents = host.percents();
    // Progress is reported as whole percentages that end at 100.
    EXPECT_EQ(percents.mid(0, 3), (QStringList{"2", "6", "13"}));
    EXPECT_EQ(percents.last(), QStringLiteral("100"));
    // The printer's font is put back after printing.
    EXPECT_EQ(platform::printer().canvas().font().family(), QFont().family()) << "the noted font is put back";
}

TEST_F(CharacterMapPrintTest, LandscapeOnlyForOrientationOne)
{
    for (const int flag : {0, 1, 2}) {
        // Each run starts from an empty job list, so jobs()[0] is this flag's job.
        printBackEnd().jobs.clear();
        printCharacterMaps({QStringLiteral("Liberation Sans")}, flag, false, host);
        ASSERT_EQ(jobs().size(), 1);
        EXPECT_EQ(jobs()[0].orientation, flag == 1 ? kLandscape : kPortrait) << flag;
    }
}

TEST_F(CharacterMapPrintTest, TubePrintsOneDocumentAFamilyAndCancelKillsTheDocumentUnderWay)
{
    const QStringList tube{QStringLiteral("Liberation Mono"), QStringLiteral("Liberation Sans"),
                           QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Sans")};
    int documents = 0;
    // Setting the shared MapPrintCancel to -1 on the fifth onEvents call cancels while the third
    // family is printing.
    host.onEvents = [&] {
        if (++documents == 5) // the third family's end
            MapPrintCancel = -1;
    };
    printCharacterMaps(tube, 0, true, host);
    // Only the first two families finish as jobs; the third family's document is dropped and no
    // page is left on the printer, although the strip had already shown map 3.
    ASSERT_EQ(jobs().size(), 2);
    EXPECT_TRUE(headerOf(jobs()[0].pages[0]).endsWith(QLatin1String("Liberation Mono")));
    EXPECT_TRUE(headerOf(jobs()[1].pages[0]).endsWith(QLatin1String("Liberation Sans")));
    EXPECT_TRUE(platform::printer().pages().isEmpty());
    EXPECT_TRUE(std::any_of(host.strip->calls().begin(), host.strip->calls().end(), [](const RecordedCall &c) {
        return c.op == QLatin1String("text") && c.args[1].toString().contains(QLatin1String("Printing Map  3 "));
    }));
}

TEST_F(CharacterMapPrintTest, AbortInTheErrorBoxEndsTheJobWithoutFurtherFamilies)
{
    // The back end fails with error 482, and the scripted error box answers Abort.
    printBackEnd().renderError = 482;
    dialogs().queue(Answer::button(vbAbort));
    printCharacterMaps({QStringLiteral("Liberation Mono"), QStringLiteral("Liberation Sans")}, 0, true, host);
    ASSERT_EQ(dialogs().prompts().size(), 1);
    EXPECT_TRUE(dialogs().last().text.startsWith(QLatin1String("Error 482: ")));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Orvanta Error"));
    // Abort ends everything: no job, no pending page, and the second family never prints.
    EXPECT_TRUE(jobs().isEmpty());
    EXPECT_TRUE(platform::printer().pages().isEmpty());
}

TEST_F(CharacterMapPrintTest, TubeOfThreeWritesThreePdfsAndLandscapePagesAreWide)
{
    const QString folder = tempPath(QStringLiteral("maps"));
    // Each finished document becomes a PDF file in the folder.
    platform::printer().setBackEnd(std::make_unique<PdfPrintBackEnd>(folder));
    printCharacterMaps(
        {QStringLiteral("Liberation Mono"), QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif")}, 1,
        true, host);
    // Tube mode with three families gives three files; the first one is checked with the external
    // pdfinfo tool.
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 3);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QDir(folder).filePath(files[0])});
    ASSERT_TRUE(info.waitForFinished(30000)) << "pdfinfo (poppler-utils) is needed";
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)"))
                          .match(QString::fromUtf8(info.readAllStandardOutput()));
    ASSERT_TRUE(size.hasMatch());
    // Orientation flag 1 gives landscape, so the page's width exceeds its height.
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble());
}

} // namespace
} // namespace orv::test
