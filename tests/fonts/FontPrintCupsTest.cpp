#include "FontPrintHosts.h"
#include "fonts/CharacterMapPrint.h"
#include "fonts/FontCataloguePrint.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/ui/SystemPrintBackEnd.h"
#include "support/PdfPages.h"
#include "support/PlatformFixture.h"
#include "support/PrivateCupsQueue.h"

#include <functional>

namespace orv::test {
namespace {

// The font tools printed on a real CUPS queue (cups-pdf) through the system
// printer, as a user with a printer prints.
class FontPrintCupsTest : public PlatformFixture {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(queue.failure().isEmpty()) << queue.failure().toStdString();
        printer().setBackEnd(std::make_unique<SystemPrintBackEnd>());
        ASSERT_EQ(printer().deviceName(), PrivateCupsQueue::name());
    }
    static Printer &printer() { return platform::printer(); }
    void queueTool(const QString &tool)
    {
        const QString failed = queue.run(tool, {PrivateCupsQueue::name()});
        ASSERT_TRUE(failed.isEmpty()) << tool.toStdString() << ": " << failed.toStdString();
    }
    // The pages of each document, as a failure names them.
    static std::string pagesOf(const QList<QStringList> &documents)
    {
        QStringList counts;
        for (const QStringList &pages : documents)
            counts << QString::number(pages.size());
        return "documents of " + counts.join(QStringLiteral(", ")).toStdString() + " pages";
    }
    // The page texts of each document that came out of the queue after the
    // first `since`.
    QList<QStringList> documentsAfter(qsizetype since)
    {
        QList<QStringList> documents;
        for (const QString &file : queue.printedFiles().mid(since))
            documents << pdfPageTexts(file);
        return documents;
    }
    // A catalogue of these families, taken in turn, that fills three pages
    // of the queue's sheet.
    Catalogue catalogueOf(const QStringList &families)
    {
        Catalogue catalogue;
        catalogue.deviceName = PrivateCupsQueue::name();
        while (catalogueLayout(printer(), int(catalogue.fonts.size())).pages < 3)
            catalogue.fonts << families[catalogue.fonts.size() % families.size()];
        return catalogue;
    }
    void printCatalogue(const QStringList &families)
    {
        const Catalogue catalogue = catalogueOf(families);
        PrintFontPages(printer(), catalogue, catalogueLayout(printer(), int(catalogue.fonts.size())), catalogueHost);
    }
    void printFlipBook(const QStringList &families, const std::function<void()> &beforeBacks)
    {
        const Catalogue catalogue = catalogueOf(families);
        PrintFlipBook(printer(), catalogue, catalogueLayout(printer(), int(catalogue.fonts.size())), catalogueHost,
                      beforeBacks);
    }

    PrivateCupsQueue queue;
    UncancelledHost catalogueHost;
    FakeMapHost mapHost;
};

// The queue turns the print away, the user lets every failed step go
// (Ignore), and the queue takes jobs again: the next print comes out as it
// does where nothing was turned away, with none of the pages let go and
// nothing drawn over its own.
TEST_F(FontPrintCupsTest, APrintTheQueueTurnedAwayLeavesNothingForTheNextPrint)
{
    const QStringList turnedAway{QStringLiteral("URW Bookman"), QStringLiteral("URW Gothic"), QStringLiteral("C059")};
    const QStringList next{QStringLiteral("P052"), QStringLiteral("Nimbus Mono PS"), QStringLiteral("Z003")};
    const Answer ignore = Answer::button(vbIgnore);
    const struct {
        const char *name;
        std::function<void(const QStringList &families)> print;
        QList<Answer> answers; // before every further error box is let go
        int documentsLeft;     // of the print let go, printed once the queue took jobs again
    } cases[] = {
        {"a three-page catalogue", [this](const QStringList &f) { printCatalogue(f); }, {}, 0},
        // The fronts are let go at page 3 and at their end; the re-order box is answered OK.
        {"a flip book turned away throughout",
         [this](const QStringList &f) { printFlipBook(f, {}); },
         {ignore, ignore, Answer::enter()},
         0},
        {"a flip book whose queue takes jobs again before the backs",
         [this](const QStringList &f) { printFlipBook(f, [this] { queueTool(QStringLiteral("cupsaccept")); }); },
         {ignore, ignore, Answer::enter()},
         1},
        {"a tube of three character maps",
         [this](const QStringList &f) { printCharacterMaps(f, 0, true, mapHost); },
         {},
         0},
    };
    for (const auto &c : cases) {
        // Both prints as they come out of a queue that takes them.
        dialogs().clear();
        dialogs().setDefault(Answer::enter()); // the flip book's re-order box
        qsizetype printed = queue.printedFiles().size();
        c.print(turnedAway);
        const QList<QStringList> turnedAwayWhole = documentsAfter(printed);
        printed += turnedAwayWhole.size();
        c.print(next);
        const QList<QStringList> nextWhole = documentsAfter(printed);
        printed += nextWhole.size();
        for (const Prompt &p : dialogs().promptsOf(Prompt::MsgBox))
            EXPECT_FALSE(p.text.startsWith(QLatin1String("Error"))) << c.name << ": " << p.text.toStdString();

        queueTool(QStringLiteral("cupsreject"));
        dialogs().clear();
        for (const Answer &answer : c.answers)
            dialogs().queue(answer);
        dialogs().setDefault(ignore);
        c.print(turnedAway);
        int refusals = 0;
        for (const Prompt &p : dialogs().promptsOf(Prompt::MsgBox))
            refusals += p.text.startsWith(QLatin1String("Error 482: "));
        EXPECT_GT(refusals, 0) << c.name;
        queueTool(QStringLiteral("cupsaccept"));
        const QList<QStringList> left = documentsAfter(printed);
        printed += left.size();
        const QList<QStringList> leftWhole = turnedAwayWhole.mid(turnedAwayWhole.size() - c.documentsLeft);
        EXPECT_TRUE(left == leftWhole) << c.name << ", of the print let go: " << pagesOf(left) << ", differ from "
                                       << pagesOf(leftWhole);

        dialogs().clear();
        dialogs().setDefault(Answer::enter());
        c.print(next);
        dialogs().setDefault(std::nullopt);
        const QList<QStringList> nextAfter = documentsAfter(printed);
        EXPECT_TRUE(nextAfter == nextWhole)
            << c.name << ", the next print: " << pagesOf(nextAfter) << ", differ from " << pagesOf(nextWhole);
    }
}

} // namespace
} // namespace orv::test
