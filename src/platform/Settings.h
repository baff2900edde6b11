#pragma once

#include "platform/DeferredWrite.h"
#include "platform/InputFile.h"
#include "platform/NameIndex.h"
#include "platform/TextLines.h"

#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <optional>

namespace orv {

// The per-user settings store of the program: sections of keys with text
// values, names compared without regard to letter case, keys kept in the order
// they were first written. Every read passes the caller's default. The store is
// one INI file, always replaced whole and atomically, so a crash never leaves
// half a file. The program writes keys in runs (dozens at exit), so a change
// only marks the store: the file is written once control returns to the event
// loop, at flush(), or when the store ends, whichever comes first.
class Settings {
  public:
    using Entry = QPair<QString, QString>;

    // Loads the file when it exists; a missing file is an empty store. A
    // file that is there but cannot be read gives an empty store too, and
    // is never written while this store lasts (see readFailure).
    explicit Settings(QString filePath);
    // Writes what is still unwritten.
    ~Settings();
    Settings(const Settings &) = delete;
    Settings &operator=(const Settings &) = delete;

    // $ORVANTA_SETTINGS when set, else $XDG_CONFIG_HOME/Orvanta/settings.ini.
    static QString defaultFilePath();

    QString filePath() const;
    // Why the file could not be read when the store was made; empty when it
    // was read or was not there. Such a file is left as it is: every flush
    // with changes fails.
    QString readFailure() const;

    QString get(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    int getInt(const QString &section, const QString &key, int defaultValue) const; // non-numbers give the default
    void save(const QString &section, const QString &key, const QString &value);
    void remove(const QString &section, const QString &key);
    void removeSection(const QString &section);
    QList<Entry> all(const QString &section) const; // in insertion order; empty when none
    QStringList sections() const;
    bool contains(const QString &section, const QString &key) const;

    // Writes the changes not yet written, now; a store without changes
    // writes nothing. Returns lastWriteSucceeded(); after a failure the
    // changes stay unwritten, for the next flush to try again.
    [[nodiscard]] bool flush();
    // The same for a caller that leaves a failure to the store write failure
    // report alone (platform/DeferredWrite): the store's end, the program's exit.
    void writePending();
    // False when the last write failed (read-only folder, full disk); the
    // values in memory stay as set.
    bool lastWriteSucceeded() const;
    // How many times the store has written its file, failed writes included.
    qsizetype fileWrites() const;

  private:
    struct Section {
        QString name;
        QList<Entry> entries;
        NameIndex keys;
        // The parts of the file's text under this section's headers whose
        // keys are not read yet: a start reads a few sections of a file that
        // may hold thousands, so each is read when first asked for.
        QList<QByteArrayView> unread;

        const Entry *find(const QString &key) const;
        bool set(const QString &key, const QString &value); // false when it held exactly this value
        void readKeys();
    };
    // Reads the keys of the section at, and drops it when it has none (a
    // section without keys reads exactly like a missing one). False when
    // it was dropped.
    bool readSection(qsizetype at) const;
    void readAllSections() const;
    Section *findSection(const QString &name);
    const Section *findSection(const QString &name) const;
    Section &ensureSection(const QString &name);
    void reindexSections() const;
    void load();
    [[nodiscard]] bool write(FileWriteFailure &why);

    QString filePath_;
    QString readFailure_;
    // The file as read; the sections not yet read point into it.
    QByteArray fileText_;
    // Reading a section's keys on first use changes no value, so const
    // reads may do it.
    mutable QList<Section> sections_;
    mutable NameIndex sectionIndex_;
    DeferredWrite fileWrite_{filePath_, [this](FileWriteFailure &why) { return write(why); }};
};

// The quoting that the program's own INI files (settings, registry) share: a
// text in double quotes with C-style escapes, so that blanks at either end,
// quotes, "=", ";" and line breaks survive a round trip.
namespace ini {
QString quoted(const QString &text);
// Quotes a section or key name only when it could not be read back bare.
QString name(const QString &text);
// Reads a quoted text whose opening quote is at pos; pos ends after the
// closing quote. Empty when the quote is not closed.
std::optional<QString> readQuoted(QStringView line, qsizetype &pos);
// Reads a name: a quoted text, or bare text up to one of the stop characters
// (trimmed). pos ends at the stop character or the end of the line.
std::optional<QString> readName(QStringView line, qsizetype &pos, QStringView stops);

// Calls take with each line of text, decoded a line at a time: a file of
// many keys is never held as a whole in UTF-16 beside its keys.
template <typename Take> void forEachLine(QByteArrayView text, Take take)
{
    forEachTextLine(text, [&](QByteArrayView bytes) {
        const QString line = QString::fromUtf8(bytes);
        take(QStringView(line));
    });
}

// A settings or registry file as read, through InputFile: UTF-8 text. A
// file that is no regular file, is too large for settings, cannot be read or
// holds bytes that no text holds (a binary file) is Unreadable, with the
// reason in failure, and gives no text.
struct FileText {
    ReadState state = ReadState::Missing;
    QByteArray text;
    QString failure;

    template <typename Take> void forEachLine(Take take) const { ini::forEachLine(text, take); }
};
FileText readFile(const QString &path);
// Replaces the file whole or not at all, creating its folder when missing;
// why receives the reason of a failure.
[[nodiscard]] bool writeFile(const QString &path, const QString &text, FileWriteFailure &why);
} // namespace ini

} // namespace orv
