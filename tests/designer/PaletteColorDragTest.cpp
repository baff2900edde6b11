/*
 * Checks that a palette colour dragged from a colour cell or from the mixer survives the trip
 * through QMimeData, and that payloads of the wrong shape or under the wrong type decode to no
 * colour.
 */
#include "designer/PaletteColorDrag.h"
#include "designer/ui/PictureDrag.h"

#include <gtest/gtest.h>

#include <QMimeData>

namespace orv::test {
namespace {

TEST(PaletteColorDragTest, EachSourceCarriesItsColourUnderItsOwnType)
{
    const PaletteColorDrag cell{QStringLiteral("lbl2"), 379, BgrColor(0x0A0B0C)};
    const PaletteColorDrag mixer{QStringLiteral("lblCp"), -1, BgrColor(0xFFFFFF)};
    // The cell carries a real index while the mixer uses -1, so both index forms are
    // round-tripped.
    for (const PaletteColorDrag &drag : {cell, mixer}) {
        SCOPED_TRACE(drag.name.toStdString());
        std::unique_ptr<QMimeData> data(paletteColorDragData(drag));
        const std::optional<PaletteColorDrag> back = droppedPaletteColor(*data);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->name, drag.name);
        EXPECT_EQ(back->index, drag.index);
        EXPECT_EQ(back->color, drag.color);
        // The pictures see a label of that name, which they refuse.
        const std::optional<PictureDropSource> onPicture = droppedPictureSource(*data);
        ASSERT_TRUE(onPicture);
        EXPECT_EQ(onPicture->kind, PictureDropSource::Kind::Label);
        EXPECT_EQ(onPicture->name, drag.name);
    }
}

TEST(PaletteColorDragTest, DamagedDataIsNoPaletteColour)
{
    // Each case puts one payload under one MIME type: a lone number, a non-numeric or negative
    // first field, a non-numeric second field, an empty payload, and a plain text type.
    const struct {
        const char *type;
        QByteArray payload;
    } cases[] = {
        {"application/x-orvanta-drag-lbl2", "12"},     {"application/x-orvanta-drag-lbl2", "x,255"},
        {"application/x-orvanta-drag-lbl2", "-3,255"}, {"application/x-orvanta-drag-lbl2", "3,blue"},
        {"application/x-orvanta-drag-lblCp", ""},      {"text/plain", "255"},
    };
    for (const auto &tc : cases) {
        QMimeData data;
        data.setData(QString::fromLatin1(tc.type), tc.payload);
        EXPECT_FALSE(droppedPaletteColor(data)) << tc.type << " " << tc.payload.constData();
    }
}

} // namespace
} // namespace orv::test
