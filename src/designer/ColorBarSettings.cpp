/*
 * Reads and writes the 27 colour-bar entries, one key per index in the CCF section, on top of the
 * defaults from defaultColorBar.
 */
#include "designer/ColorBarSettings.h"

#include "designer/ColorBarDefaults.h"
#include "designer/DesignSettingsKeys.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace orv {

namespace {

QString section()
{
    return QLatin1String(designkeys::CCF);
}

} // namespace

ColorBarColors readColorBarSettings()
{
    Settings &settings = platform::settings();
    const QString firstKey = QStringLiteral("0");
    // The marker is stored before the loop, which then reads key 0 back like any other key.
    if (settings.get(section(), firstKey).isEmpty())
        settings.save(section(), firstKey, QStringLiteral("0"));
    ColorBarColors colors = defaultColorBar();
    for (int i = 0; i < int(colors.size()); ++i) {
        // Text that parseColor rejects keeps the default for that one index.
        if (const auto stored = parseColor(settings.get(section(), QString::number(i))))
            colors[size_t(i)] = *stored;
    }
    return colors;
}

void writeColorBarSettings(const ColorBarColors &colors)
{
    Settings &settings = platform::settings();
    // Writes keys "0" to "26"; key 0 now holds the drawing colour in place of the first-start
    // marker.
    for (int i = 0; i < int(colors.size()); ++i)
        settings.save(section(), QString::number(i), colorText(colors[size_t(i)]));
}

} // namespace orv
