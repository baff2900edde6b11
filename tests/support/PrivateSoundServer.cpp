#include "support/PrivateSoundServer.h"

#include "support/EndWithThisProcess.h"
#include "support/RemovedAtExit.h"
#include "support/StopProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace orv::test {
namespace {

constexpr int kSoundServerStartMs = 30000;
constexpr int kPactlWaitMs = 15000;
// The recorder starts only once the null sink runs, which takes the server
// seconds after its start.
constexpr int kRecorderStartMs = 30000;
// What the server is recorded in: its null sink's own format.
constexpr int kRecordedRate = 44100;
constexpr int kRecordedChannels = 2;
// A sample this far from silence is heard.
constexpr int kHeardLevel = 2000;
// Quieter than that for this long (10 ms) is a pause between sounds; a tone
// crosses silence far quicker.
constexpr qint64 kPauseFrames = kRecordedRate / 100;

// A server takes clients on its socket: the socket file alone may be one a
// killed server left.
bool socketAnswers(const QString &socketPath)
{
    const QByteArray name = QFile::encodeName(socketPath);
    sockaddr_un address{};
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (client < 0)
        return false;
    const bool answered = ::connect(client, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(client);
    return answered;
}

} // namespace

PrivateSoundServer::PrivateSoundServer() : root_(QDir::tempPath() + QStringLiteral("/orvanta-pulse-XXXXXX"))
{
    removeAtProcessEnd(root_.path());
    endWithThisProcess(daemon_);
    endWithThisProcess(events_);
    endWithThisProcess(recorder_);
    failure_ = start();
}

PrivateSoundServer::~PrivateSoundServer()
{
    // A server a test stopped would end only when killed, leaving its socket.
    if (daemon_.state() == QProcess::Running)
        ::kill(pid_t(daemon_.processId()), SIGCONT);
    stopProcess(recorder_);
    stopProcess(events_);
    stopProcess(daemon_);
}

QProcessEnvironment PrivateSoundServer::environment(QProcessEnvironment base) const
{
    base.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
    base.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("run")));
    base.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + path(QStringLiteral("run/pulse/native")));
    return base;
}

QString PrivateSoundServer::start()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
        return QStringLiteral("no pulseaudio or pactl (packages pulseaudio, pulseaudio-utils)");
    if (!root_.isValid() || !QDir(root_.path()).mkpath(QStringLiteral("home")) ||
        !QDir(root_.path()).mkpath(QStringLiteral("run")))
        return QStringLiteral("no folder for the sound server");
    // A runtime folder that others can read is no runtime folder to Qt.
    QFile::setPermissions(path(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return launch();
}

QString PrivateSoundServer::launch()
{
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    daemon_.setProcessEnvironment(environment(QProcessEnvironment::systemEnvironment()));
    daemon_.setProcessChannelMode(QProcess::MergedChannels);
    // Without a daemon of its own, as root too, no shared memory, and no idle
    // exit: the server lives as long as the test.
    daemon_.start(pulseaudio,
                  {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--system=no"),
                   QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                   QStringLiteral("--disable-shm=yes"), QStringLiteral("--load=module-null-sink sink_name=null"),
                   QStringLiteral("--load=module-native-protocol-unix")});
    if (!daemon_.waitForStarted(5000))
        return QStringLiteral("pulseaudio did not start: ") + daemon_.errorString();
    const QDeadlineTimer deadline(kSoundServerStartMs);
    while (!socketAnswers(path(QStringLiteral("run/pulse/native")))) {
        if (deadline.hasExpired() || daemon_.state() != QProcess::Running)
            return QStringLiteral("pulseaudio took no client on its socket\n") +
                   QString::fromLocal8Bit(daemon_.readAll());
        QThread::msleep(50);
    }
    return {};
}

bool PrivateSoundServer::end(int signal)
{
    if (daemon_.state() != QProcess::Running)
        return true;
    ::kill(pid_t(daemon_.processId()), signal);
    if (!daemon_.waitForFinished(kSoundServerStartMs))
        return false;
    // Their server gone, these end by themselves, or are ended.
    stopProcess(recorder_);
    stopProcess(events_);
    return true;
}

QString PrivateSoundServer::startAgain()
{
    failure_ = launch();
    return failure_;
}

bool PrivateSoundServer::watchSounds()
{
    if (events_.state() == QProcess::Running) {
        // Watched already: a sound of an earlier run must not count.
        events_.waitForReadyRead(0);
        events_.readAll();
        return true;
    }
    events_.setProcessEnvironment(environment(QProcessEnvironment::systemEnvironment()));
    // pactl writes its events through a buffer of its own when they go to a
    // pipe: line by line, each is seen as it comes.
    events_.start(QStringLiteral("stdbuf"),
                  {QStringLiteral("-oL"), QStringLiteral("pactl"), QStringLiteral("subscribe")});
    if (!events_.waitForStarted(kPactlWaitMs))
        return false;
    // pactl says nothing until an event comes, and a client that connects is
    // one: the subscription stands once such a client is seen.
    const QDeadlineTimer deadline(kPactlWaitMs);
    while (!deadline.hasExpired() && events_.state() == QProcess::Running) {
        QProcess client;
        client.setProcessEnvironment(events_.processEnvironment());
        client.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        client.waitForFinished(kPactlWaitMs);
        if (events_.canReadLine() || events_.waitForReadyRead(200))
            return true;
    }
    return false;
}

int PrivateSoundServer::soundsStarted(int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    int started = 0;
    while (events_.state() == QProcess::Running) {
        while (events_.canReadLine())
            if (events_.readLine().contains("'new' on sink-input"))
                ++started;
        if (started > 0 || deadline.hasExpired())
            break;
        events_.waitForReadyRead(200);
    }
    return started;
}

bool PrivateSoundServer::listen(Latency latency)
{
    recorder_.setProcessEnvironment(environment(QProcessEnvironment::systemEnvironment()));
    QStringList arguments{QStringLiteral("--device=null.monitor"), QStringLiteral("--raw"),
                          QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kRecordedRate),
                          QStringLiteral("--channels=%1").arg(kRecordedChannels)};
    // With the server's own, what it played comes in pieces of seconds.
    if (latency == Latency::Short)
        arguments << QStringLiteral("--latency-msec=20");
    recorder_.start(QStringLiteral("parec"), arguments);
    if (!recorder_.waitForStarted(kPactlWaitMs))
        return false;
    const QDeadlineTimer deadline(kRecorderStartMs);
    while (!deadline.hasExpired() && recorder_.state() == QProcess::Running)
        if (recorder_.waitForReadyRead(200) && !recorder_.readAll().isEmpty())
            return true;
    return false;
}

