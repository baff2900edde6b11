#include "platform/HiddenTemporaryName.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <string>

namespace orv {
namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr size_t kTemporaryHexDigits = 8;
// The dot before the stem, the one before the digits, the digits and ".tmp".
constexpr size_t kLongestStem = NAME_MAX - 2 - kTemporaryHexDigits - kTemporarySuffix.size();

// A cut name ends in a digest of the whole name, after a dot: two names that
// differ only past the cut get stems of their own, so that a writer of one
// never takes the other's leftovers for its own.
constexpr size_t kDigestHexDigits = 8;
constexpr size_t kLongestCutName = kLongestStem - 1 - kDigestHexDigits;

// The part of a file's name its temporaries begin with. A name that fits is
// kept whole, in the form earlier runs left on the disk. A cut never splits
// a UTF-8 character: a byte that continues one goes with the one it continues.
std::string temporaryStem(std::string_view targetName)
{
    if (targetName.size() <= kLongestStem)
        return std::string(targetName);
    size_t cut = kLongestCutName;
    while (cut > 0 && (static_cast<unsigned char>(targetName[cut]) & 0xC0) == 0x80)
        --cut;
    const QByteArray digest = QCryptographicHash::hash(QByteArrayView(targetName.data(), qsizetype(targetName.size())),
                                                       QCryptographicHash::Sha256)
                                  .toHex()
                                  .left(kDigestHexDigits);
    return std::string(targetName.substr(0, cut)) + '.' + digest.toStdString();
}

} // namespace

QByteArray hiddenNameBeside(const QByteArray &target)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray name = target.mid(slash + 1);
    const std::string stem = temporaryStem(std::string_view(name.constData(), size_t(name.size())));
    const QByteArray digits =
        QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(kTemporaryHexDigits, '0');
    return target.left(slash) + "/." + QByteArray::fromStdString(stem) + '.' + digits +
           QByteArray(kTemporarySuffix.data(), qsizetype(kTemporarySuffix.size()));
}

bool isHiddenTemporaryNameOf(std::string_view name, std::string_view targetName)
{
    const std::string stem = temporaryStem(targetName);
    const size_t tail = 1 + kTemporaryHexDigits + kTemporarySuffix.size();
    if (name.size() != 1 + stem.size() + tail || name.front() != '.' || name.substr(1, stem.size()) != stem ||
        name[1 + stem.size()] != '.' || !name.ends_with(kTemporarySuffix))
        return false;
    const std::string_view hex = name.substr(2 + stem.size(), kTemporaryHexDigits);
    return std::all_of(hex.begin(), hex.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool makeHiddenName(const QByteArray &target, QByteArray &name, const std::function<bool(const QByteArray &)> &make)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray candidate = hiddenNameBeside(target);
        if (make(candidate)) {
            name = candidate;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

} // namespace orv
