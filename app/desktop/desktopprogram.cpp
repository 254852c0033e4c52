/*
 * Builds the desktop program's objects in the order the class declares them: the spreadsheet
 * factory, the main window that uses it, the preview window, which is created only when a build
 * first hands it something, and the build driver that refers to all three. start loads and shows
 * the main window, and the event loop drives everything after that.
 */
#include "app/desktop/desktopprogram.h"

#include "spreadsheet/paint/enginepicturerenderer.h"

#include <QCoreApplication>

namespace penmoor {

DesktopProgram::DesktopProgram(DesktopSetup setup)
    : m_spreadsheets(std::make_shared<picture::EnginePictureRenderer>())
    , m_form1({ setup.settings, setup.dialogs, m_spreadsheets, setup.programFolder, setup.currentYear,
          std::move(setup.makerPageDraw), std::move(setup.openPage), setup.splashTime })
    , m_preview([this, &dialogs = setup.dialogs, &settings = setup.settings, programFolder = setup.programFolder] {
        return std::make_unique<Form2>(
            m_form1, dialogs, settings, [this] { m_form1.writeSettings(); }, programFolder);
    })
    , m_driver({ m_spreadsheets, std::move(setup.temporaryFolder), std::move(setup.temporaryNames) },
          { m_form1.options(), m_form1 }, m_form1, m_preview, setup.dialogs)
{
    // The start command is set here because the driver is built after the main window, so the
    // window cannot receive it when it is constructed.
    m_form1.setStartCommand([this] { m_driver.StartCreatingTemplate(); });
    // Unloading the main window quits the event loop, which ends main's exec.
    QObject::connect(&m_form1, &Form1::unloaded, QCoreApplication::instance(), &QCoreApplication::quit);
}

void DesktopProgram::start()
{
    m_form1.load();
    m_form1.show();
}

} // namespace penmoor
