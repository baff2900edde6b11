/*
 * Keeps a tree of registry keys and values in memory and stores it in an INI-style file. The
 * constructor makes the four hives under a nameless root, then load merges the file's sections
 * into the tree. find walks an existing path and ensure walks it while adding missing keys, both
 * after splitPath has checked the hive and the depth. Each change calls fileWrite_.changed(),
 * write serialises the whole tree depth first, and the destructor hands pending changes to
 * fileWrite_. Every Key looks names up through two NameIndex objects that must stay in step with
 * its lists.
 */
#include "platform/Registry.h"

#include "platform/NameIndex.h"
#include "platform/Settings.h"

#include <QFileInfo>

#include <vector>

namespace orv {

// values and children keep their order of creation, which is also the order written to the file.
// valueIndex and childIndex map names to positions in them, so every change to either list must
// update its index too.
struct Registry::Key {
    QString name;
    QList<Value> values;
    std::vector<std::unique_ptr<Key>> children;
    NameIndex valueIndex;
    NameIndex childIndex;

    Key *child(const QString &childName) const
    {
        const qsizetype at = childIndex.find(childName);
        return at < 0 ? nullptr : children[at].get();
    }
    Key *addChild(const QString &childName)
    {
        // The index is given children.size() before the push, which is the slot the new child then
        // takes.
        childIndex.add(childName, qsizetype(children.size()));
        children.push_back(std::make_unique<Key>());
        children.back()->name = childName;
        return children.back().get();
    }
    Value *value(const QString &valueName)
    {
        const qsizetype at = valueIndex.find(valueName);
        // The pointer points into values and holds only until values next grows.
        return at < 0 ? nullptr : &values[at];
    }
    void setValue(const Value &v)
    {
        // The name is offered at the next free slot. A negative answer is taken to mean the name
        // was new, so the append fills that slot; otherwise the value there is replaced.
        const qsizetype at = valueIndex.findOrAdd(v.name, values.size());
        if (at < 0)
            values.append(v);
        else
            values[at] = v;
    }
};

namespace {
struct Hive {
    QLatin1String name;
    QLatin1String shortName;
};
constexpr Hive hives[] = {
    {QLatin1String("HKEY_CLASSES_ROOT"), QLatin1String("HKCR")},
    {QLatin1String("HKEY_CURRENT_USER"), QLatin1String("HKCU")},
    {QLatin1String("HKEY_LOCAL_MACHINE"), QLatin1String("HKLM")},
    {QLatin1String("HKEY_USERS"), QLatin1String("HKU")},
};

// The program's keys are a few levels deep. A deeper path is refused, which
// keeps the tree's destruction and writing (both recursive) bounded.
constexpr qsizetype kMaxKeyDepth = 64;

// The parts of a key path with its hive spelled out; empty when the path does
// not start with a known hive or is deeper than the limit. Doubled or outer
// "\" are tolerated.
QStringList splitPath(const QString &keyPath)
{
    // Example: "\HKCU\\Software\" splits into "HKCU" and "Software", and the hive becomes
    // HKEY_CURRENT_USER.
    QStringList parts = keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    // The limit counts the hive, so a path of more than 64 parts, hive included, is refused.
    if (parts.isEmpty() || parts.size() > kMaxKeyDepth)
        return {};
    for (const Hive &h : hives) {
        if (parts.front().compare(h.name, Qt::CaseInsensitive) == 0 ||
            parts.front().compare(h.shortName, Qt::CaseInsensitive) == 0) {
            // The hive is stored under its long name so both spellings reach the same child of the
            // root; the parts below keep the caller's spelling.
            parts.front() = h.name;
            return parts;
        }
    }
    return {};
}

QString dataText(const Registry::Value &v)
{
    // Example: 255 gives "dword:000000ff". Every non-DWord value is written as a quoted string.
    if (v.type == Registry::DWord)
        return QStringLiteral("dword:%1").arg(v.data.toUInt(), 8, 16, QLatin1Char('0'));
    return ini::quoted(v.data.toString());
}

std::optional<Registry::Value> parseValueLine(QStringView line)
{
    Registry::Value v;
    // Starting at 1 steps past '@', the default value, whose name stays empty.
    qsizetype pos = 1;
    if (line.front() == QLatin1Char('"')) {
        pos = 0;
        const auto name = ini::readQuoted(line, pos);
        if (!name)
            return std::nullopt;
        v.name = *name;
    } else if (line.front() != QLatin1Char('@')) {
        return std::nullopt;
    }
    const QStringView rest = line.mid(pos).trimmed();
    if (!rest.startsWith(QLatin1Char('=')))
        return std::nullopt;
    const QStringView data = rest.mid(1).trimmed();
    // Example: "dword:0000001a" reads as 26; hex that fails to parse drops the whole line.
    if (data.startsWith(QLatin1String("dword:"))) {
        bool ok = false;
        v.type = Registry::DWord;
        v.data = data.mid(6).toUInt(&ok, 16);
        return ok ? std::optional(v) : std::nullopt;
    }
    qsizetype dataPos = 0;
    // Data that is neither "dword:" nor quoted drops the line, as does a quote readQuoted refuses.
    const auto text = data.startsWith(QLatin1Char('"')) ? ini::readQuoted(data, dataPos) : std::nullopt;
    if (!text)
        return std::nullopt;
    v.data = *text;
    return v;
}
} // namespace

Registry::Registry(QString filePath) : filePath_(std::move(filePath)), root_(std::make_shared<Key>())
{
    // The hives exist even when the file is missing or empty, so keys can be made under any of
    // them.
    for (const Hive &h : hives)
        ensure({h.name});
    load();
}

Registry::~Registry()
{
    writePending();
}

QString Registry::defaultFilePath()
{
    const QString path = qEnvironmentVariable("ORVANTA_REGISTRY");
    if (!path.isEmpty())
        return path;
    return QFileInfo(Settings::defaultFilePath()).absolutePath() + QStringLiteral("/registry.ini");
}

QString Registry::filePath() const
{
    return filePath_;
}

QString Registry::readFailure() const
{
    return readFailure_;
}

bool Registry::keyExists(const QString &keyPath) const
{
    return find(keyPath) != nullptr;
}

bool Registry::createKey(const QString &keyPath)
{
    const QStringList parts = splitPath(keyPath);
    if (parts.isEmpty())
        return false;
    bool created = false;
    // created reports whether any key on the path is new; an existing path marks nothing changed
    // and still answers true.
    ensure(parts, &created);
    if (created)
        fileWrite_.changed();
    return true;
}

long Registry::setValue(const QString &keyPath, const QString &valueName, const QVariant &data, ValueType type)
{
    // As the system did, a type that the program does not write is ignored.
    if (type != String && type != DWord)
        return Success;
    const QStringList parts = splitPath(keyPath);
    if (parts.isEmpty())
        return BadKey;
    Key *key = ensure(parts);
    // A DWORD keeps the low 32 bits of what it is given, as a signed long passed to it would.
    const QVariant stored = type == DWord ? QVariant(quint32(data.toLongLong())) : QVariant(data.toString());
    // An existing value keeps its place in the list and takes the new type and data; a new name
    // goes at the end.
    if (Value *v = key->value(valueName)) {
        v->type = type;
        v->data = stored;
    } else {
        key->setValue(Value{valueName, type, stored});
    }
    fileWrite_.changed();
    // CantWrite reflects what fileWrite_ reports of its last write once it is told of the change.
    return fileWrite_.lastWriteSucceeded() ? Success : CantWrite;
}

std::optional<Registry::Value> Registry::value(const QString &keyPath, const QString &valueName) const
{
    Key *key = find(keyPath);
    if (!key)
        return std::nullopt;
    const Value *v = key->value(valueName);
    return v ? std::optional(*v) : std::nullopt;
}

QList<Registry::Value> Registry::values(const QString &keyPath) const
{
    const Key *key = find(keyPath);
    return key ? key->values : QList<Value>{};
}

QStringList Registry::subKeys(const QString &keyPath) const
{
    QStringList names;
    if (const Key *key = find(keyPath))
        for (const auto &c : key->children)
            names.append(c->name);
    return names;
}

bool Registry::deleteKey(const QString &keyPath)
{
    QStringList parts = splitPath(keyPath);
    // Both a hive alone and a path splitPath refuses give fewer than two parts.
    if (parts.size() < 2)
        return false; // a hive cannot be deleted
    const QString last = parts.takeLast();
    Key *parent = find(parts.join(QLatin1Char('\\')));
    Key *target = parent ? parent->child(last) : nullptr;
    if (!target)
        return false;
    // Removing the unique_ptr destroys the key with all its values and sub-keys.
    std::erase_if(parent->children, [&](const auto &c) { return c.get() == target; });
    // The erase shifts the positions of later children, so childIndex is rebuilt from the
    // remaining names.
    parent->childIndex.rebuild(parent->children, [](const auto &c) { return c->name; });
    fileWrite_.changed();
    return true;
}

bool Registry::flush()
{
    return fileWrite_.flush();
}

void Registry::writePending()
{
    fileWrite_.writePending();
}

qsizetype Registry::fileWrites() const
{
    return fileWrite_.fileWrites();
}

void Registry::notifyAssociationsChanged()
{
    ++associationChanges_;
}

int Registry::associationChangeCount() const
{
    return associationChanges_;
}

Registry::Key *Registry::find(const QString &keyPath) const
{
    const QStringList parts = splitPath(keyPath);
    if (parts.isEmpty())
        return nullptr;
    // The root itself has no name; the hive is the first child looked up.
    Key *key = root_.get();
    for (const QString &part : parts) {
        key = key->child(part);
        if (!key)
            return nullptr;
    }
    return key;
}

Registry::Key *Registry::ensure(const QStringList &parts, bool *created)
{
    Key *key = root_.get();
    for (const QString &part : parts) {
        Key *next = key->child(part);
        if (!next) {
            next = key->addChild(part);
            if (created)
                *created = true;
        }
        key = next;
    }
    return key;
}

void Registry::load()
{
    const ini::FileText read = ini::readFile(filePath_);
    if (read.state == ReadState::Unreadable) {
        readFailure_ = read.failure;
        // With the file unreadable its failure is kept for readFailure and fileWrite_ is told
        // never to write, so the tree, which then lacks the file's contents, does not replace it.
        fileWrite_.neverWrite();
    }
    Key *current = nullptr;
    read.forEachLine([&](QStringView line) {
        line = line.trimmed();
        // Blank lines and lines starting with ';' after trimming are skipped.
        if (line.isEmpty() || line.front() == QLatin1Char(';'))
            return;
        if (line.front() == QLatin1Char('[')) {
            qsizetype pos = 1;
            const auto path = ini::readName(line, pos, u"]");
            const QStringList parts = path ? splitPath(*path) : QStringList{};
            // A header with an unknown hive or a path that is too deep leaves current null, so its
            // values are skipped until the next valid header.
            current = parts.isEmpty() ? nullptr : ensure(parts);
            return;
        }
        const auto v = current ? parseValueLine(line) : std::nullopt;
        // A value line before any valid header is dropped, and a name given twice keeps the later
        // line's value.
        if (v)
            current->setValue(*v);
    });
}

bool Registry::write(FileWriteFailure &why)
{
    QString text;
    // Every key gets its own header, also one without values, so that empty
    // keys (which the registration tests for) survive a restart.
    const auto writeKey = [&text](const auto &self, const Key &key, const QString &path) -> void {
        // Every key writes its header first, then its values, with "@" standing for the unnamed
        // default value.
        text += QLatin1Char('[') + ini::name(path) + QLatin1String("]\n");
        for (const Value &v : key.values) {
            text += v.name.isEmpty() ? QStringLiteral("@") : ini::quoted(v.name);
            text += QLatin1Char('=') + dataText(v) + QLatin1Char('\n');
        }
        for (const auto &c : key.children)
            self(self, *c, path + QLatin1Char('\\') + c->name);
    };
    // The four hives are written in the order the constructor made them, each even when empty.
    for (const auto &hive : root_->children)
        writeKey(writeKey, *hive, hive->name);
    return ini::writeFile(filePath_, text, why);
}

} // namespace orv
