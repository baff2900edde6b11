#include "platform/ui/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace orv {
namespace {

// A window that records when it is asked to close and may refuse.
class Window : public QWidget {
  public:
    Window(const QString &name, QStringList *closed = nullptr, bool refuse = false) : closed_(closed), refuse_(refuse)
    {
        setObjectName(name);
    }

  protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (closed_)
            closed_->append(objectName());
        event->setAccepted(!refuse_);
    }

  private:
    QStringList *closed_;
    bool refuse_;
};

class FormsTest : public ::testing::Test {
  protected:
    ~FormsTest() override
    {
        forms.discardAll();
        forms.setModalHandler({});
    }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    Forms &forms = Forms::instance();
};

TEST_F(FormsTest, KeepsLoadOrderAndFindsByName)
{
    auto *main = new Window(QStringLiteral("frmQuillon"));
    auto *preview = new Window(QStringLiteral("frmpreview"));
    forms.load(main);
    forms.load(preview);
    forms.load(main); // a second load keeps the first place

    EXPECT_EQ(forms.names(), (QStringList{"frmQuillon", "frmpreview"}));
    EXPECT_EQ(forms.find(QStringLiteral("FRMPREVIEW")), preview);
    EXPECT_TRUE(forms.isLoaded(QStringLiteral("frmpreview")));
    EXPECT_FALSE(forms.isLoaded(QStringLiteral("FRMPREVIEW")));
    EXPECT_EQ(forms.find(QStringLiteral("frmNone")), nullptr);

    delete preview;
    EXPECT_FALSE(forms.isLoaded(QStringLiteral("frmpreview")));
    EXPECT_EQ(forms.count(), 1);
}

TEST_F(FormsTest, NameFallsBackToClassName)
{
    auto *dialog = new QDialog;
    forms.load(dialog);
    auto *named = new QWidget;
    forms.load(named, QStringLiteral("frmTip"));
    EXPECT_EQ(forms.names(), (QStringList{"QDialog", "frmTip"}));
}

TEST_F(FormsTest, UnloadHonoursARefusedClose)
{
    QStringList closed;
    QPointer<QWidget> stubborn = new Window(QStringLiteral("frmSaveOpt"), &closed, true);
    QPointer<QWidget> willing = new Window(QStringLiteral("frmTip"), &closed);
    forms.load(stubborn);
    forms.load(willing);

    EXPECT_FALSE(forms.unload(stubborn));
    EXPECT_TRUE(forms.unload(willing));
    EXPECT_EQ(forms.names(), QStringList{"frmSaveOpt"});
    flushDeletes();
    EXPECT_TRUE(stubborn);
    EXPECT_FALSE(willing);
}

TEST_F(FormsTest, UnloadAllGoesFromLastToFirstAndKeepsTheExcepted)
{
    QStringList closed;
    auto *main = new Window(QStringLiteral("frmQuillon"), &closed);
    forms.load(main);
    forms.load(new Window(QStringLiteral("a"), &closed));
    forms.load(new Window(QStringLiteral("b"), &closed, true));
    forms.load(new Window(QStringLiteral("c"), &closed));

    EXPECT_FALSE(forms.unloadAll({main}));
    EXPECT_EQ(closed, (QStringList{"c", "b", "a"}));
    EXPECT_EQ(forms.names(), (QStringList{"frmQuillon", "b"}));
}

TEST_F(FormsTest, ModalHandlerAnswersWithoutALoop)
{
    auto *dialog = new QDialog;
    dialog->setObjectName(QStringLiteral("frmSaveOpt"));
    bool called = false;
    forms.setModalHandler([&](QWidget *w) {
        called = true;
        EXPECT_TRUE(forms.isLoaded(QStringLiteral("frmSaveOpt")));
        static_cast<QDialog *>(w)->done(3);
    });
    EXPECT_EQ(forms.showModal(dialog), 3);
    EXPECT_TRUE(called);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(FormsTest, RealModalLoopEndsWhenTheWindowHides)
{
    auto *window = new Window(QStringLiteral("frmAbout"));
    QTimer::singleShot(0, window, [window] {
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
        window->hide();
    });
    EXPECT_EQ(forms.showModal(window), 0);
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
}

TEST_F(FormsTest, RealModalLoopEndsWhenTheWindowIsDestroyed)
{
    auto *window = new Window(QStringLiteral("frmAbout"));
    QTimer::singleShot(0, window, [window] { delete window; });
    forms.showModal(window);
    EXPECT_EQ(forms.count(), 0);
}

TEST_F(FormsTest, TheWindowActiveBeforeAModalOneGetsTheKeyboardBack)
{
    QWidget tool(nullptr, Qt::Tool);
    tool.show();
    for (bool isDialog : {true, false}) {
        QApplication::setActiveWindow(&tool);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tool));
        std::unique_ptr<QWidget> prompt(isDialog ? static_cast<QWidget *>(new QDialog(&tool))
                                                 : new Window(QStringLiteral("frmPrompt")));
        QTimer::singleShot(0, prompt.get(), [&prompt] {
            prompt->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(prompt.get()));
            prompt->hide();
        });
        forms.showModal(prompt.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&tool)) << isDialog;
    }
}

} // namespace
} // namespace orv
