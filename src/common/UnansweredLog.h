#pragma once

#include <QString>

namespace orv {

// Where a prompt that nobody answered (platform/NobodyAnswers) goes: the
// error log, under "NotAsked", as what it would have said.
void LogUnanswered(const QString &what);

} // namespace orv
