#pragma once

#include "support/EnvGuard.h"

#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <list>

namespace orv::test {

// A sound server of a test's own: a PulseAudio daemon whose one output is a
// null sink, with its runtime folder, socket and settings in a temporary
// folder. A program started with environment() plays into it as a desktop
// program plays into the user's server; the sounds it plays are seen from
// their start (watchSounds, soundsStarted), and what of them the server
// played is heard (listen, secondsHeard). The server ends with the object.
class PrivateSoundServer {
  public:
    PrivateSoundServer();
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer &) = delete;
    PrivateSoundServer &operator=(const PrivateSoundServer &) = delete;

    // Why the server could not be had; empty when it runs.
    const QString &failure() const { return failure_; }
    // The variables that lead a client to this server (its runtime folder,
    // a private home), over the given environment.
    QProcessEnvironment environment(QProcessEnvironment base) const;
    // From now on, every sound a client starts on the server is counted (and
    // none from before, when it was watched already).
    bool watchSounds();
    // The sounds started since watchSounds(), waiting a bounded time for the
    // first.
    int soundsStarted(int waitMs);
    // A recording with a short latency has the server play with that
    // latency while it runs; one with the server's own leaves it as it
    // comes (its null sink plays up to 2 s ahead, and takes back with a
    // closed stream what it had not played yet).
    enum class Latency { Short, ServersOwn };
    // From now on, what the server plays is recorded; true once the
    // recording runs.
    bool listen(Latency latency = Latency::Short);
    // How long the server has played anything but silence since listen(),
    // as far as the recording has come.
    double secondsHeard();
    // How far the recording has come, in seconds of the server's time since
    // listen().
    double secondsRecorded();
    // A stretch of sound without a pause, and how loud it was at its
    // loudest (a sample level, of at most 32767).
    struct HeardSound {
        double start;
        double seconds;
        int peak;
    };
    // The stretches of sound the recording holds so far, each ended by a
    // pause.
    const QList<HeardSound> &soundsHeard();
    // Ends the server with signal, as a user or an update ends it (SIGTERM,
    // or SIGKILL, which leaves its socket behind), and what watched and
    // recorded it; true once it has gone.
    bool end(int signal);
    // Starts a server again on the same socket, as a restart does; empty
    // once it takes clients, else why not.
    QString startAgain();
    // The server's process, to stop it (SIGSTOP) as a server hangs, and to go
    // on (SIGCONT); it goes on by itself before it ends.
    qint64 processId() const { return daemon_.processId(); }

  private:
    QString path(const QString &relative) const { return root_.filePath(relative); }
    QString start();
    QString launch();

    QTemporaryDir root_;
    QProcess daemon_;
    QProcess events_;
    QProcess recorder_;
    // Reads what the recorder has recorded since the last call.
    void takeRecording();

    QByteArray unheard_; // the start of a frame still to come
    qint64 framesHeard_ = 0;
    qint64 framesRecorded_ = 0;
    qint64 soundStart_ = -1; // the frame of the sound under way
    qint64 lastLoud_ = 0;
    int peak_ = 0;
    QList<HeardSound> sounds_;
    QString failure_;
};

// This process's sounds go to the server for as long as this lives: its
// variables are set here, and put back as they were when it goes.
class SoundServerInUse {
  public:
    explicit SoundServerInUse(const PrivateSoundServer &server);
    SoundServerInUse(const SoundServerInUse &) = delete;
    SoundServerInUse &operator=(const SoundServerInUse &) = delete;

  private:
    std::list<QByteArray> names_;
    std::list<EnvGuard> kept_;
};

} // namespace orv::test
