#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

class QEventLoop;
class QThread;
class QTimer;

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
// sound thread stuck in the sound server holds one sound's data at most,
// however many sounds are asked for meanwhile.
struct SoundDesk {
    std::mutex mutex;
    std::condition_variable counted;
    std::optional<SoundRequest> pending;
    bool wakeSent = false;
    // The output devices the sound thread counted last; -1 until it has.
    int devices = -1;
    // Every request up to this one is over: played out, stopped, failed or
    // replaced.
    quint64 settled = 0;
    // The last request whose sound began to play.
    quint64 started = 0;
    // A synchronous play waits in this loop until its request is settled.
    QEventLoop *waiter = nullptr;
    quint64 waitedFor = 0;

    // Wakes the waiting play once its request is over; called locked.
    void wakeWaiterIfSettled();
};

struct SoundStream;

// The sound server's side of the player, on a thread of its own: Qt
// Multimedia's calls into the server (counting the devices, opening,
// stopping and closing a stream) can wait without a limit when the server
// hangs, and only this thread ever waits on them.
//
// Qt's stream (6.4) runs the thread's pending events while it is destroyed:
// a request, a stop, a progress check or the end that arrives then waits
// until the work under way is over, and is carried out after it.
class Speaker : public QObject {
  public:
    explicit Speaker(std::shared_ptr<SoundDesk> desk);
    ~Speaker() override;

    // Counts the output devices and tells the desk.
    void count() { serve(Count); }
    // Takes the request waiting on the desk and carries it out.
    void takeRequest() { serve(TakeRequest); }
    // Stops the sound and ends the thread's event loop.
    void end() { serve(End); }

  private:
    enum Work : unsigned { Count = 1, TakeRequest = 2, CheckProgress = 4, End = 8 };

    // Does the work asked for, and all that is asked for meanwhile, unless
    // it is asked for within other work.
    void serve(Work work);
    int countDevices();
    void carryOutRequest();
    void begin(const SoundRequest &request);
    // Closes each stream once the server has played its sound, or has
    // failed, or is late.
    void checkProgress();
    // Closes the playing stream, whose request is then over.
    void closePlaying();
    // Tells the desk that the sound of request id began to play.
    void tellStarted(quint64 id);
    // Tells the desk that every request up to id is over.
    void tellSettled(quint64 id);
    void finish();

    std::shared_ptr<SoundDesk> desk_;
    unsigned waiting_ = 0; // Work asked for and not yet done
    bool serving_ = false;
    bool ended_ = false;
    std::unique_ptr<SoundStream> playing_;
    // A stream whose sound had had the time to play when a stop or a sound
    // of another format came: it stays until the server reports the sound
    // played. A server that plays ahead takes back with a closed stream what
    // it had not played yet, and a null sink that was idle plays a new
    // stream's sound a second or more late.
    std::unique_ptr<SoundStream> finishing_;
    std::unique_ptr<QTimer> progress_;
};

} // namespace orv
