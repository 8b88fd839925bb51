#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "app/huevane.xpm"
#include "platform/qt_services.h"
#include "window/hexcol_2.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Huevane"));
    QApplication::setDesktopFileName(QStringLiteral("huevane"));
    QApplication::setWindowIcon(QIcon(QPixmap(huevane_xpm)));

    platform::QtServices services;
    window::hexcol_2 window(services.services());
    window.show();
    return QApplication::exec();
}
