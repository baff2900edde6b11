#pragma once

#include "platform/Clipboard.h"
#include "platform/Drives.h"
#include "platform/Fonts.h"
#include "platform/Help.h"
#include "platform/Shell.h"
#include "platform/Sound.h"

#include <QHash>
#include <QList>

namespace orv::test {

struct SoundCall {
    enum Kind { File, Data };
    Kind kind = File;
    QString path;    // File
    QByteArray data; // Data
    unsigned flags = 0;
};

// Records what the program asked to play; plays nothing.
class RecordingSound : public SoundDevice {
  public:
    bool playFile(const QString &path, unsigned flags) override;
    bool playData(const QByteArray &wave, unsigned flags) override;
    int outputDeviceCount() const override
    {
        ++deviceAsks_;
        return deviceCount_;
    }
    void beep() override { ++beeps_; }
    int beeps() const { return beeps_; }

    void setResult(bool played) { result_ = played; }
    void setDeviceCount(int count) { deviceCount_ = count; }
    // How often the device count was asked for: asking starts the audio system.
    int deviceAsks() const { return deviceAsks_; }
    const QList<SoundCall> &calls() const { return calls_; }
    void clear() { calls_.clear(); }

  private:
    QList<SoundCall> calls_;
    bool result_ = true;
    int deviceCount_ = 1;
    mutable int deviceAsks_ = 0;
    int beeps_ = 0;
};

class RecordingHelp : public HelpViewer {
  public:
    void show(const HelpRequest &request) override { requests_.append(request); }
    const QList<HelpRequest> &requests() const { return requests_; }
    void clear() { requests_.clear(); }

  private:
    QList<HelpRequest> requests_;
};

struct ShellCall {
    enum Kind { Open, Start, Trash };
    Kind kind = Open;
    QString target; // document, program or path
    QStringList arguments;
};

// Records what the program handed to the desktop; opens, starts and removes nothing.
class RecordingShell : public Shell {
  public:
    int openDocument(const QString &target) override;
    bool startProgram(const QString &program, const QStringList &arguments) override;
    bool moveToTrash(const QString &path) override;

    void setOpenResult(int code) { openResult_ = code; }
    void setStartResult(bool started) { startResult_ = started; }
    void setTrashResult(bool moved) { trashResult_ = moved; }
    const QList<ShellCall> &calls() const { return calls_; }
    void clear() { calls_.clear(); }

  private:
    QList<ShellCall> calls_;
    int openResult_ = Shell::Success;
    bool startResult_ = true;
    bool trashResult_ = true;
};

// A font list that does not depend on the machine's fonts.
class FixedFontCatalog : public FontCatalog {
  public:
    FixedFontCatalog() = default;
    explicit FixedFontCatalog(QList<FontFamily> families) : families_(std::move(families)) {}
    QList<FontFamily> families() const override { return families_; }
    void setFamilies(QList<FontFamily> families) { families_ = std::move(families); }

  private:
    QList<FontFamily> families_;
};

// A clipboard of the test's own: it keeps the last picture or text put on it
// and never touches the desktop's clipboard.
class RecordingClipboard : public Clipboard {
  public:
    bool holdsPicture() const override { return !picture_.isNull(); }
    QImage picture() const override { return picture_; }
    void clear() override
    {
        picture_ = QImage();
        text_.clear();
    }
    void setPicture(const QImage &picture) override { picture_ = picture.convertToFormat(QImage::Format_RGB32); }
    QString text() const override { return text_; }
    void setText(const QString &text) override { text_ = text; }

  private:
    QImage picture_;
    QString text_;
};

// Drives the test names (folders of its temporary directory), never the
// machine's. A root given no space of its own reports the space of the file
// system that holds it.
class FixedDrives : public Drives {
  public:
    QList<Drive> drives() const override { return drives_; }
    DriveSpace space(const QString &root) const override
    {
        return spaces_.contains(root) ? spaces_.value(root) : fileSystemSpace(root);
    }
    void setDrives(QList<Drive> drives) { drives_ = std::move(drives); }
    void setSpace(const QString &root, DriveSpace space) { spaces_.insert(root, space); }

  private:
    QList<Drive> drives_;
    QHash<QString, DriveSpace> spaces_;
};

} // namespace orv::test
