// penmoor: the desktop program. Sets up the application, the user's settings store and the
// dialogs, then runs the main window until the program ends with one of its windows.
#include "app/desktop/desktopprogram.h"
#include "shell/qt/applicationicon.h"
#include "shell/qt/desktop.h"
#include "shell/qt/qsettingsstore.h"
#include "shell/qt/qtdialogs.h"
#include "shell/qt/qtpaths.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    using namespace penmoor;

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Penmoor"));
    QGuiApplication::setDesktopFileName(QStringLiteral("penmoor"));
    QApplication::setWindowIcon(applicationIcon());

    QSettingsStore settings;
    QtDialogs dialogs;
    // The platform's temporary folder; Qt always names one.
    DesktopProgram program({ settings, dialogs, programFolder(), toPath(QDir::tempPath()), currentCalendarYear,
        seededUnitRandom(), seededUnitRandom(), openPageOnDesktop, std::nullopt });
    program.start();
    return QApplication::exec();
}