double PrivateSoundServer::secondsHeard()
{
    takeRecording();
    return double(framesHeard_) / kRecordedRate;
}

double PrivateSoundServer::secondsRecorded()
{
    takeRecording();
    return double(framesRecorded_) / kRecordedRate;
}

const QList<PrivateSoundServer::HeardSound> &PrivateSoundServer::soundsHeard()
{
    takeRecording();
    return sounds_;
}

void PrivateSoundServer::takeRecording()
{
    recorder_.waitForReadyRead(0);
    const QByteArray samples = unheard_ + recorder_.readAll();
    constexpr int frameBytes = kRecordedChannels * 2;
    const qsizetype whole = samples.size() / frameBytes * frameBytes;
    for (qsizetype frame = 0; frame < whole; frame += frameBytes, ++framesRecorded_) {
        int level = 0;
        for (int channel = 0; channel < kRecordedChannels; ++channel) {
            const auto low = quint8(samples[frame + 2 * channel]);
            const auto high = quint8(samples[frame + 2 * channel + 1]);
            level = std::max(level, std::abs(int(qint16(quint16(low | high << 8)))));
        }
        if (level >= kHeardLevel) {
            ++framesHeard_;
            if (soundStart_ < 0)
                soundStart_ = framesRecorded_;
            lastLoud_ = framesRecorded_;
            peak_ = std::max(peak_, level);
        } else if (soundStart_ >= 0 && framesRecorded_ - lastLoud_ > kPauseFrames) {
            sounds_.append(
                {double(soundStart_) / kRecordedRate, double(lastLoud_ + 1 - soundStart_) / kRecordedRate, peak_});
            soundStart_ = -1;
            peak_ = 0;
        }
    }
    unheard_ = samples.mid(whole);
}

SoundServerInUse::SoundServerInUse(const PrivateSoundServer &server)
{
    const QProcessEnvironment own = server.environment({});
    for (const QString &name : own.keys()) {
        const QByteArray &variable = names_.emplace_back(name.toLocal8Bit());
        kept_.emplace_back(variable.constData());
        qputenv(variable.constData(), own.value(name).toLocal8Bit());
    }
}

} // namespace orv::test
