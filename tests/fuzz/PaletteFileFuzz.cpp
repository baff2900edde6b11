#include "FuzzSupport.h"
#include "icons/PaletteFile.h"

// A palette file: whatever it holds reads as a palette; a palette that can be
// written reads back the same, and writing over the file never shortens it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orv;
    const QByteArray file = fuzz::bytes(data, size);
    const Palette palette = decodePalette(file);
    const std::optional<QByteArray> written = encodePalette(palette, file);
    if (!written)
        return 0;
    fuzz::require(written->size() >= file.size(), "a palette written over a file shortened it");
    const Palette again = decodePalette(*written);
    fuzz::require(again.name == palette.name && again.cells == palette.cells, "palette changed in a round trip");
    return 0;
}
