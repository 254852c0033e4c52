/*
 * Loads an optional style sheet from the program folder and gives the main window the standard
 * colours and that sheet only after the file has been read.
 */
#include "shell/qt/skin.h"

#include "base/fileutils.h"
#include "shell/qt/qtpaths.h"
#include "shell/qt/windowutils.h"

#include <QFile>
#include <QWidget>

namespace penmoor {

bool ApplySkin(QWidget& mainWindow, const std::filesystem::path& programFolder)
{
    const std::filesystem::path path = programFolder / "x" / "o.cjs";
    if (!FileExists(path)) {
        return false;
    }
    QFile file(toQString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QString styleSheet = QString::fromUtf8(file.readAll());
    // The colours are set only after the read has succeeded, so a failed load leaves the window
    // untouched.
    SetStandardColors(mainWindow);
    mainWindow.setStyleSheet(styleSheet);
    return true;
}

} // namespace penmoor
