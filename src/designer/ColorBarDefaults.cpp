/*
 * Builds the bar's 27 default colours: white everywhere, then the first 17 entries overwritten
 * from a fixed list.
 */
#include "designer/ColorBarDefaults.h"

namespace orv {

std::array<BgrColor, 27> defaultColorBar()
{
    std::array<BgrColor, 27> bar;
    bar.fill(BgrColor(0xFFFFFF));
    // Entry 0 is the drawing colour, so entries 1..16 take the standard colours.
    const quint32 standard[] = {0x000000, 0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0xFFFFFF, 0x00FFFF};
    for (int i = 0; i < int(std::size(standard)); ++i)
        bar[i] = BgrColor(standard[i]);
    return bar;
}

} // namespace orv
