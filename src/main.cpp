#include <QApplication>
#include <QMainWindow>

#include "platform/ui/DesktopPlatform.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    orv::installDesktopPlatform();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Orvanta"));
    window.resize(632, 408);
    window.show();
    return app.exec();
}
