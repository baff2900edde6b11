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

} // namespace
} // namespace orv
