#include "common/CursorHandOver.h"

#include "platform/Settings.h"
#include "support/PlatformFixture.h"

#include <QCursor>
#include <QGuiApplication>
#include <QtEndian>

namespace orv {
namespace {

template <typename T> void put(QByteArray &bytes, T value)
{
    char raw[sizeof(T)];
    qToLittleEndian(value, raw);
    bytes.append(raw, sizeof(T));
}

// A 4 x 4 cursor file of one colour, 32 bits a pixel.
QByteArray cursorFile(QRgb colour)
{
    QByteArray image;
    for (quint32 v : {40u, 4u, 8u}) // header size, width, height of colour and mask rows
        put<quint32>(image, v);
    put<quint16>(image, 1);
    put<quint16>(image, 32);
    image.append(QByteArray(24, '\0'));
    for (int i = 0; i < 16; ++i)
        put<quint32>(image, colour);
    image.append(QByteArray(16, '\0')); // mask: every pixel shown

    QByteArray file;
    for (quint16 v : {0, 2, 1})
        put<quint16>(file, v);
    file.append("\x04\x04\0\0", 4);
    put<quint16>(file, 1); // hot spot
    put<quint16>(file, 1);
    put<quint32>(file, quint32(image.size()));
    put<quint32>(file, 22);
    return file + image;
}

class CursorHandOverTest : public test::PlatformFixture {
  protected:
    CursorHandOverTest()
    {
        settings().save("ANIM", "aniWw", "0");
        busy = writeFile(programPath("Anicon/FsHourglass.cur"), cursorFile(0xFF0000FF));
        first = writeFile(tempPath("first.cur"), cursorFile(0xFF00FF00));
        second = writeFile(tempPath("second.cur"), cursorFile(0xFFFF0000));
        writeFile(programPath("Anicon/Drop_pls.Cur"), cursorFile(0xFF808080));
    }
    ~CursorHandOverTest() override { RestoreCursor(); }

    // The colour of the cursor that stands, or 0 for the normal arrow.
    static QRgb shown()
    {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        return cursor ? cursor->pixmap().toImage().pixel(1, 1) : 0;
    }

    QString busy, first, second;
};

TEST_F(CursorHandOverTest, TheArrowComesBackOnceAfterAnyNumberOfCursors)
{
    SetBusyCursor();
    EXPECT_EQ(shown(), 0xFF0000FF);
    PreviewCursorFile(first);
    PreviewCursorFile(QString(second).replace('/', '\\'));
    EXPECT_EQ(shown(), 0xFFFF0000);

    EXPECT_NE(RestoreCursor(), 0);
    EXPECT_EQ(shown(), 0u);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(RestoreCursor(), 0);
}

TEST_F(CursorHandOverTest, SwitchedOffOrMissingCursorsChangeNothing)
{
    settings().save("ANIM", "aniWw", "2");
    SetBusyCursor();
    SetProgressCursor(); // kind 1: the animated file, which is missing
    settings().save("ANIM", "aniLp", "0");
    SetProgressCursor(); // kind 0: the static file, also missing
    PreviewCursorFile(tempPath("nothing.cur"));
    writeFile(tempPath("bad.cur"), "not a cursor");
    PreviewCursorFile(tempPath("bad.cur"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(RestoreCursor(), 0);

    // A switched-off cursor leaves one that stands in place, and the arrow still comes back.
    SetDropCursor();
    SetBusyCursor();
    EXPECT_EQ(shown(), 0xFF808080);
    EXPECT_NE(RestoreCursor(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(CursorHandOverTest, PathSettingsChooseTheFile)
{
    settings().save("ANIM", "aniWb", "0");
    settings().save("ANIM", "aniCWb", first);
    SetAppStartCursor();
    EXPECT_EQ(shown(), 0xFF00FF00);
}

TEST_F(CursorHandOverTest, KindIsReadAsANumberAndTextThatIsNoneShowsNoCursor)
{
    settings().save("ANIM", "aniAWw", first);  // the "animated" file of kind 1
    settings().save("ANIM", "aniCWw", second); // the static file of kind 0
    const struct {
        const char *kind;
        QRgb shown;
    } cases[] = {{"1", 0xFF00FF00},   {"1.0", 0xFF00FF00},
                 {" 1 ", 0xFF00FF00}, {"0.0", 0xFFFF0000},
                 {"0", 0xFFFF0000},   {"2", 0},
                 {"abc", 0},          {"", 0}};
    for (const auto &c : cases) {
        settings().save("ANIM", "aniWw", c.kind);
        SetBusyCursor();
        EXPECT_EQ(shown(), c.shown) << '"' << c.kind << '"';
        RestoreCursor();
    }
}

TEST_F(CursorHandOverTest, RestoreAlsoDropsAWaitPointerSetByAWindow)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    EXPECT_EQ(RestoreCursor(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace orv
