// Every built-in level's winning tape, played through the real window: the
// keys go through the key preview and the play keys, the ticks through the
// window's simulation timer handler. The window must win exactly as the
// headless replay tool does.
#include <QFile>

#include "builtinlevels.h"
#include "formfixture.h"
#include "tape.h"

namespace {

Qt::Key qtKeyOf(std::uint16_t vk)
{
    switch (vk) {
    case 37: return Qt::Key_Left;
    case 38: return Qt::Key_Up;
    case 39: return Qt::Key_Right;
    case 40: return Qt::Key_Down;
    default: return Qt::Key_T;  // the self-destruction key
    }
}

Tape tapeOfLevel(int n)
{
    QFile file(QStringLiteral(TARNHOLT_LEVEL_SOURCES "/level%1.tape").arg(n, 2, 10, QLatin1Char('0')));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    auto parsed = parseTape(file.readAll().toStdString());
    return std::holds_alternative<Tape>(parsed) ? std::get<Tape>(parsed) : Tape{};
}

class TapeInWindow : public ::testing::TestWithParam<int> {};

TEST_P(TapeInWindow, WinsTheLevel)
{
    const int n = GetParam();
    const Bitmap* level = builtinLevel(std::uint32_t(n));
    ASSERT_NE(level, nullptr);
    const Tape tape = tapeOfLevel(n);
    ASSERT_FALSE(tape.empty());

    // A new game from the menu, whose first level is level n's picture.
    FormFixture fixture;
    fixture.setBuiltinLevel(1, *level);
    fixture.startInternalGame();
    TForm1& form = fixture.form();
    ASSERT_EQ(form.world.phase, phase_play);

    for (std::size_t step = 0; step < tape.steps(); ++step) {
        for (const TapeEvent& e : tape.events(step)) {
            Qt::KeyboardModifiers mods;
            if (e.shift) mods |= Qt::ShiftModifier;
            if (e.ctrl) mods |= Qt::ControlModifier;
            fixture.key(qtKeyOf(e.vk), mods);
        }
        for (std::uint32_t t = 0; t < tape.ticks(step) && form.Timer1.isActive(); ++t)
            form.Timer1Timer();
        if (!form.Timer1.isActive())
            break;
    }

    EXPECT_EQ(form.world.phase, phase_level_done);
    EXPECT_FALSE(form.Timer1.isActive());
    EXPECT_EQ(form.MessagePanel->messageLabel->text(), QStringLiteral("You have passed level 1 !!!"));
}

INSTANTIATE_TEST_SUITE_P(BuiltinLevels, TapeInWindow, ::testing::Range(1, 31));

}  // namespace
