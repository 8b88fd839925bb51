#include "app/window_icon.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace app {

QIcon InstalledIcon(const QIcon& builtIn) {
    // The first data folder that holds the icon, as the theme would find it: hicolor/16x16/apps
    // and the other sizes.
    for (const QString& data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QDir hicolor(data + QStringLiteral("/icons/hicolor"));
        QIcon icon;
        for (const QString& size : hicolor.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString file = hicolor.filePath(size + QStringLiteral("/apps/huevane.png"));
            if (QFileInfo::exists(file)) icon.addFile(file);
        }
        if (!icon.isNull()) return icon;
    }
    return builtIn;
}

}  // namespace app
