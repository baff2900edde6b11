/*
 * Reads and writes the twelve "Pboard" settings through the platform settings and turns them into
 * the outline and marker looks. Each value read is checked against its row of the table and
 * replaced by that row's default when it is out of range or not a number. readPboardLook relies on
 * the table's order, since it takes each value by its index.
 */
#include "designer/PboardLook.h"

#include "platform/Platform.h"
#include "platform/Settings.h"

#include <QString>

namespace orv {
namespace {

// Each row is key, default, low, high; the row's position is the index readPboardLook uses.
const std::array<PboardSetting, kPboardSettingCount> kPboardSettingTable{{
    {"Zpbr1", 13, 1, 16},
    {"Zpbr2", 13, 1, 16},
    {"Zpbr3", 10, 0, 15},
    {"Zpbr4", 12, 0, 15},
    {"Zpbr5", 0, 0, 15},
    {"Zpbr6", 13, 1, 16},
    {"Zpbr7", 6, 0, 6},
    {"Zpbr8", 3, 0, 6},
    {"Zpbr9", 3, 0, 6},
    {"Zpbr10", 0, 0, 1},
    {"Zpbr11", 3, 0, 15},
    {"Zpbr12", 0, 0, 1},
}};

const QString kPboardSection = QStringLiteral("Pboard");

int pboardValue(const PboardSetting &setting)
{
    bool ok = false;
    // A missing key gives the empty default text, which fails toInt, so the key's default is used.
    const QString text = platform::settings().get(kPboardSection, QLatin1String(setting.key), QString());
    const int value = text.trimmed().toInt(&ok);
    // For example, "20" stored under Zpbr3 (range 0..15) reads as 10, while " 7 " is trimmed and
    // reads as 7.
    return ok && value >= setting.low && value <= setting.high ? value : setting.fallback;
}

} // namespace

const std::array<PboardSetting, kPboardSettingCount> &pboardSettings()
{
    return kPboardSettingTable;
}

std::array<int, kPboardSettingCount> readPboardValues()
{
    std::array<int, kPboardSettingCount> values{};
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = pboardValue(kPboardSettingTable[i]);
    return values;
}

void writePboardValues(const std::array<int, kPboardSettingCount> &values)
{
    for (size_t i = 0; i < values.size(); ++i)
        platform::settings().save(kPboardSection, QLatin1String(kPboardSettingTable[i].key),
                                  QString::number(values[i]));
}

PboardLook readPboardLook()
{
    const std::array<int, kPboardSettingCount> v = readPboardValues();
    // The colour indexes come from v[2], v[3], v[4] and v[10], each already limited to 0..15 by
    // the table.
    const auto colour = [](int index) { return *qbColor(index); };
    PboardLook look;
    look.first.drawMode = v[0];
    look.second.drawMode = v[1];
    look.first.borderColor = colour(v[2]);
    look.second.borderColor = colour(v[3]);
    look.marker.borderColor = colour(v[4]);
    look.marker.drawMode = v[5];
    // Both styles are kept before they are assigned, so the exchange below uses the stored values.
    // With the defaults (Zpbr7 6, Zpbr8 3, Zpbr12 0), first ends with 6 and second with 3.
    const int secondStyle = v[6];
    const int firstStyle = v[7];
    look.second.borderStyle = secondStyle;
    look.first.borderStyle = firstStyle;
    look.marker.borderStyle = v[8];
    look.markerOpaque = v[9] == 1;
    look.markerBackColor = colour(v[10]);
    if (v[11] == 0) {
        look.first.borderStyle = secondStyle;
        look.second.borderStyle = firstStyle;
    }
    return look;
}

} // namespace orv
