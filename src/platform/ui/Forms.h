#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class QWidget;

namespace orv {

// The program's collection of loaded windows, by name in load order, and the
// one way a window is shown modal. Keeping modal shows here lets a test answer
// a modal window (act on it, close it) without a nested event loop.
//
// A loaded window leaves the collection when it is unloaded or destroyed.
// unload() destroys the window, so only windows owned by themselves or by a
// Qt parent are unloaded through it.
class Forms : public QObject {
    Q_OBJECT
  public:
    // Called instead of a modal loop with the window to answer; the window's
    // result is read after it returns.
    using ModalHandler = std::function<void(QWidget *)>;

    static Forms &instance();

    // Adds the window under name (its objectName, else its class name, when
    // empty); a window loaded twice keeps its first place.
    void load(QWidget *window, const QString &name = {});
    // Asks the window to close; when it agrees it leaves the collection and is
    // destroyed. False when its close handler refused.
    bool unload(QWidget *window);
    // Unloads from the last loaded to the first, leaving the windows in keep.
    // False when a window refused; the others are still unloaded.
    bool unloadAll(const QList<const QWidget *> &keep = {});
    // Forgets a window without closing it.
    void remove(const QWidget *window);

    // The first loaded window of that name, any letter case.
    QWidget *find(const QString &name) const;
    // True when a window whose name equals name exactly is loaded.
    bool isLoaded(const QString &name) const;
    bool contains(const QWidget *window) const;
    QString nameOf(const QWidget *window) const;
    QStringList names() const;
    QList<QWidget *> windows() const;
    int count() const { return int(entries_.size()); }

    // Loads and shows the window modeless; while nobody answers
    // (platform/NobodyAnswers) it is only loaded.
    void show(QWidget *window);
    // Loads the window and shows it modal until it is hidden, closed or
    // destroyed; the window that was active before gets the keyboard back.
    // While nobody answers (platform/NobodyAnswers) it is not shown: it is
    // closed as its close box does, a dialog rejected, and that is reported.
    // Returns a dialog's result code, else 0.
    int showModal(QWidget *window);

    // Reports a window that nobody sees (platform/NobodyAnswers), under its
    // name here (else its own), with the answer it takes.
    void reportUnseen(const QWidget *window, const QString &answer) const;

    // Returns the handler that was set before; an empty handler restores the real modal loop.
    ModalHandler setModalHandler(ModalHandler handler);

    // Destroys every window still loaded without asking it (test teardown).
    void discardAll();

  private:
    struct Entry {
        const QObject *object; // identity, valid even while the window is being destroyed
        QPointer<QWidget> window;
        QString name;
    };
    Forms() = default;
    qsizetype indexOf(const QObject *object) const;
    void answerUnseen(QWidget *window);
    static int runModalLoop(QWidget *window);

    QList<Entry> entries_;
    ModalHandler modalHandler_;
};

} // namespace orv
