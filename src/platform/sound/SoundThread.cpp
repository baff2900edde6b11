#include "platform/sound/SoundThread.h"

#include "platform/sound/SoundStream.h"

#include <QEventLoop>

#include <pulse/pulseaudio.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>

namespace orv {
namespace {

// A sound asked for while no server is connected tries to connect at most
// this often: a server that was restarted is found again by a later sound,
// and while none runs each sound costs at most a look at the clock.
constexpr qint64 kConnectAgainMs = 1000;

// Takes the wake the window thread sent, so that the loop waits again.
void takeWake(pa_mainloop_api *, pa_io_event *, int fd, pa_io_event_flags_t, void *)
{
    eventfd_t count = 0;
    eventfd_read(fd, &count);
}

// Only ends the loop's wait: the deadline is looked at after it.
void deadlineCame(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *) {}

// The server tells of a sink added or removed, which changes the count.
void sinksChanged(pa_context *, pa_subscription_event_type_t, uint32_t, void *recount)
{
    *static_cast<bool *>(recount) = true;
}

} // namespace

SoundDesk::SoundDesk() : wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

SoundDesk::~SoundDesk()
{
    if (wakeFd >= 0)
        ::close(wakeFd);
}

void SoundDesk::wakeSpeaker()
{
    if (wakeSent)
        return;
    wakeSent = true;
    eventfd_write(wakeFd, 1);
}

void SoundDesk::wakeWaiterIfSettled()
{
    if (waiter && settled >= waitedFor)
        QMetaObject::invokeMethod(waiter, &QEventLoop::quit, Qt::QueuedConnection);
}

Speaker::Speaker(std::shared_ptr<SoundDesk> desk) : desk_(std::move(desk)) {}

Speaker::~Speaker() = default;

void Speaker::run()
{
    loop_ = pa_mainloop_new();
    pa_mainloop_api *api = pa_mainloop_get_api(loop_);
    pa_io_event *wake = api->io_new(api, desk_->wakeFd, PA_IO_EVENT_INPUT, takeWake, nullptr);
    timer_ = api->time_new(api, nullptr, deadlineCame, nullptr);
    connectToServer();
    while (serveDesk()) {
        followServer();
        armTimer();
        if (pa_mainloop_iterate(loop_, 1, nullptr) < 0)
            break;
    }
    // The sounds stop with the connection; nothing here waits for the server.
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    playing_.reset();
    draining_.clear();
    settleEverything();
    publishDevices(0);
    api->time_free(timer_);
    api->io_free(wake);
    pa_mainloop_free(loop_);
}

void Speaker::connectToServer()
{
    nextConnect_ = QDeadlineTimer(kConnectAgainMs);
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Orvanta");
    context_ = pa_context_new_with_proplist(pa_mainloop_get_api(loop_), nullptr, properties);
    pa_proplist_free(properties);
    // No server of its own is started for the program: a desktop without
    // one plays no sounds.
    if (context_ && pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        pa_context_unref(context_);
        context_ = nullptr;
    }
    if (!context_)
        publishDevices(0);
}

bool Speaker::serveDesk()
{
    std::optional<SoundRequest> request;
    quint64 countsAsked = 0;
    {
        const std::lock_guard lock(desk_->mutex);
        if (desk_->endAsked)
            return false;
        request.swap(desk_->pending);
        desk_->wakeSent = false;
        countsAsked = desk_->countsAsked;
    }
    if (countsAsked != countsSeen_)
        lookAgain(countsAsked);
    if (request)
        carryOut(std::move(*request));
    return true;
}

void Speaker::carryOut(SoundRequest request)
{
    lastTaken_ = request.id;
    // Requests replaced before this thread took them never play.
    tellSettled(request.id - 1);
    queued_.reset();
    if (playing_) {
        // A sound that has had the time to play is heard to its end, since
        // a server that plays ahead may not have played it yet; one still
        // within its length is stopped, and only its own stream goes.
        if (!playing_->hadTime())
            playing_->stop();
        draining_.push_back(std::move(playing_));
    }
    // The server went or never came; it may run again (a user or an update
    // restarts it). The connection is made in the loop: the sound waits for
    // it as the first sound of the run does, and is given up when late.
    if (!request.samples.isEmpty() && !context_ && nextConnect_.hasExpired())
        connectToServer();
    if (request.samples.isEmpty() || !context_) {
        tellSettled(request.id);
        return;
    }
    // A click asks for two sounds a moment apart, the first stopped by the
    // second. A stream closed before it played made a null sink that plays
    // ahead drop the sound of the stream after it as well, so a sound is
    // held that moment first, and one that a newer request replaces never
    // opens a stream.
    queuedHeld_ = QDeadlineTimer(kNewSoundHoldMs);
    queuedLate_ = QDeadlineTimer(soundLengthMs(request) + kLateMarginMs);
    queued_ = std::move(request);
}

void Speaker::begin(SoundRequest request)
{
    playing_ = std::make_unique<SoundStream>(context_, request);
}

void Speaker::followServer()
{
    if (!context_)
        return;
    const pa_context_state_t state = pa_context_get_state(context_);
    if (!PA_CONTEXT_IS_GOOD(state)) {
        dropServer();
        return;
    }
    if (state == PA_CONTEXT_READY && !connected_) {
        connected_ = true;
        recount_ = true;
        pa_context_set_subscribe_callback(context_, sinksChanged, &recount_);
        if (pa_operation *op = pa_context_subscribe(context_, PA_SUBSCRIPTION_MASK_SINK, nullptr, nullptr))
            pa_operation_unref(op);
    }
    if (recount_ && !counting_)
        countDevices();
    if (connected_ && queued_ && queuedHeld_.hasExpired()) {
        begin(std::move(*queued_));
        queued_.reset();
    }
    if (queued_ && queuedLate_.hasExpired()) {
        queued_.reset();
        tellSettled(lastTaken_);
    }
    if (playing_) {
        if (playing_->advance())
            tellStarted(playing_->id());
        if (playing_->over()) {
            const quint64 id = playing_->id();
            playing_.reset();
            tellSettled(id);
        }
    }
    for (const std::unique_ptr<SoundStream> &stream : draining_)
        stream->advance();
    std::erase_if(draining_, [](const std::unique_ptr<SoundStream> &stream) { return stream->over(); });
}

void Speaker::dropServer()
{
    // The sounds go with their server; a new connection subscribes and
    // counts anew, since nothing asked of this one will be answered.
    playing_.reset();
    draining_.clear();
    queued_.reset();
    pa_context_unref(context_);
    context_ = nullptr;
    connected_ = false;
    counting_ = false;
    settleEverything();
    publishDevices(0);
}

void Speaker::lookAgain(quint64 countsAsked)
{
    // What a connection that failed would still say answers none of these
    // counts: they are answered by the server as it runs now.
    if (context_ && !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)))
        dropServer();
    countsSeen_ = countsAsked;
    // The window thread waits for the answer, so a connection that went is
    // made again at once, not a second after the last try as for a sound. A
    // connection on its way, or a count under way, answers when it is done.
    if (!context_)
        connectToServer();
    else if (connected_ && !counting_)
        recount_ = true;
}

