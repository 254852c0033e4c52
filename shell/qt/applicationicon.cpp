/*
 * Gathers the bundled PNG resources of every listed size into one icon.
 */
#include "shell/qt/applicationicon.h"

#include <QIcon>

namespace penmoor {

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : { 16, 32, 48, 64, 128, 256 }) {
        // Size 32 adds penmoor-32.png as the 32 by 32 image.
        icon.addFile(QStringLiteral(":/penmoor/icons/penmoor-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace penmoor
