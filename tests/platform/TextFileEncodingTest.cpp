#include "platform/TextFileEncoding.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The code page where it holds the whole text, UTF-8 otherwise, and the text
// comes back from either.
TEST(TextFileEncoding, CodePageWhereItHoldsEverythingElseUtf8)
{
    struct Case {
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {QStringLiteral("plain"), "plain"},
        {QStringLiteral(u"Café – Noël €™"), "Caf\xe9 \x96 No\xebl \x80\x99"},
        {QStringLiteral(u"Ωmega"), "\xce\xa9mega"},
        {QStringLiteral(u"Café Ω"), "Caf\xc3\xa9 \xce\xa9"}, // one character too many: the whole file in UTF-8
        {QStringLiteral(u"Ã©"), "\xc3\x83\xc2\xa9"},         // its code-page bytes would read as UTF-8 "é"
        {QString(), ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(encodeTextFile(c.text), c.bytes) << c.text.toStdString();
        EXPECT_EQ(decodeTextFile(c.bytes), c.text) << c.text.toStdString();
    }
}

// Each line is read in its own encoding: one stray code-page byte (a file
// edited by hand or by the older program) leaves the UTF-8 lines as they are.
// Only the file's own byte-order mark is dropped.
TEST(TextFileEncoding, EachLineIsReadInItsOwnEncoding)
{
    const QByteArray mark("\xef\xbb\xbf");
    struct Case {
        const char *what;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"UTF-8 beside a code-page line", "\"\xce\x91\xce\x92\xce\x93 \xe2\x82\xacuro\"\r\n\"Caf\xe9\"\r\n",
         QStringLiteral(u"\"ΑΒΓ €uro\"\r\n\"Café\"\r\n")},
        {"a code-page line that ends the file", "\xce\xa9\nNo\xebl", QStringLiteral(u"Ω\nNoël")},
        {"lines ended by CR alone", "\xce\xa9\r\xe9\r\xc3\xa9", QStringLiteral(u"Ω\ré\ré")},
        {"the file's byte-order mark", mark + "a\n" + mark + "b", QStringLiteral(u"a\n\uFEFFb")},
        {"a mark before a code-page line", mark + "Caf\xe9", QStringLiteral(u"Café")},
        {"two marks", mark + mark + "x", QStringLiteral(u"\uFEFFx")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(decodeTextFile(c.bytes), c.text) << c.what;
}

// Whatever the writer chose, the reader gives the text back: a code-page line
// whose bytes would pass for UTF-8 puts the whole file in UTF-8.
TEST(TextFileEncoding, EveryTextReadsBackAsWritten)
{
    const QString texts[] = {
        QStringLiteral(u"Café\r\nÃ©"),
        QStringLiteral(u"Ã©\r\nNoël"),
        QStringLiteral(u"\uFEFFa\r\n\uFEFFb"),
        QStringLiteral(u"Ω\r\nCafé"),
    };
    for (const QString &text : texts)
        EXPECT_EQ(decodeTextFile(encodeTextFile(text)), text) << text.toStdString();
    EXPECT_EQ(encodeTextFile(QStringLiteral(u"Café\r\nÃ©")), QByteArray("Caf\xc3\xa9\r\n\xc3\x83\xc2\xa9"));
}

} // namespace
} // namespace orv
