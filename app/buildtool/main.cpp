// penmoor-build: the cash-flow workbook without a window. See usageText() for the interface.
#include "app/buildtool/arguments.h"
#include "app/buildtool/commandline.h"
#include "app/buildtool/headlessbuild.h"
#include "app/buildtool/processheap.h"
#include "model/currentyear.h"
#include "spreadsheet/builtin/builtinapplication.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <utility>

#ifdef PENMOOR_BUILD_PICTURES
#include "spreadsheet/paint/enginepicturerenderer.h"
#include "spreadsheet/paint/qtpicture.h"

#include <QGuiApplication>
#elif defined(PENMOOR_PICTURE_PROGRAM)
#include "app/buildtool/programbeside.h"
#endif

namespace {

constexpr int kBuilt = 0;
constexpr int kBuildFailed = 1;
constexpr int kRefused = 2;

#ifdef PENMOOR_BUILD_PICTURES

constexpr bool kMakesPictures = true;

// Qt's notes about its environment (no runtime folder and the like) are no concern of the
// tool's user; only its critical messages reach standard error. Qt gives up with a fatal one
// while it starts (no platform plugin to paint with), before anything is written: that ends
// the program as a failed build instead of aborting it.
void showOnlyCriticalQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::cerr << "penmoor-build: the build failed: " << message.toStdString() << "\n";
        std::_Exit(kBuildFailed);
    }
    if (type == QtCriticalMsg) {
        std::cerr << "penmoor-build: " << message.toStdString() << "\n";
    }
}

// The PNG of the picture, saying so when the sheet is larger than a PNG picture may be.
std::vector<std::uint8_t> encodeBoundedPng(const xl::Picture& picture)
{
    using namespace penmoor::picture;
    const QSize written = pngSize(picture);
    if (written.width() < picture.width() || written.height() < picture.height()) {
        std::cerr << "penmoor-build: the sheet's picture is " << picture.width() << " x " << picture.height()
                  << " pixels, larger than a PNG picture may be (" << kMaxPngSide << " pixels a side, " << kMaxPngPixels
                  << " pixels in all); the PNG shows its top left " << written.width() << " x " << written.height()
                  << " pixels.\n";
    }
    return encodePng(picture);
}

// Painting needs a QGuiApplication; the offscreen platform serves without a display. Only
// a build with --picture pays for starting it.
int buildWithPicture(char**, const penmoor::BuildRequest& request)
{
    qInstallMessageHandler(showOnlyCriticalQtMessages);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees the program's name alone: the tool's own arguments, such as a company named
    // "-platform", are none of its options.
    char programName[] = "penmoor-build";
    int qtArgumentCount = 1;
    char* qtArguments[] = { programName, nullptr };
    QGuiApplication application(qtArgumentCount, qtArguments);
    penmoor::engine::BuiltinApplicationFactory spreadsheets(
        std::make_shared<penmoor::picture::EnginePictureRenderer>());
    penmoor::runHeadlessBuild(request, spreadsheets, encodeBoundedPng);
    return kBuilt;
}
#elif defined(PENMOOR_PICTURE_PROGRAM)

constexpr bool kMakesPictures = true;

// This program does not load Qt, so that a build without a picture starts fast: a command
// that asks for a picture goes as it is to the program beside it that paints.
int buildWithPicture(char** argv, const penmoor::BuildRequest&)
{
    return penmoor::runProgramBeside(PENMOOR_PICTURE_PROGRAM, argv);
}
#else

constexpr bool kMakesPictures = false;

int buildWithPicture(char**, const penmoor::BuildRequest&)
{
    std::cerr << "penmoor-build: this build of penmoor-build makes no pictures; leave out --picture.\n";
    return kRefused;
}
#endif

} // namespace

int main(int argc, char** argv)
{
    const int year = penmoor::currentCalendarYear();
    penmoor::CommandLine commandLine;
    try {
        commandLine = penmoor::parseCommandLine(penmoor::commandArguments(argc, argv), year);
    } catch (const penmoor::UsageError& problem) {
        std::cerr << "penmoor-build: " << problem.what() << "\nSee \"penmoor-build --help\" for what it takes.\n";
        return kRefused;
    }
    if (commandLine.helpWanted) {
        std::cout << penmoor::usageText(kMakesPictures);
        return kBuilt;
    }
    penmoor::prepareHeapForOneBuild(commandLine.request.items.size());
    try {
        if (commandLine.request.picture) {
            return buildWithPicture(argv, commandLine.request);
        }
        penmoor::engine::BuiltinApplicationFactory spreadsheets;
        penmoor::runHeadlessBuild(std::move(commandLine.request), spreadsheets, {});
        return kBuilt;
    } catch (const std::exception& failure) {
        std::cerr << "penmoor-build: the build failed: " << failure.what() << "\n";
        return kBuildFailed;
    }
}
