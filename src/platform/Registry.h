#pragma once

#include "platform/DeferredWrite.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

namespace orv {

// The key tree that stands in for the system registry: the program registers
// its file types and sound events in it exactly as it did on Windows. A key
// path is written with "\" between its parts and starts with its hive, for
// example "HKEY_CLASSES_ROOT\.QLN" or "HKEY_USERS\.Default\AppEvents";
// names compare without regard to letter case. The tree is kept in one file
// beside the settings, always replaced whole and atomically. The registration
// writes its keys in runs (over a hundred at a first start), so a change only
// marks the tree: the file is written once control returns to the event loop,
// at flush(), or when the tree ends, whichever comes first.
class Registry {
  public:
    enum ValueType { String = 1, DWord = 4 }; // REG_SZ, REG_DWORD
    // The result codes of setValue, numbered as the system's registry numbers them.
    enum Result : long { Success = 0, BadKey = 1010, CantWrite = 1013 };

    struct Value {
        QString name; // empty = the key's default value
        ValueType type = String;
        QVariant data;
    };

    // Loads the file when it exists; a missing file is an empty tree. A file
    // that is there but cannot be read gives an empty tree too, and is never
    // written while this tree lasts (see readFailure).
    explicit Registry(QString filePath);
    // Writes what is still unwritten.
    ~Registry();
    Registry(const Registry &) = delete;
    Registry &operator=(const Registry &) = delete;

    // $ORVANTA_REGISTRY when set, else registry.ini beside the settings file.
    static QString defaultFilePath();

    QString filePath() const;
    // Why the file could not be read when the tree was made; empty when it
    // was read or was not there. Such a file is left as it is: every flush
    // with changes fails.
    QString readFailure() const;

    bool keyExists(const QString &keyPath) const;
    // Creates the key and every missing key above it; true when it exists afterwards.
    bool createKey(const QString &keyPath);
    // Writes a value, creating the key when missing. Returns 0 on success or an
    // error code (non-zero) when the last write of the tree failed.
    long setValue(const QString &keyPath, const QString &valueName, const QVariant &data, ValueType type = String);
    std::optional<Value> value(const QString &keyPath, const QString &valueName = {}) const;
    QList<Value> values(const QString &keyPath) const;
    QStringList subKeys(const QString &keyPath) const; // names only, in creation order
    bool deleteKey(const QString &keyPath);            // with everything below it

    // Writes the changes not yet written, now; a tree without changes writes
    // nothing. False when the write failed (the changes stay unwritten, for
    // the next flush to try again).
    [[nodiscard]] bool flush();
    // The same for a caller that leaves a failure to the store write failure
    // report alone (platform/DeferredWrite): the tree's end, the program's exit.
    void writePending();
    // How many times the tree has written its file, failed writes included.
    qsizetype fileWrites() const;

    // Counts the change notifications the registration sends after it wrote
    // file types; the desktop export listens to it.
    void notifyAssociationsChanged();
    int associationChangeCount() const;

  private:
    struct Key;
    Key *find(const QString &keyPath) const;
    Key *ensure(const QStringList &parts, bool *created = nullptr);
    void load();
    [[nodiscard]] bool write(FileWriteFailure &why);

    QString filePath_;
    QString readFailure_;
    std::shared_ptr<Key> root_;
    int associationChanges_ = 0;
    DeferredWrite fileWrite_{filePath_, [this](FileWriteFailure &why) { return write(why); }};
};

} // namespace orv