void Speaker::countDevices()
{
    recount_ = false;
    sinksSeen_ = 0;
    if (pa_operation *op = pa_context_get_sink_info_list(context_, sinkListed, this)) {
        counting_ = true;
        pa_operation_unref(op);
    }
}

void Speaker::sinkListed(pa_context *, const pa_sink_info *sink, int eol, void *speaker)
{
    auto *self = static_cast<Speaker *>(speaker);
    if (sink) {
        ++self->sinksSeen_;
        return;
    }
    if (eol == 0)
        return;
    self->counting_ = false;
    self->publishDevices(eol > 0 ? self->sinksSeen_ : 0);
}

void Speaker::publishDevices(int devices)
{
    const std::lock_guard lock(desk_->mutex);
    desk_->devices = devices;
    desk_->countsAnswered = countsSeen_;
    desk_->counted.notify_all();
}

void Speaker::settleEverything()
{
    tellSettled(lastTaken_);
}

void Speaker::armTimer()
{
    std::optional<QDeadlineTimer> nearest;
    const auto consider = [&](const QDeadlineTimer &deadline) {
        if (!nearest || deadline < *nearest)
            nearest = deadline;
    };
    if (queued_)
        consider(connected_ ? queuedHeld_ : queuedLate_);
    if (playing_)
        consider(playing_->late());
    for (const std::unique_ptr<SoundStream> &stream : draining_)
        consider(stream->late());
    // Setting the timer wakes the loop: it is set only when its time
    // changes.
    const qint64 armFor = nearest ? nearest->deadlineNSecs() : -1;
    if (armFor == armedFor_)
        return;
    armedFor_ = armFor;
    pa_mainloop_api *api = pa_mainloop_get_api(loop_);
    if (!nearest) {
        api->time_restart(timer_, nullptr);
        return;
    }
    timeval when{};
    pa_gettimeofday(&when);
    pa_timeval_add(&when, pa_usec_t(std::max<qint64>(0, nearest->remainingTime()) + 1) * PA_USEC_PER_MSEC);
    api->time_restart(timer_, &when);
}

void Speaker::tellStarted(quint64 id)
{
    const std::lock_guard lock(desk_->mutex);
    desk_->started = std::max(desk_->started, id);
}

void Speaker::tellSettled(quint64 id)
{
    const std::lock_guard lock(desk_->mutex);
    desk_->settled = std::max(desk_->settled, id);
    desk_->wakeWaiterIfSettled();
}

} // namespace orv
