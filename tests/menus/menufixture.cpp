/*
 * Sets up each menu test: a temporary program folder holding levels, save and skins; a 1024 x 768
 * window holding a MenuScreen; and an event filter on the whole application that passes each key
 * press to MenuScreen::keyDown before the focused widget handles it. press clicks a key at the
 * focused widget so both routes run, highlight opens a line through the menus' own ShowMenu, and
 * visible and shownPanel report which panels are shown. TearDown removes the URL handler and the
 * filter before it destroys the window.
 */
#include "menufixture.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTest>

#include "menunav.h"
#include "vkeys.h"

namespace {

// The form's key preview: the menus see the key, then it goes on.
class KeyPreview : public QObject {
public:
    KeyPreview(QWidget* window, MenuScreen* menus) : window_(window), menus_(menus) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            // Qt hands an unaccepted key press on to the parent widgets and
            // the filter sees every hand-over; the menus take it once.
            QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : window_;
            // Only the first delivery, to the real receiver, and only inside the fixture window,
            // reaches the menus.
            if (watched == receiver && receiver->window() == window_) {
                const VKeyPress press = virtualKeyPress(*static_cast<QKeyEvent*>(event));
                menus_->keyDown(std::uint16_t(press.code), press.shift, press.ctrl, press.alt);
            }
        }
        // Returning false lets the key go on to the widget, so fields and lists still handle it.
        return false;
    }

private:
    QWidget* window_;
    MenuScreen* menus_;
};

} // namespace

void MenuFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    // The trailing slash lets relative paths such as "save/x.hvk" be appended directly, as the
    // expected loadsavegame strings assume.
    host.folder = dir.path() + QLatin1Char('/');
    for (const char* sub : {"levels", "save", "skins"})
        ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(sub)));
    window = std::make_unique<QWidget>();
    window->resize(1024, 768);
    menus = new MenuScreen(window.get(), host);
    menus->layout(1024, 768);
    menus->pointFileLists();
    preview = std::make_unique<KeyPreview>(window.get(), menus);
    // Installed on qApp so it sees key presses sent to any widget, line edits and lists included.
    qApp->installEventFilter(preview.get());
    // https pages go to urls.open instead of a browser, so tests can count the pages opened.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &urls, "open");
    window->show();
    window->activateWindow();
    // Key clicks need an active window, or no widget holds the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

void MenuFixture::TearDown()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    qApp->removeEventFilter(preview.get());
    window.reset();
}

void MenuFixture::touch(const QString& relative)
{
    QFile file(host.folder + relative);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

void MenuFixture::press(int qtKey, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : window.get(), static_cast<Qt::Key>(qtKey), modifiers);
}

void MenuFixture::highlight(std::uint8_t id)
{
    // Ids without a group, the main lines, are shown with no panel; any other id opens its group's
    // panel.
    const auto group = menunav::groupOf(id);
    if (group)
        menus->ShowMenu(group->panel, true, id, menus->menu_item());
    else
        menus->ShowMenu(MenuPanel::none, false, id, menus->menu_item());
}

bool MenuFixture::visible(MenuPanel panel) const
{
    return menus->panel(panel)->isVisible();
}

QWidget* MenuFixture::shownPanel() const
{
    QWidget* shown = nullptr;
    for (MenuPanel p : {MenuPanel::newbevel, MenuPanel::loadbevel, MenuPanel::savebevel, MenuPanel::keysbevel,
                        MenuPanel::aboutbevel, MenuPanel::skinsbevel, MenuPanel::languagebevel}) {
        if (menus->panel(p)->isVisible()) {
            // Two open panels fail the test, but the last one found is still returned.
            EXPECT_EQ(shown, nullptr) << "two sub-menus open";
            shown = menus->panel(p);
        }
    }
    return shown;
}
