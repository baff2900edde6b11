#pragma once

#include "common/CommonSettingsKeys.h"

#include <QString>
#include <array>

// The default names that the save dialogs of the other windows offer, as the
// options window edits them.
namespace orv {

struct SavingNameRow {
    const char *label;
    commonkeys::Key key;
    int maxLength;
};

inline constexpr int kSavingNameCount = 7;
inline constexpr int kTemplateSavingName = 6;

const std::array<SavingNameRow, kSavingNameCount> &savingNameRows();

QString invalidSavingNameTitle();
QString invalidSavingNameMessage();

// The name a box takes back after it refused a text: the saved one, or the
// row's default when the saved one would be refused too (so the check never
// refuses its own answer).
QString savingNameFallback(int row);

// The reserved template name and its warning, given while the setting
// RestrictedOVTempl is empty.
QString reservedTemplateName();
bool warnsOfReservedTemplateName(const QString &templateName);
QString reservedTemplateTitle();
QString reservedTemplateMessage();

} // namespace orv
