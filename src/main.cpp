#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Orvanta"));
    window.resize(632, 408);
    window.show();
    return app.exec();
}
