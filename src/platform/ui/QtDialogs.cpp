#include "platform/ui/QtDialogs.h"

#include "platform/FileOfPath.h"
#include "platform/Platform.h"
#include "platform/ui/DialogOwner.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/TitleWidth.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace orv {
namespace {

// An empty title shows the program's name, as the older boxes did.
QString titleOr(const QString &title)
{
    return title.isEmpty() ? QApplication::applicationName() : title;
}

QMessageBox::StandardButton standardButton(MsgBoxResult answer)
{
    switch (answer) {
    case vbOK:
        return QMessageBox::Ok;
    case vbCancel:
        return QMessageBox::Cancel;
    case vbAbort:
        return QMessageBox::Abort;
    case vbRetry:
        return QMessageBox::Retry;
    case vbIgnore:
        return QMessageBox::Ignore;
    case vbYes:
        return QMessageBox::Yes;
    case vbNo:
        return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

QMessageBox::Icon iconOf(int style)
{
    switch (style & 0x70) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// A box sized by a short text would cut its title: a row of the title's
// width under the buttons widens it, as the box takes its size from its
// layout. Called once the box has its buttons.
void widenForTitle(QMessageBox &box)
{
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(
            new QSpacerItem(widthForWindowTitle(box) - grid->contentsMargins().left() - grid->contentsMargins().right(),
                            0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
}

void prepare(QFileDialog &dialog, const FileDialogRequest &request)
{
    dialog.setWindowTitle(request.title);
    const QStringList filters = fileDialogFilter(request.filter).split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(std::max(request.filterIndex, 1) - 1, filters.front()));
    }
    if (!request.initialDir.isEmpty())
        dialog.setDirectory(request.initialDir);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
}

struct FileDialogResult {
    QStringList files;
    int filterIndex = 1;
};

// The filter the user picked, 1-based.
int pickedFilter(const QFileDialog &dialog, const FileDialogRequest &request)
{
    const int picked = int(dialog.nameFilters().indexOf(dialog.selectedNameFilter()));
    return picked < 0 ? request.filterIndex : picked + 1;
}

// A save dialog that asks before replacing the file the program will write,
// which is the chosen name with the extension the program adds to it: Qt's
// own dialog asks about the name as typed, and adds an extension only to a
// name without a point. No, Escape and the close box keep the dialog open.
// Of several names typed ("New1" "New2") the first is the one taken, the
// question and the path given back both about it; a name with a quote in it
// is one name. The typed text is read here: Qt's own reading splits a name
// at its quote, and of several names lists those that stand first.
class SaveDialog final : public QFileDialog {
  public:
    SaveDialog(QWidget *owner, const FileDialogRequest &request) : QFileDialog(owner), request_(request)
    {
        // A desktop's own dialog would ask its own question about the typed name.
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite);
    }

    // The file to write, once the dialog is accepted.
    const QString &chosen() const { return chosen_; }

    void accept() override
    {
        const auto *field = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        const QString typed = field ? field->text() : QString();
        const QString file = typedFilePath(directory().absolutePath(), typed);
        if (typed.isEmpty() || QFileInfo(file).isDir()) {
            QFileDialog::accept(); // a folder is opened, as the dialog does
            return;
        }
        const QString path = savedFilePath(request_, file, pickedFilter(*this, request_));
        // The file the writer will write, found as the system finds it: the
        // question is about that file, and it is what is given back. A path
        // that leads to none is refused here, why told, and never given on.
        FileWriteFailure failure;
        const std::optional<QString> target = fileOfPath(path, LinkAtEnd::Follow, &failure);
        if (!target) {
            tell(refusedNameText(path, failure));
            return;
        }
        if (request_.mustExist && QFileInfo::exists(*target) && !replaceAgreed(*target))
            return;
        chosen_ = *target;
        // Qt's own accept would read the typed text again, its own way.
        QDialog::accept();
    }

  private:
    void tell(const QString &text)
    {
        QMessageBox box(QMessageBox::Warning, windowTitle(), QString(), QMessageBox::Ok, this);
        // The text names a file from the disk.
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        widenForTitle(box);
        box.exec();
    }

    bool replaceAgreed(const QString &path)
    {
        QMessageBox question(QMessageBox::Warning, windowTitle(), QString(), QMessageBox::Yes | QMessageBox::No, this);
        // The question names a file from the disk.
        question.setTextFormat(Qt::PlainText);
        question.setText(replaceQuestion(path));
        question.setDefaultButton(QMessageBox::No);
        question.setEscapeButton(QMessageBox::No);
        widenForTitle(question);
        return question.exec() == QMessageBox::Yes;
    }

    const FileDialogRequest &request_;
    QString chosen_;
};

std::optional<FileDialogResult> runFileDialog(QFileDialog &dialog, const FileDialogRequest &request,
                                              QFileDialog::FileMode mode)
{
    const PlainQuestions plain;
    prepare(dialog, request);
    dialog.setFileMode(mode);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FileDialogResult{dialog.selectedFiles(), pickedFilter(dialog, request)};
}

} // namespace

MsgBoxResult QtDialogs::msgBox(const QString &prompt, int style, const QString &title)
{
    return msgBox(prompt, style & ~vbMsgBoxHelpButton, title, HelpRequest{});
}

MsgBoxResult QtDialogs::msgBox(const QString &prompt, int style, const QString &title, const HelpRequest &help)
{
    const DialogOwner owner;
    QMessageBox box(iconOf(style), titleOr(title), QString(), QMessageBox::NoButton, owner.window());
    // A prompt names files and folders, and holds text read from files.
    box.setTextFormat(Qt::PlainText);
    box.setText(prompt);
    const MsgBoxButtons set = msgBoxButtons(style);
    QHash<QAbstractButton *, MsgBoxResult> results;
    for (const MsgBoxResult answer : set.answers) {
        QPushButton *button = box.addButton(standardButton(answer));
        results.insert(button, answer);
        if (set.escape == answer)
            box.setEscapeButton(button);
        if (set.enter == answer)
            box.setDefaultButton(button);
    }
    QPushButton *helpButton = (style & vbMsgBoxHelpButton) ? box.addButton(QMessageBox::Help) : nullptr;
    widenForTitle(box);
    box.exec();
    // Help opens the topic; the question still waits for its answer.
    while (helpButton && box.clickedButton() == helpButton) {
        platform::help().show(help);
        box.exec();
    }
    // Without an escape answer of ours the box picks its own, its one No or
    // Abort, and Esc and the close box click it. Only a box ended without a
    // click (rejected from outside) takes the escape answer, else its first.
    return results.value(box.clickedButton(), set.escape.value_or(set.answers.front()));
}

std::optional<QString> QtDialogs::inputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    const DialogOwner owner;
    QInputDialog box(owner.window());
    box.setWindowTitle(titleOr(title));
    box.setLabelText(prompt);
    // As a message box's prompt, shown as it is.
    if (auto *label = box.findChild<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    box.setTextValue(defaultText);
    // A box sized by its prompt alone would show only part of its title. The
    // box takes its size from its layout, so the entry field is widened.
    if (auto *entry = box.findChild<QLineEdit *>()) {
        const QMargins frame = box.layout() ? box.layout()->contentsMargins() : QMargins();
        entry->setMinimumWidth(widthForWindowTitle(box) - frame.left() - frame.right());
    }
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

std::optional<QString> QtDialogs::openFile(const FileDialogRequest &request)
{
    const DialogOwner owner;
    QFileDialog dialog(owner.window());
    const auto result =
        runFileDialog(dialog, request, request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    return result ? std::optional(result->files.front()) : std::nullopt;
}

std::optional<QStringList> QtDialogs::openFiles(const FileDialogRequest &request)
{
    const DialogOwner owner;
    QFileDialog dialog(owner.window());
    const auto result = runFileDialog(dialog, request, QFileDialog::ExistingFiles);
    return result ? std::optional(result->files) : std::nullopt;
}

std::optional<SaveFileChoice> QtDialogs::saveFile(const FileDialogRequest &request)
{
    const DialogOwner owner;
    SaveDialog dialog(owner.window(), request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const auto result = runFileDialog(dialog, request, QFileDialog::AnyFile);
    return result ? std::optional(SaveFileChoice{dialog.chosen(), result->filterIndex}) : std::nullopt;
}

std::optional<BgrColor> QtDialogs::chooseColor(BgrColor initial, const QString &title)
{
    const DialogOwner owner;
    const QColor color = QColorDialog::getColor(initial.toQColor(), owner.window(), title);
    return color.isValid() ? std::optional(BgrColor::fromQColor(color)) : std::nullopt;
}

std::optional<FontChoice> QtDialogs::chooseFont(const FontChoice &initial, const QString &title)
{
    bool ok = false;
    const DialogOwner owner;
    const QFontDialog::FontDialogOptions options =
        initial.scalableOnly ? QFontDialog::ScalableFonts : QFontDialog::FontDialogOptions();
    const QFont font = QFontDialog::getFont(&ok, initial.font, owner.window(), title, options);
    if (!ok)
        return std::nullopt;
    return FontChoice{font, initial.color, initial.scalableOnly};
}

std::optional<QString> QtDialogs::browseFolder(const QString &title, const QString &startDir)
{
    const DialogOwner owner;
    const PlainQuestions plain;
    // The prompt of a folder browser may run over lines; a window title has
    // one, as wide as the dialog lets it show.
    QFileDialog dialog(owner.window(), title.simplified(), startDir);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.resize(std::max(dialog.sizeHint().width(), widthForWindowTitle(dialog)), dialog.sizeHint().height());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

} // namespace orv
