#include "formfixture.h"

#include <QApplication>
#include <QWindow>

#include "cellkind.h"
#include "settingskey.h"

Bitmap levelFromRows(std::initializer_list<const char*> rows)
{
    Bitmap level(fieldWidth, fieldHeight);
    std::vector<std::string> lines(rows.begin(), rows.end());
    for (int y = 0; y < fieldHeight; ++y) {
        for (int x = 0; x < fieldWidth; ++x) {
            char c = '.';
            if (std::size_t(y) < lines.size() && std::size_t(x) < lines[std::size_t(y)].size())
                c = lines[std::size_t(y)][std::size_t(x)];
            if (x == 0 || y == 0 || x == fieldWidth - 1 || y == fieldHeight - 1)
                c = '#';
            level.setPixel(x, y, cell::colour(cell::fromAscii(c).value_or(cell::ground)));
        }
    }
    return level;
}

namespace {

// Swallows the timer events of the window's three timers: they stay active
// with their intervals, but tick only when a test calls their handlers. A
// key click processes pending events, and on a slow machine a real tick
// could otherwise slip in between two keys of a tape.
class HandTicked : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

}  // namespace

QString laterStartSettings(const QString& folder)
{
    const QString file = folder + QStringLiteral("/HKEY_LOCAL_MACHINE.ini");
    SettingsStore store(file);
    EXPECT_TRUE(store.openKey(SettingsKey::path, true));
    EXPECT_TRUE(store.closeKey());
    return file;
}

FormFixture::FormFixture(int width, int height, QString settingsFile)
    : D(dir_.path() + QStringLiteral("/")),
      settingsFile_(settingsFile.isEmpty() ? laterStartSettings(settingsDir_.path()) : std::move(settingsFile)),
      width_(width),
      height_(height)
{
    restart();
}

void FormFixture::restart()
{
    form_.reset();
    form_ = std::make_unique<TForm1>(D, width_, height_, settingsFile_);
    auto* handTicked = new HandTicked(form_.get());
    for (QTimer* t : {&form_->Timer1, &form_->Timer2, &form_->Timer3})
        t->installEventFilter(handTicked);
    form_->builtinLevelSource = [this](std::uint32_t n) -> const Bitmap* {
        auto it = levels_.find(n);
        return it == levels_.end() ? nullptr : &it->second;
    };
    form_->show();
    QApplication::setActiveWindow(form_.get());
}

void FormFixture::key(Qt::Key k, Qt::KeyboardModifiers mods)
{
    // QTest finds no text for AltGr and refuses it; the key carries none.
    if (k == Qt::Key_AltGr)
        QTest::sendKeyEvent(QTest::Click, form_->windowHandle(), k, QString(), mods);
    else
        QTest::keyClick(form_->windowHandle(), k, mods);
}

void FormFixture::startInternalGame()
{
    key(Qt::Key_Space);   // skips the title
    key(Qt::Key_Return);
    key(Qt::Key_Right);
    key(Qt::Key_Return);
}
