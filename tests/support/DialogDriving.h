#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace orv::test {

// Acts on the dialog that is up once its event loop runs; fails when another is.
template <typename Dialog> void whenUp(const std::function<void(Dialog &)> &act)
{
    QTimer::singleShot(0, [act] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<Dialog *>(modal);
        if (!dialog) {
            ADD_FAILURE() << "no " << Dialog::staticMetaObject.className() << " is up";
            if (modal)
                modal->close();
            return;
        }
        act(*dialog);
    });
}

// Types a name into the file dialog's name field and enters it, as the user
// does; an empty name keeps the one proposed.
inline void enterName(QFileDialog &dialog, const QString &name)
{
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    if (!name.isEmpty())
        field->setText(name);
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace orv::test
