/*
 * Writes the fuzz bytes to a scratch registry file, reads it, and makes one change so that flush
 * has to write the tree. Two outcomes are accepted. If the read failed, nothing may be written and
 * the file's bytes must be unchanged. Otherwise the written file, read again, must give the same
 * tree under each of the four hives. requireSameTree compares the two trees from one path and then
 * recurses into every sub key.
 */
#include "FuzzSupport.h"
#include "platform/Registry.h"

// The registry file: a tree read from it is written and read back the same;
// a file that could not be read is never written over.
namespace {

// Sub keys and values are compared as ordered lists, so a round trip that only reorders them also
// fails.
void requireSameTree(const orv::Registry &a, const orv::Registry &b, const QString &path)
{
    const QStringList keys = a.subKeys(path);
    orv::fuzz::require(keys == b.subKeys(path), "sub keys changed in a round trip");
    const QList<orv::Registry::Value> values = a.values(path), others = b.values(path);
    orv::fuzz::require(values.size() == others.size(), "values lost in a round trip");
    // Values are paired by position once the counts match, and name, type and data must all agree.
    for (qsizetype i = 0; i < values.size(); ++i)
        orv::fuzz::require(values[i].name == others[i].name && values[i].type == others[i].type &&
                               values[i].data == others[i].data,
                           "value changed in a round trip");
    // Child paths are built by joining with a backslash, the same separator used in the hive
    // paths.
    for (const QString &key : keys)
        requireSameTree(a, b, path + QLatin1Char('\\') + key);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orv;
    const QString file = fuzz::scratchFile(QStringLiteral("registry.ini"));
    const QByteArray input = fuzz::bytes(data, size);
    fuzz::writeScratch(file, input);
    Registry read(file);
    // Any change writes the whole tree.
    read.setValue(QStringLiteral("HKEY_CURRENT_USER\\FuzzRoundTrip"), {}, QStringLiteral("1"));
    const bool written = read.flush();
    // A non-empty readFailure marks the input as unreadable. Its flush must have refused, and the
    // scratch file must still hold the exact fuzz bytes.
    if (!read.readFailure().isEmpty()) {
        fuzz::require(!written, "unreadable registry written");
        fuzz::require(fuzz::readScratch(file) == input, "unreadable registry changed");
        return 0;
    }
    fuzz::require(written, "registry not written");
    // A second Registry is read from the file that flush wrote, so the comparison checks the
    // written form and not the in-memory tree.
    const Registry reread(file);
    for (const char *hive : {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_USERS"})
        requireSameTree(read, reread, QLatin1String(hive));
    return 0;
}
