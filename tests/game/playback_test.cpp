// A watched tape says so in the status bar, with its speed, in the window's
// language, where it moves none of the bar's elements; test play shows no
// such sign.

#include <QLabel>
#include <QRect>
#include <vector>

#include "formfixture.h"
#include "tape.h"
#include "testplay.h"

namespace {

// Every element of the status bar and where it lies.
std::vector<QRect> barElements(TForm1& form)
{
    std::vector<QRect> rects;
    for (QWidget* w : form.TopPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->objectName() != QStringLiteral("playbacklabel"))
            rects.push_back(w->geometry());
    return rects;
}

QLabel* playbackLabel(TForm1& form)
{
    return form.TopPanel->findChild<QLabel*>(QStringLiteral("playbacklabel"));
}

// The part of the level label its centred text covers.
QRect levelTextRect(const QLabel* label)
{
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    return QRect(label->x() + (label->width() - width) / 2, label->y(), width, label->height());
}

void startPlayback(TForm1& form, PlayOptions::Mode mode)
{
    PlayOptions options;
    options.mode = mode;
    options.level = "level7.bmp";
    options.tape = mode == PlayOptions::Mode::watch ? "level7.tape" : "";
    Tape tape = std::get<Tape>(parseTape("~100\n"));
    startTestPlay(form, options, levelFromRows({"", "@.*"}), std::move(tape), CarriedOver{3, 5});
}

TEST(Playback, TheWatchShowsItsSpeedInTheFreeSpaceOfTheStatusBar)
{
    const struct {
        int width;
        std::uint8_t english;
        const char* texts[7];   // at the start, then after + + + + - -
    } cases[] = {
        {1024, 1, {"Playback 1x", "Playback 2x", "Playback 4x", "Playback 8x", "Playback 8x", "Playback 4x", "Playback 2x"}},
        {1024, 0, {"Просмотр 1x", "Просмотр 2x", "Просмотр 4x", "Просмотр 8x", "Просмотр 8x", "Просмотр 4x", "Просмотр 2x"}},
        {1920, 1, {"Playback 1x", "Playback 2x", "Playback 4x", "Playback 8x", "Playback 8x", "Playback 4x", "Playback 2x"}},
    };
    const Qt::Key keys[] = {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Minus};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.texts[0]) + " at " + std::to_string(c.width));
        FormFixture fixture(c.width, 768);
        TForm1& form = fixture.form();
        form.setEnglish(c.english);
        const std::vector<QRect> before = barElements(form);
        startPlayback(form, PlayOptions::Mode::watch);
        QLabel* label = playbackLabel(form);
        ASSERT_NE(label, nullptr);
        for (int step = 0; step < 7; ++step) {
            if (step > 0)
                fixture.key(keys[step - 1]);
            EXPECT_EQ(label->text(), QString::fromUtf8(c.texts[step]));
            EXPECT_TRUE(label->isVisible());
            EXPECT_EQ(barElements(form), before);
            // All of its text shows, clear of the counters and the level's name.
            const QRect text(label->pos(), QSize(label->fontMetrics().horizontalAdvance(label->text()), label->height()));
            EXPECT_TRUE(label->rect().contains(QRect(QPoint(0, 0), text.size())));
            EXPECT_TRUE(form.TopPanel->rect().contains(text));
            for (QWidget* w : {static_cast<QWidget*>(form.TopPanel->PlayerImage), static_cast<QWidget*>(form.TopPanel->BombLabel)})
                EXPECT_FALSE(w->geometry().intersects(text));
            EXPECT_FALSE(levelTextRect(form.TopPanel->levellabel).intersects(text))
                << form.TopPanel->levellabel->text().toStdString();
        }
        EXPECT_EQ(label->palette().color(QPalette::WindowText),
                  form.TopPanel->levellabel->palette().color(QPalette::WindowText));
    }
}

TEST(Playback, TestPlayShowsNoSign)
{
    FormFixture fixture;
    startPlayback(fixture.form(), PlayOptions::Mode::play);
    EXPECT_EQ(playbackLabel(fixture.form()), nullptr);
}

}  // namespace
