#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QDeadlineTimer>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class QEventLoop;
struct pa_context;
struct pa_mainloop;
struct pa_time_event;
struct pa_sink_info;

namespace orv {

// A request to the sound thread, numbered in the order the program made them:
// samples to play in a format, or, without samples, a stop.
struct SoundRequest {
    quint64 id = 0;
    QByteArray samples;
    QAudioFormat format;
};

// What the window thread and the sound thread share; it lives as long as
// either of them. A request not yet taken is replaced by a newer one, so a
// sound thread that the server keeps waiting holds one sound's data at most,
// however many sounds are asked for meanwhile.
struct SoundDesk {
    SoundDesk();
    ~SoundDesk();
    SoundDesk(const SoundDesk &) = delete;
    SoundDesk &operator=(const SoundDesk &) = delete;

    // Wakes the sound thread to look at the desk; called locked.
    void wakeSpeaker();
    // Wakes the waiting play once its request is over; called locked.
    void wakeWaiterIfSettled();

    std::mutex mutex;
    std::condition_variable counted;
    std::optional<SoundRequest> pending;
    bool endAsked = false;
    // Written to wake the sound thread, which reads it in its loop.
    int wakeFd = -1;
    bool wakeSent = false;
    // The output devices the sound thread counted last; -1 until it has.
    int devices = -1;
    // The counts the window thread asked for, and the last of them that a
    // count made after it was asked has answered.
    quint64 countsAsked = 0;
    quint64 countsAnswered = 0;
    // Every request up to this one is over: played out, stopped, failed or
    // replaced.
    quint64 settled = 0;
    // The last request whose sound began to play.
    quint64 started = 0;
    // A synchronous play waits in this loop until its request is settled.
    QEventLoop *waiter = nullptr;
    quint64 waitedFor = 0;
};

class SoundStream;

// The sound server's side of the player, on a thread of its own: it speaks to
// PulseAudio through its client library's own loop, which waits on the
// server's socket, the desk's wake and the nearest deadline, never on
// anything without a limit. The library calls back into this class only to
// tell what it counted or that the thread was woken; what the server says of
// a stream is read between the loop's rounds and acted on there, so nothing
// the library does runs inside the work of this class.
class Speaker {
  public:
    explicit Speaker(std::shared_ptr<SoundDesk> desk);
    ~Speaker();
    Speaker(const Speaker &) = delete;
    Speaker &operator=(const Speaker &) = delete;

    // The thread's body: serves the desk until the end is asked for.
    void run();

  private:
    void connectToServer();
    // Carries out the request waiting on the desk; false at the end.
    bool serveDesk();
    void carryOut(SoundRequest request);
    void begin(SoundRequest request);
    // Acts on what the server said: its connection, its devices, the
    // streams' progress.
    void followServer();
    // Lets go of a connection that failed or ended, and of its sounds.
    void dropServer();
    // Counts were asked for, up to countsAsked, while no device was known:
    // the server may have come back, or come with a device.
    void lookAgain(quint64 countsAsked);
    void countDevices();
    void publishDevices(int devices);
    void settleEverything();
    void armTimer();
    // Tells the desk that the sound of request id began to play.
    void tellStarted(quint64 id);
    // Tells the desk that every request up to id is over.
    void tellSettled(quint64 id);

    static void sinkListed(pa_context *, const pa_sink_info *sink, int eol, void *speaker);

    std::shared_ptr<SoundDesk> desk_;
    pa_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
    pa_time_event *timer_ = nullptr;
    qint64 armedFor_ = -1; // the deadline the timer is set for, -1 for none
    bool connected_ = false;
    // A sound may try to connect again once this has expired.
    QDeadlineTimer nextConnect_;
    bool recount_ = false;
    bool counting_ = false;
    // The last count asked for that this thread has begun to answer.
    quint64 countsSeen_ = 0;
    int sinksSeen_ = 0;
    quint64 lastTaken_ = 0;
    // A sound not begun yet: held a moment, and while the connection is
    // made; given up when late.
    std::optional<SoundRequest> queued_;
    QDeadlineTimer queuedLate_;
    QDeadlineTimer queuedHeld_;
    // The sound that plays, stopped by the next while within its length.
    std::unique_ptr<SoundStream> playing_;
    // Sounds that had had the time to play when a stop or the next sound
    // came: each stays until the server reports it played, since a server
    // that plays ahead takes back with a closed stream what it had not
    // played yet.
    std::vector<std::unique_ptr<SoundStream>> draining_;
};

} // namespace orv
