#include "FuzzSupport.h"
#include "common/FileHelpers.h"
#include "paint/GradientFavourites.h"
#include "paint/GradientSettings.h"
#include "paint/GradientWindowState.h"

// The gradient window's favourites file: every record is applied to the
// window; what it set is written as a record and applies back the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orv;
    static GradientSettings settings;
    static GradientWindowMemory memory;
    static GradientWindowState state(settings, memory, QSize(263, 22));
    static const bool loaded = [] {
        settings.GradientDefined = true;
        state.load(BgrColor(0), GradientSampleStyle{});
        return true;
    }();
    Q_UNUSED(loaded);
    for (const QString &record : readTextList(fuzz::bytes(data, size))) {
        applyFavouriteRecord(state, record);
        const FavouriteValues values = favouriteValuesOf(state);
        fuzz::require(applyFavouriteRecord(state, favouriteRecord(QStringLiteral("Fuzz"), values)) == 0 &&
                          favouriteValuesOf(state) == values,
                      "favourite changed in a round trip");
    }
    return 0;
}
