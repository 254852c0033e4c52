/*
 * Checks the desktop side of the shell: a draw in the opening band sends userguide.html in the
 * program folder to the desktop as a local file URL, and the application icon offers each listed
 * square size. UrlRecorder takes the browser's place as the handler registered for the file
 * scheme.
 */
#include "shell/makerpage.h"
#include "shell/qt/applicationicon.h"
#include "shell/qt/desktop.h"
#include "shell/qt/qtpaths.h"

#include <QDesktopServices>
#include <QIcon>
#include <QObject>
#include <QUrl>

#include <gtest/gtest.h>

namespace penmoor {

// Stands in for the desktop's web browser.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

namespace {

TEST(Desktop, TheUserGuideGoesToTheDesktopsBrowserAsALocalFile)
{
    UrlRecorder browser;
    // The handler is called by slot name, so open must stay a slot.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "open");
    const std::filesystem::path folder = std::filesystem::path("/programs") / "Penmoor 2";
    // 0.5 is outside the opening band, so nothing opens; the 0.06 draw below opens the page once.
    OpenMakerPage([] { return 0.5; }, folder, openPageOnDesktop);
    EXPECT_TRUE(browser.opened.isEmpty());
    OpenMakerPage([] { return 0.06; }, folder, openPageOnDesktop);
    // Unregistered before the assertions, so a failed ASSERT cannot leave the handler in place.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_TRUE(browser.opened.front().isLocalFile());
    EXPECT_EQ(toPath(browser.opened.front().toLocalFile()), folder / "userguide.html");
}

TEST(Desktop, TheApplicationIconComesInEverySize)
{
    const QIcon icon = applicationIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : { 16, 32, 48, 64, 128, 256 }) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        EXPECT_EQ(icon.pixmap(size).size(), QSize(size, size)) << size;
    }
}

} // namespace
} // namespace penmoor

#include "desktop_test.moc"
