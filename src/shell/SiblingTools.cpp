/*
 * Keeps one installed closer in a function-local static and calls it for each sibling window
 * title, in the list's order.
 */
#include "shell/SiblingTools.h"

namespace orv {
namespace {
SiblingCloser &closer()
{
    static SiblingCloser instance;
    return instance;
}
} // namespace

QStringList siblingToolTitles()
{
    const QString importer = QStringLiteral("Import Orvanta Projects");
    return {QStringLiteral("Capture Tool for Orvanta"), importer,
            importer + QStringLiteral("  -  Pattern type \"QLN\""), importer + QStringLiteral("  -  Pattern type \"OVT\""),
            QStringLiteral("Quirelist")};
}

void CloseSiblingTools()
{
    // With no closer installed, nothing is asked to close.
    if (!closer())
        return;
    for (const QString &title : siblingToolTitles())
        closer()(title);
}

// The new closer replaces the previous one; an empty function turns closing off.
void setSiblingCloser(SiblingCloser c) { closer() = std::move(c); }

} // namespace orv
