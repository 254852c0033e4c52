#include "app/desktop/desktopprogram.h"
#include "shell/qt/qsettingsstore.h"
#include "shell/qt/qtpaths.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/temporaryfolder.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace penmoor::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The desktop program as main() wires it, with its settings in a temporary INI file, its
// builds in a temporary folder and scripted dialogs.
class DesktopSessionTest : public ::testing::Test {
protected:
    DesktopSessionTest() { restart(); }

    // A new run of the program on the same settings file.
    void restart()
    {
        program.reset();
        store = std::make_unique<QSettingsStore>(toQString(config / "Penmoor.ini"));
        program = std::make_unique<DesktopProgram>(
            DesktopSetup { *store, dialogs, programFolder.path(), temporary.path(), [] { return 2031; },
                [] { return 0.5; }, seededUnitRandom(), [](const std::filesystem::path&) {}, 20ms });
        program->start();
        QApplication::setActiveWindow(&form1());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form1()));
    }

    Form1& form1() { return program->mainWindow(); }
    Form2& form2()
    {
        Form2* preview = program->previewWindow();
        EXPECT_NE(preview, nullptr) << "no build has reached the preview window";
        return *preview;
    }

    template <typename Control = QPushButton> Control* control(QWidget& window, const char* name)
    {
        auto* found = window.findChild<Control*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(QWidget& window, const char* button)
    {
        QTest::mouseClick(control<QAbstractButton>(window, button), Qt::LeftButton);
    }
    QPushButton* insertButton()
    {
        for (QPushButton* button : form1().findChildren<QPushButton*>(QStringLiteral("PushButton2"))) {
            if (button->property("index").toInt() == ItemEditor::InsertNewBelowSelected) {
                return button;
            }
        }
        ADD_FAILURE() << "no PushButton2(0)";
        return nullptr;
    }

    TemporaryFolder programFolder;
    TemporaryFolder config;
    TemporaryFolder temporary;
    ScriptedDialogs dialogs;
    std::unique_ptr<QSettingsStore> store;
    std::unique_ptr<DesktopProgram> program;
};

TEST_F(DesktopSessionTest, ClosingThePreviewKeepsTheListEditsAndRemovesTheWorkbook)
{
    form1().setSelectedListIndex(form1().options().FindItemRow("Rent") - 1);
    dialogs.expect(InputRequest { "Enter new row: ", "Input New Row", "" }, "Grants");
    QTest::mouseClick(insertButton(), Qt::LeftButton);
    click(form1(), "PushButton22");
    const fs::path workbook = form2().TempWorkbookPath();
    ASSERT_TRUE(fs::is_regular_file(workbook));

    form2().close();
    EXPECT_FALSE(fs::exists(workbook));

    restart();
    EXPECT_EQ(form1().options().FindItemRow("Grants"), form1().options().FindItemRow("Rent") + 1);
}

// What a label says each time it is painted, beside what a probe says at that moment; a
// repeated paint of the same text counts once.
class PaintedTexts : public QObject {
public:
    PaintedTexts(QLabel& label, std::function<std::string()> probe)
        : m_probe(std::move(probe))
    {
        label.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // The line may shorten a long text to fit; its tip holds the whole of it.
            std::pair<std::string, std::string> now { static_cast<QLabel*>(watched)->toolTip().toStdString(),
                m_probe() };
            if (painted.empty() || painted.back() != now) {
                painted.push_back(std::move(now));
            }
        }
        return false;
    }

    std::vector<std::pair<std::string, std::string>> painted;

private:
    std::function<std::string()> m_probe;
};

TEST_F(DesktopSessionTest, TheStatusLineSaysEachStepOfABuildBeforeItRunsAndIsEmptyAfter)
{
    auto* status = control<QLabel>(form1(), "StatusLine");
    // The steps show while the window cannot draw on its own: each must be painted at once.
    const PaintedTexts texts(*status, [this] {
        bool saved = false;
        for (const fs::directory_entry& entry : fs::directory_iterator(temporary.path())) {
            saved = saved || entry.path().extension() == ".xls";
        }
        const bool shown = program->previewWindow() && program->previewWindow()->isVisible();
        return std::string(shown ? "preview shown" : saved ? "workbook saved" : "nothing saved");
    });
    click(form1(), "PushButton22");
    const std::vector<std::pair<std::string, std::string>> expected = {
        { "Writing the sheet...", "nothing saved" },
        { "Saving the workbook...", "nothing saved" },
        { "Opening the saved workbook...", "workbook saved" },
        { "Drawing the picture of the sheet...", "workbook saved" },
        { "Showing the preview...", "workbook saved" },
    };
    EXPECT_EQ(texts.painted, expected);
    EXPECT_TRUE(form2().isVisible());
    EXPECT_TRUE(status->text().isEmpty());
    EXPECT_TRUE(status->toolTip().isEmpty());
}

} // namespace
} // namespace penmoor::testing
