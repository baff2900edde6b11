/*
 * Moves a DesignRecord to and from one section of a profile file through a table with one rule per
 * key after crums0. Each rule holds the key's default text, how the record member is written as
 * text, and how a text is converted back into the member. writeDesignKeys writes crums0 and then
 * every rule in key order. readDesignKeys reads each key with its default and records a conversion
 * error as a failure instead of stopping. The table must keep the order of kDesignKeys from index
 * 1, because rule i-1 belongs to key i.
 */
#include "projects/DesignRecord.h"

#include "platform/ProfileFile.h"
#include "platform/VbRuntime.h"

namespace orv {
namespace {

QString designBoolText(bool value)
{
    // Booleans are written as "True" and "False", the same texts the table's defaults use.
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// A check box takes 0 or 1; anything else is no value it can show.
int checkValue(double number)
{
    // Any number that CInt turns into neither 0 nor 1, such as 2 or -1, throws
    // InvalidPropertyValue; readDesignKeys records it as that key's failure.
    const int value = vb::CInt(number);
    if (value != 0 && value != 1)
        throw vb::VbError(vb::InvalidPropertyValue);
    return value;
}

qint16 designInt(const QString &text)
{
    // The text goes through CDbl and then CInt into a qint16; a VbError thrown by either is caught
    // per key in readDesignKeys.
    return vb::CInt(vb::CDbl(text));
}

// How one key is written from the record and read back into it.
struct DesignKeyRule {
    // The text read when the key is missing; it is converted by take exactly like a stored text.
    const char *defaultValue;
    QString (*text)(const DesignRecord &);
    void (*take)(DesignRecord &, const QString &);
};

// Each macro expands to the text and take members of one rule, so every table entry names its
// member only once.
#define DESIGN_BOOL(member)                                                                                            \
    [](const DesignRecord &r) { return designBoolText(r.member); },                                                    \
        [](DesignRecord &r, const QString &t) { r.member = vb::CBool(t); }
#define DESIGN_GRADIENT(member)                                                                                        \
    [](const DesignRecord &r) { return QString::number(r.gradient.member); },                                          \
        [](DesignRecord &r, const QString &t) { r.gradient.member = designInt(t); }
// Picture paths are kept as text with no conversion, so these three keys never fail.
#define DESIGN_PATH(picture)                                                                                           \
    [](const DesignRecord &r) { return r.picturePaths[picture]; },                                                     \
        [](DesignRecord &r, const QString &t) { r.picturePaths[picture] = t; }

// By key, from crums1 on (crums0 is the kind's warning text).
const DesignKeyRule kDesignKeyRules[28] = {
    {" ", [](const DesignRecord &r) { return QLatin1Char('"') + r.title + QLatin1Char('"'); },
     [](DesignRecord &r, const QString &t) { r.title = t; }},
    {"Arial", [](const DesignRecord &r) { return r.fontName; },
     [](DesignRecord &r, const QString &t) { r.fontName = t; }},
    {"True", DESIGN_BOOL(alignment[1])},
    {"False", DESIGN_BOOL(alignment[2])},
    {"False", DESIGN_BOOL(alignment[3])},
    {"True", DESIGN_BOOL(transparent)},
    {"False", DESIGN_BOOL(opaque)},
    {"False", DESIGN_BOOL(sizes[0])},
    {"False", DESIGN_BOOL(sizes[1])},
    {"False", DESIGN_BOOL(sizes[2])},
    {"False", DESIGN_BOOL(sizes[3])},
    {"False", DESIGN_BOOL(sizes[4])},
    {"True", DESIGN_BOOL(sizes[5])},
    {"0", [](const DesignRecord &r) { return QString::number(r.bold); },
     [](DesignRecord &r, const QString &t) { r.bold = checkValue(vb::CDbl(t)); }},
    // Italic was always read by its leading number.
    {"0", [](const DesignRecord &r) { return QString::number(r.italic); },
     [](DesignRecord &r, const QString &t) { r.italic = checkValue(vb::Val(t)); }},
    {"16777215", [](const DesignRecord &r) { return QString::number(r.stripColor); },
     [](DesignRecord &r, const QString &t) { r.stripColor = vb::CLng(vb::CDbl(t)); }},
    {"0", [](const DesignRecord &r) { return QString::number(r.textColor); },
     [](DesignRecord &r, const QString &t) { r.textColor = vb::CLng(vb::CDbl(t)); }},
    {"False", [](const DesignRecord &r) { return designBoolText(r.gradient.EndLabelGradient); },
     [](DesignRecord &r, const QString &t) { r.gradient.EndLabelGradient = vb::CBool(t); }},
    {"7", DESIGN_GRADIENT(GradientPattern)},
    {"255", DESIGN_GRADIENT(GradientRed)},
    {"255", DESIGN_GRADIENT(GradientGreen)},
    {"255", DESIGN_GRADIENT(GradientBlue)},
    {"0", DESIGN_GRADIENT(GradientMode)},
    {"0", DESIGN_GRADIENT(GradientHDirection)},
    {"0", DESIGN_GRADIENT(GradientVDirection)},
    {"", DESIGN_PATH(TopPicture)},
    {"", DESIGN_PATH(BottomPicture)},
    {"", DESIGN_PATH(EndLabelPicture)},
};

#undef DESIGN_BOOL
#undef DESIGN_GRADIENT
#undef DESIGN_PATH

} // namespace

void writeDesignKeys(ProfileFile &file, DesignKind kind, const DesignRecord &record,
                     std::optional<DesignKind> warningKind)
{
    const QString section = QLatin1String(designFileKind(kind).section);
    // crums0 gets the warning text of warningKind when one is given, else the file's own kind; it
    // has no rule, and readDesignKeys never reads it.
    file.write(section, QLatin1String(kDesignKeys[0]),
               QLatin1String(designFileKind(warningKind.value_or(kind)).warning));
    // Starting at 1 pairs rule i-1 with key i: 28 rules cover crums1 through crums20, the last 28
    // of the 29 keys.
    for (size_t i = 1; i < kDesignKeys.size(); ++i)
        file.write(section, QLatin1String(kDesignKeys[i]), kDesignKeyRules[i - 1].text(record));
}

const DesignKeyFailure *DesignKeys::failureOf(const char *key) const
{
    // A linear search; the first failure whose key equals the given key is returned.
    const auto found = std::find_if(failures.begin(), failures.end(),
                                    [key](const DesignKeyFailure &f) { return f.key == QLatin1String(key); });
    // The pointer points into failures, so it stays valid only while that list is left unchanged.
    return found == failures.end() ? nullptr : &*found;
}

DesignKeys readDesignKeys(const ProfileFile &file, DesignKind kind)
{
    const QString section = QLatin1String(designFileKind(kind).section);
    DesignKeys keys;
    // The record starts at the designer's defaults, so a key that fails keeps its member's default
    // and the keys after it are still read.
    for (size_t i = 1; i < kDesignKeys.size(); ++i) {
        const DesignKeyRule &rule = kDesignKeyRules[i - 1];
        const QString key = QLatin1String(kDesignKeys[i]);
        try {
            rule.take(keys.record, file.read(section, key, QLatin1String(rule.defaultValue)));
        } catch (const vb::VbError &error) {
            // The failure keeps the key and the runtime's error number, in key order.
            keys.failures.append({key, error.number()});
        }
    }
    return keys;
}

} // namespace orv
