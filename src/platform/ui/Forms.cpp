#include "platform/ui/Forms.h"

#include "platform/NobodyAnswers.h"
#include "platform/ui/DialogOwner.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QWidget>

namespace orv {
namespace {

QString defaultName(const QWidget *window)
{
    if (!window->objectName().isEmpty())
        return window->objectName();
    const QString className = QString::fromLatin1(window->metaObject()->className());
    return className.section(QStringLiteral("::"), -1);
}

// Ends a modal loop once its window is hidden. A close is not watched: the
// window may still refuse it, and stays modal then; a close it agrees to
// hides it. Nor does minimising end the loop, as the window is still shown.
class ModalWatcher : public QObject {
  public:
    explicit ModalWatcher(QEventLoop &loop) : loop_(loop) {}

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && !static_cast<QWidget *>(watched)->isVisible())
            loop_.quit();
        return QObject::eventFilter(watched, event);
    }

  private:
    QEventLoop &loop_;
};

} // namespace

Forms &Forms::instance()
{
    static Forms forms;
    return forms;
}

qsizetype Forms::indexOf(const QObject *object) const
{
    for (qsizetype i = 0; i < entries_.size(); ++i)
        if (entries_[i].object == object)
            return i;
    return -1;
}

void Forms::load(QWidget *window, const QString &name)
{
    if (!window || indexOf(window) >= 0)
        return;
    entries_.append({window, window, name.isEmpty() ? defaultName(window) : name});
    connect(window, &QObject::destroyed, this, [this](QObject *gone) { remove(static_cast<QWidget *>(gone)); });
}

void Forms::remove(const QWidget *window)
{
    const qsizetype i = indexOf(window);
    if (i < 0)
        return;
    if (QWidget *alive = entries_[i].window)
        disconnect(alive, &QObject::destroyed, this, nullptr);
    entries_.removeAt(i);
}

bool Forms::unload(QWidget *window)
{
    if (!window)
        return true;
    if (!window->close())
        return false;
    remove(window);
    window->deleteLater();
    return true;
}

bool Forms::unloadAll(const QList<const QWidget *> &keep)
{
    // A window's close handler may unload others, so walk a snapshot and skip the gone.
    QList<QPointer<QWidget>> snapshot;
    for (const Entry &e : entries_)
        snapshot.prepend(e.window);
    bool all = true;
    for (const QPointer<QWidget> &window : snapshot) {
        if (window && contains(window) && !keep.contains(window.data()))
            all = unload(window) && all;
    }
    return all;
}

QWidget *Forms::find(const QString &name) const
{
    for (const Entry &e : entries_)
        if (e.window && e.name.compare(name, Qt::CaseInsensitive) == 0)
            return e.window;
    return nullptr;
}

bool Forms::isLoaded(const QString &name) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry &e) { return e.window && e.name == name; });
}

bool Forms::contains(const QWidget *window) const
{
    return window && indexOf(window) >= 0;
}

QString Forms::nameOf(const QWidget *window) const
{
    const qsizetype i = indexOf(window);
    return i < 0 ? QString() : entries_[i].name;
}

QStringList Forms::names() const
{
    QStringList result;
    for (const Entry &e : entries_)
        result.append(e.name);
    return result;
}

QList<QWidget *> Forms::windows() const
{
    QList<QWidget *> result;
    for (const Entry &e : entries_)
        result.append(e.window);
    return result;
}

void Forms::show(QWidget *window)
{
    load(window);
    // A program ending from outside comes up with nothing new; the end
    // unloads the window with the others.
    if (!platform::nobodyAnswers())
        window->show();
}

int Forms::showModal(QWidget *window)
{
    load(window);
    QPointer<QWidget> guard(window);
    if (platform::nobodyAnswers()) {
        answerUnseen(window);
    } else if (modalHandler_) {
        // A copy: the handler may replace itself while it runs.
        const ModalHandler handler = modalHandler_;
        handler(window);
    } else {
        return runModalLoop(window);
    }
    const auto *dialog = qobject_cast<QDialog *>(guard.data());
    return dialog ? dialog->result() : 0;
}

void Forms::answerUnseen(QWidget *window)
{
    reportUnseen(window, QStringLiteral("its close box"));
    // A dialog that is not shown ignores its close.
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->reject();
    else
        window->close();
}

void Forms::reportUnseen(const QWidget *window, const QString &answer) const
{
    const QString name = contains(window) ? nameOf(window) : defaultName(window);
    platform::reportUnanswered(QStringLiteral("Window ") + name, window->windowTitle(), QString(), answer);
}

int Forms::runModalLoop(QWidget *window)
{
    const DialogOwner owner;
    if (auto *dialog = qobject_cast<QDialog *>(window))
        return dialog->exec();
    QEventLoop loop;
    ModalWatcher watcher(loop);
    QPointer<QWidget> guard(window);
    window->installEventFilter(&watcher);
    connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    const Qt::WindowModality before = window->windowModality();
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    loop.exec(QEventLoop::DialogExec);
    if (guard) {
        guard->removeEventFilter(&watcher);
        // Qt frees the input a modal window holds only when it hides while
        // modal; a window still shown (the program quitting) stays modal.
        if (!guard->isVisible())
            guard->setWindowModality(before);
    }
    return 0;
}

Forms::ModalHandler Forms::setModalHandler(ModalHandler handler)
{
    return std::exchange(modalHandler_, std::move(handler));
}

void Forms::discardAll()
{
    QList<QPointer<QWidget>> snapshot;
    for (const Entry &e : entries_)
        snapshot.prepend(e.window);
    entries_.clear();
    for (const QPointer<QWidget> &window : snapshot)
        delete window.data();
}

} // namespace orv
