// The reference of the start-up row: a bare Qt window that shows at least
// what the program's main window shows at once (a menu bar of eight menus, a
// line edit and labels, so its start loads fonts and draws text too), with
// the main window's title and size. It links Qt Widgets alone; none of the
// program's own work is in it.

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Orvanta"));
    const char *const menus[] = {"&File",     "&Edit",   "&Pictures",    "&Color",
                                 "P&rinting", "Fo&nt-s", "&Icon/stamps", "&Help"};
    for (const char *title : menus) {
        QMenu *menu = window.menuBar()->addMenu(QLatin1String(title));
        for (const char *item : {"&Open", "&Save", "Save &As", "E&xit"})
            menu->addAction(QLatin1String(item));
    }
    auto *client = new QWidget(&window);
    auto *layout = new QGridLayout(client);
    const char *const labels[] = {"Title", "Artist", "Font", "Size"};
    for (int row = 0; row < 4; ++row) {
        layout->addWidget(new QLabel(QLatin1String(labels[row]), client), row, 0);
        if (row == 0)
            layout->addWidget(new QLineEdit(QStringLiteral(" Rock "), client), row, 1);
    }
    layout->setRowStretch(4, 1);
    window.setCentralWidget(client);
    window.resize(632, 427);
    window.show();
    return app.exec();
}
