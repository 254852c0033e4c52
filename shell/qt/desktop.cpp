/*
 * Hands a local file to the desktop's default handler by turning its path into a file URL.
 */
#include "shell/qt/desktop.h"

#include "shell/qt/qtpaths.h"

#include <QDesktopServices>
#include <QUrl>

namespace penmoor {

void openPageOnDesktop(const std::filesystem::path& page)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(toQString(page)));
}

} // namespace penmoor
