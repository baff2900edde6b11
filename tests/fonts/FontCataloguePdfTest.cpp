/*
 * Prints the font catalogue through the PDF back end and reads the files back, checking the pages
 * that really come out. The fixture points the platform printer at a temporary PDF folder.
 * catalogueOf sizes a catalogue to a wanted page count, using the same layout the print uses.
 * pdfs() lists the written files sorted by name, and the flip-book test takes the first file as
 * the fronts and the second as the backs.
 */
#include "FontPrintHosts.h"
#include "fonts/FontCataloguePrint.h"
#include "platform/PdfPrintBackEnd.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "support/PdfPages.h"
#include "support/PlatformFixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

class FontCataloguePdfTest : public PlatformFixture {
  protected:
    FontCataloguePdfTest()
    {
        auto backEnd = std::make_unique<PdfPrintBackEnd>(tempPath(QStringLiteral("pdf")));
        platform::printer().setBackEnd(std::move(backEnd));
    }
    // The fewest fonts that fill `pages` pages on the PDF printer.
    void catalogueOf(int pages)
    {
        // Counts up from no fonts until the layout reaches the wanted number of pages, so one font
        // fewer would give fewer pages. Every added font has the same name, since only the number
        // of lines matters here.
        int count = 0;
        while (catalogueLayout(platform::printer(), count).pages < pages)
            ++count;
        for (int i = 0; i < count; ++i)
            catalogue.fonts << QStringLiteral("Liberation Sans");
        catalogue.deviceName = QStringLiteral("PDF");
        layout = catalogueLayout(platform::printer(), count);
    }
    QStringList pdfs() const
    {
        QStringList files;
        for (const QFileInfo &f : QDir(tempPath(QStringLiteral("pdf"))).entryInfoList(QDir::Files, QDir::Name))
            files << f.filePath();
        return files;
    }
    Catalogue catalogue;
    CatalogueLayout layout;
    UncancelledHost host;
};

TEST_F(FontCataloguePdfTest, AOneSidedPrintWritesExactlyTheCountedPages)
{
    catalogueOf(3);
    PrintFontPages(platform::printer(), catalogue, layout, host);
    ASSERT_EQ(pdfs().size(), 1);
    const QStringList pages = pdfPageTexts(pdfs()[0]);
    ASSERT_EQ(pages.size(), 3);
    // The title with the font count appears on the first page, and every page carries its own
    // number.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("%1 Available Printer Fonts For").arg(catalogue.fonts.size())));
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(pages[k].contains(QStringLiteral("Page %1").arg(k + 1))) << k;
}

TEST_F(FontCataloguePdfTest, AFlipBookWritesTheFrontsThenTheBacksWithABlankLastBack)
{
    const struct {
        int pages;
        QList<QStringList> documents; // page numbers shown, "" for a blank page
    } cases[] = {
        {1, {{"Page 1"}, {""}}},
        {3, {{"Page 1", "Page 3"}, {"Page 2", ""}}},
    };
    for (const auto &c : cases) {
        // The folder is emptied and the catalogue reset before each case, so neither the files nor
        // the fonts of the previous case are counted again.
        QDir(tempPath(QStringLiteral("pdf"))).removeRecursively();
        catalogue = {};
        catalogueOf(c.pages);
        // The queued Enter answers the reorder prompt that the flip book shows.
        dialogs().queue(Answer::enter());
        PrintFlipBook(platform::printer(), catalogue, layout, host);
        const QStringList files = pdfs();
        ASSERT_EQ(files.size(), 2) << c.pages;
        for (int d = 0; d < 2; ++d) {
            const QStringList pages = pdfPageTexts(files[d]);
            ASSERT_EQ(pages.size(), c.documents[d].size()) << c.pages << " document " << d;
            for (int k = 0; k < pages.size(); ++k) {
                // An empty entry means a blank back, whose page must carry no text once whitespace
                // is trimmed.
                if (c.documents[d][k].isEmpty())
                    EXPECT_TRUE(pages[k].trimmed().isEmpty()) << c.pages << " document " << d;
                else
                    EXPECT_TRUE(pages[k].contains(c.documents[d][k])) << c.pages << " document " << d;
            }
        }
    }
}

} // namespace
} // namespace orv::test
