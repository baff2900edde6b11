/*
 * Checks ScriptedDialogs, which answers message, input, colour, file and folder dialogs from a
 * queue of Answers and records each Prompt it is shown. Each call takes the next queued answer, or
 * the default given to setDefault, and turns it into that dialog's result. Enter takes the box's
 * default button or whatever the dialog proposed; cancel takes the box's cancel button where there
 * is one. A call with no answer queued, or with one the dialog cannot give, fails the running test
 * without ending it, which EXPECT_NONFATAL_FAILURE from gtest-spi catches.
 */
#include "support/ScriptedDialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

TEST(ScriptedDialogsTest, RecordsPromptsAndReturnsAnswersInOrder)
{
    ScriptedDialogs dialogs;
    // Answers are used in queue order, one per call, whatever kind of dialog asks next.
    dialogs.queue({Answer::button(vbNo), Answer::text(QStringLiteral("Case 2")), Answer::cancel()});

    EXPECT_EQ(dialogs.msgBox(QStringLiteral("Save changes?"), vbYesNoCancel + vbQuestion + vbDefaultButton2,
                             QStringLiteral("Orvanta")),
              vbNo);
    EXPECT_EQ(dialogs.inputBox(QStringLiteral("Name"), QStringLiteral("New"), QStringLiteral("Case 1")), "Case 2");
    EXPECT_EQ(dialogs.chooseColor(BgrColor(255), QStringLiteral("Colour")), std::nullopt);

    ASSERT_EQ(dialogs.prompts().size(), 3);
    const Prompt &box = dialogs.prompts()[0];
    EXPECT_EQ(box.kind, Prompt::MsgBox);
    EXPECT_EQ(box.text, "Save changes?");
    EXPECT_EQ(box.title, "Orvanta");
    // buttons, icon and defaultButton split the style back into the three parts that were added
    // together in the call.
    EXPECT_EQ(box.buttons(), vbYesNoCancel);
    EXPECT_EQ(box.icon(), vbQuestion);
    EXPECT_EQ(box.defaultButton(), vbDefaultButton2);
    EXPECT_EQ(dialogs.prompts()[1].defaultText, "Case 1");
    // last() is the most recent prompt, here the colour dialog.
    EXPECT_EQ(dialogs.last().color, BgrColor(255));
    EXPECT_EQ(dialogs.unansweredCount(), 0);
}

TEST(ScriptedDialogsTest, EnterAndCancelFollowTheBox)
{
    struct Case {
        int style;
        Answer answer;
        MsgBoxResult expected;
    };
    // Cancel on an OK-only box gives vbOK. Enter follows the default button: AbortRetryIgnore with
    // vbDefaultButton3 gives its third button, vbIgnore.
    const Case cases[] = {
        {vbOKOnly, Answer::cancel(), vbOK},
        {vbOKCancel, Answer::cancel(), vbCancel},
        {vbYesNoCancel, Answer::cancel(), vbCancel},
        {vbYesNo, Answer::enter(), vbYes},
        {vbYesNo + vbDefaultButton2, Answer::enter(), vbNo},
        {vbAbortRetryIgnore + vbDefaultButton3, Answer::enter(), vbIgnore},
    };
    for (const Case &c : cases) {
        ScriptedDialogs dialogs;
        dialogs.queue(c.answer);
        EXPECT_EQ(dialogs.msgBox({}, c.style, {}), c.expected) << "style " << c.style;
    }
}

TEST(ScriptedDialogsTest, EnterAcceptsWhatADialogProposed)
{
    ScriptedDialogs dialogs;
    dialogs.setDefault(Answer::enter());
    FileDialogRequest request;
    request.fileName = QStringLiteral("/tmp/case.qln");
    // Enter on the save dialog accepts the file name the request proposed.
    const std::optional<SaveFileChoice> saved = dialogs.saveFile(request);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->path, "/tmp/case.qln");
    EXPECT_EQ(dialogs.browseFolder({}, QStringLiteral("/tmp")), "/tmp");
    EXPECT_EQ(dialogs.last().kind, Prompt::Folder);
}

TEST(ScriptedDialogsTest, SaveDialogTellsTheFilterPicked)
{
    ScriptedDialogs dialogs;
    FileDialogRequest request;
    request.fileName = QStringLiteral("Ex_Proj");
    request.filterIndex = 2;
    // saveAs picks filter 3. text gives only a path, so the request's filter 2 stays. Enter takes
    // the proposed Ex_Proj, and cancel gives no choice.
    dialogs.queue({Answer::saveAs(QStringLiteral("/tmp/Pack"), 3), Answer::text(QStringLiteral("/tmp/Disc")),
                   Answer::enter(), Answer::cancel()});

    const std::optional<SaveFileChoice> picked = dialogs.saveFile(request);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->path, "/tmp/Pack");
    EXPECT_EQ(picked->filterIndex, 3);
    const std::optional<SaveFileChoice> typed = dialogs.saveFile(request);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->filterIndex, 2);
    const std::optional<SaveFileChoice> entered = dialogs.saveFile(request);
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->path, "Ex_Proj");
    EXPECT_FALSE(dialogs.saveFile(request));
}

TEST(ScriptedDialogsTest, FailsTheTestOnAPromptNobodyExpected)
{
    ScriptedDialogs dialogs;
    // The call still returns vbCancel, so the inner check passes and only the missing-answer
    // failure is reported.
    EXPECT_NONFATAL_FAILURE(
        EXPECT_EQ(dialogs.msgBox(QStringLiteral("Disk full"), vbOKCancel, QStringLiteral("Error")), vbCancel),
        "no answer queued for the message box \"Error\": \"Disk full\"");
    EXPECT_NONFATAL_FAILURE(dialogs.openFile({}), "no answer queued for the open dialog");
}

TEST(ScriptedDialogsTest, FailsOnAnAnswerThatDoesNotFit)
{
    ScriptedDialogs dialogs;
    dialogs.queue({Answer::button(vbYes), Answer::cancel(), Answer::button(vbOK)});
    // vbYes is no button of a Retry/Cancel box, the cancel answer then meets a Yes/No box that has
    // no cancel button, and vbOK is no text for an input box.
    EXPECT_NONFATAL_FAILURE(dialogs.msgBox(QStringLiteral("Retry?"), vbRetryCancel, {}), "does not fit");
    EXPECT_NONFATAL_FAILURE(dialogs.msgBox(QStringLiteral("Replace?"), vbYesNo, {}), "cannot be cancelled");
    EXPECT_NONFATAL_FAILURE(dialogs.inputBox({}, {}, {}), "does not fit the input box");
}

} // namespace
} // namespace orv::test
