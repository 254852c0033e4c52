// The desktop program as a user meets it after "Start Creating Template", for a plan size:
// the time from the click to the first paint of the preview's picture, the repaints that
// scrolling and zooming then cost, and the process's peak memory. One run per call, so that
// bench/run.sh takes the median of whole runs.
//   desktop_tool S|M|L
#include "app/desktop/desktopprogram.h"
#include "bench/offscreen.h"
#include "bench/plan.h"
#include "model/memorysettingsstore.h"
#include "ui/preview/form2.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>

namespace penmoor {
namespace {

using Clock = std::chrono::steady_clock;

// No dialog is expected in a build of a valid plan; any question is answered No.
class SilentDialogs : public Dialogs {
public:
    DialogAnswer showMessage(const MessageRequest& request) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", request.text.c_str());
        return DialogAnswer::No;
    }
    std::string askText(const InputRequest&) override { return {}; }
    SaveFileAnswer askSavePath(const SaveFileRequest&) override { return {}; }
};

// Notes each paint of a widget.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
    bool painted = false;
};

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <typename Control> Control& control(QWidget& window, const char* name)
{
    auto* found = window.findChild<Control*>(QLatin1String(name));
    if (found == nullptr) {
        std::fprintf(stderr, "no control %s\n", name);
        std::exit(1);
    }
    return *found;
}

double percentile75(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[(times.size() * 3) / 4];
}

// Scroll steps down and right, then zoom steps out, in and back to 1, each repainted at once.
std::vector<double> repaintTimes(Form2& preview)
{
    auto& viewport = control<QWidget>(preview, "Picture2");
    auto& vertical = control<QScrollBar>(preview, "VScroll1");
    auto& horizontal = control<QScrollBar>(preview, "HScroll1");
    std::vector<double> times;
    const auto timed = [&](auto step) {
        const Clock::time_point start = Clock::now();
        step();
        viewport.repaint();
        times.push_back(millisecondsSince(start));
    };
    for (int step = 1; step <= 20; ++step) {
        timed([&] { vertical.setValue(vertical.maximum() * step / 20); });
        timed([&] { horizontal.setValue(horizontal.maximum() * step / 20); });
    }
    for (const char* zoom :
        { "PushButton2", "PushButton2", "PushButton1", "PushButton1", "PushButton1", "PushButton2" }) {
        timed([&] { control<QPushButton>(preview, zoom).click(); });
    }
    return times;
}

// True when the bars at their maxima bring the picture's bottom right corner into the viewport.
bool reachesFarCorner(Form2& preview)
{
    auto& vertical = control<QScrollBar>(preview, "VScroll1");
    auto& horizontal = control<QScrollBar>(preview, "HScroll1");
    vertical.setValue(vertical.maximum());
    horizontal.setValue(horizontal.maximum());
    const QRect shown = control<QWidget>(preview, "Picture1").geometry();
    const QSize viewport = control<QWidget>(preview, "Picture2").size();
    // A bar moves the picture ten pixels a step: the last step may leave a few pixels out.
    constexpr int kStep = 10;
    return shown.right() < viewport.width() + kStep && shown.bottom() < viewport.height() + kStep;
}

int run(const bench::PlanSize& size)
{
    QTemporaryDir temporary;
    MemorySettingsStore store;
    int position = 0;
    for (const std::string& name : bench::planItemNames(size.items)) {
        store.write("Field" + std::to_string(++position), name);
    }
    store.write("System Value - Rows", std::to_string(size.items));
    store.write("System Value - Saved", "True");
    SilentDialogs dialogs;
    const std::filesystem::path folder = QDir(temporary.path()).filesystemAbsolutePath();
    DesktopProgram program({ store, dialogs, folder, folder, [] { return 2031; }, [] { return 0.5; },
        seededUnitRandom(), [](const std::filesystem::path&) {}, std::chrono::milliseconds(0) });
    program.start();
    QApplication::processEvents();

    Form1& main = program.mainWindow();
    control<QRadioButton>(main, "Option3").click();
    control<QLineEdit>(main, "Text6").setText(QString::number(size.firstYear));
    control<QLineEdit>(main, "Text7").setText(QString::number(size.lastYear));

    const Clock::time_point start = Clock::now();
    control<QPushButton>(main, "PushButton22").click();
    Form2* preview = program.previewWindow();
    if (preview == nullptr || !preview->isVisible()) {
        std::fprintf(stderr, "the build did not reach the preview\n");
        return 1;
    }
    PaintWatch watch(control<QWidget>(*preview, "Picture1"));
    while (!watch.painted) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QApplication::processEvents();
    const double toPreview = millisecondsSince(start);

    const std::vector<double> repaints = repaintTimes(*preview);
    const bool farCorner = reachesFarCorner(*preview);
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto& picture = control<QWidget>(*preview, "Picture1");
    std::printf("build to preview ms\t%.1f\nrepaint p75 ms\t%.2f\nrepaint max ms\t%.2f\npeak memory kB\t%ld\n"
                "picture\t%d x %d\nfar corner shown\t%s\n",
        toPreview, percentile75(repaints), *std::max_element(repaints.begin(), repaints.end()), usage.ru_maxrss,
        picture.width(), picture.height(), farCorner ? "yes" : "no");
    preview->hide();
    return 0;
}

} // namespace
} // namespace penmoor

int main(int argc, char** argv)
{
    penmoor::bench::preferOffscreenPlatform();
    QApplication application(argc, argv);
    const std::string wanted = argc > 1 ? argv[1] : "";
    for (const penmoor::bench::PlanSize& size : penmoor::bench::kPlanSizes) {
        if (size.name == wanted) {
            return penmoor::run(size);
        }
    }
    std::fprintf(stderr, "usage: desktop_tool S|M|L\n");
    return 2;
}
