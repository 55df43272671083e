/*
 * Drives the message panel directly through showmessageimage, hideMessage, setEnglish and
 * Timer2Timer, and checks what it shows. A second message is dropped while one is up, and the
 * language at the time of the call picks the text. Long texts are narrowed, or shortened in the
 * middle, until they fit the label. The background cycles through six skin tiles. Each test builds
 * a fresh fixture, so no message state carries over.
 */
#include <QFontMetrics>
#include <string_view>

#include "formfixture.h"
#include "language.h"

namespace {

TEST(MessagePanel, TheFirstMessageStaysUntilThePanelIsHidden)
{
    FormFixture f;
    TForm1& form = f.form();
    form.showmessageimage(std::string("The diamond has been destroyed by an explosive wave"), std::string("Алмаз"));
    // Shown while the first message is still up, so it is dropped and the label keeps the first
    // text.
    form.showmessageimage(std::string("You have been killed by explosion"), std::string("Взрыв"));
    EXPECT_TRUE(form.MessagePanel->isVisible());
    EXPECT_TRUE(form.Timer2.isActive());
    EXPECT_EQ(form.MessagePanel->messageLabel->text(),
              QStringLiteral("The diamond has been destroyed by an explosive wave"));
    // In front of everything, the title panel included.
    EXPECT_EQ(form.childAt(form.MessagePanel->geometry().center())->parentWidget(), form.MessagePanel);

    // Hiding stops Timer2; after that the next message is shown again.
    form.hideMessage();
    EXPECT_FALSE(form.Timer2.isActive());
    form.showmessageimage(std::string("You have been killed by explosion"), std::string("Взрыв"));
    EXPECT_EQ(form.MessagePanel->messageLabel->text(), QStringLiteral("You have been killed by explosion"));
}

TEST(MessagePanel, RussianTextFollowsTheLanguageWhenGiven)
{
    FormFixture f;
    TForm1& form = f.form();
    form.setEnglish(0);
    form.showmessageimage(std::string("P A U S E"), std::string("П А У З А"));
    EXPECT_EQ(form.MessagePanel->messageLabel->text(), QStringLiteral("П А У З А"));
    const QFontMetrics metrics(form.MessagePanel->messageLabel->font());
    // Each listed Cyrillic letter, upper and lower case, is checked code point by code point for a
    // glyph in the label's font.
    for (char32_t c : std::u32string_view(U"ПАУЗАЁЯжщ"))
        EXPECT_TRUE(metrics.inFontUcs4(c)) << std::hex << std::uint32_t(c);
    form.setEnglish(1);   // a message on the screen keeps its language
    EXPECT_EQ(form.MessagePanel->messageLabel->text(), QStringLiteral("П А У З А"));
}

// The message font keeps its 16-pixel height; a text wider than the panel is
// narrowed to fit instead of being cut off at both ends.
TEST(MessagePanel, LongMessagesFitTheirBox)
{
    struct Case {
        const char* english;
        bool narrowed;
    };
    // narrowed is true only for texts wider than the label at normal width; a stretch of 0 means
    // none is set, so only a value below 100 counts as narrowed.
    const Case cases[] = {
        {"P A U S E", false},
        {"You have encountered an enemy", false},
        {"The diamond has been destroyed by an explosive wave", true},
        {"You have been losted from an explosive wave", false},
        {"The game a-rather-long-name-for-a-saved-game.hvk has been deleted", true},
    };
    for (const Case& c : cases) {
        FormFixture f;
        TForm1& form = f.form();
        form.showmessageimage(std::string(c.english), std::string("x"));
        QLabel* label = form.MessagePanel->messageLabel;
        SCOPED_TRACE(c.english);
        EXPECT_EQ(label->text(), QString::fromUtf8(c.english));
        EXPECT_EQ(label->font().pixelSize(), 16);
        EXPECT_TRUE(label->font().bold());
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
        EXPECT_EQ(label->font().stretch() < 100 && label->font().stretch() != 0, c.narrowed);
    }
}

// A failure message with a name too long even for the narrowest cut keeps its
// words and the name's end; the middle of the name gives way to "…".
TEST(MessagePanel, ANameTooLongForTheLineIsShortenedInTheMiddle)
{
    // 260 capital L's plus the extension make a name that no narrowing can fit, so only the middle
    // cut can make it fit.
    std::string name(260, 'L');
    name += ".hvk";   // (string + literal here trips a false -Warray-bounds of GCC 12)
    const TextPair cases[] = {msgCannotSave(name), msgCannotLoad(name), msgCannotDelete(name)};
    for (const TextPair& c : cases) {
        // Each message is tried in English (1) and in Russian (0), each time on a fresh window.
        for (std::uint8_t english : {1, 0}) {
            FormFixture f;
            TForm1& form = f.form();
            form.setEnglish(english);
            form.showmessageimage(c.english, c.russian);
            QLabel* label = form.MessagePanel->messageLabel;
            const QString full = QString::fromStdString(c.in(english));
            // The words are the text up to the name's first 'L'; the label must keep them whole
            // and begin the name with at least three of its letters.
            const QString words = full.left(full.indexOf(QLatin1Char('L')));
            SCOPED_TRACE(full.left(40).toStdString());
            EXPECT_TRUE(label->text().startsWith(words + QStringLiteral("LLL"))) << label->text().toStdString();
            EXPECT_TRUE(label->text().endsWith(QStringLiteral("LLL.hvk")));
            EXPECT_TRUE(label->text().contains(QChar(0x2026)));
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
        }
    }
}

TEST(MessagePanel, BackgroundAnimatesThroughSixFrames)
{
    FormFixture f;
    TForm1& form = f.form();
    // showmessageimage resets msgframe to 0, so the first tick after it draws frame 0.
    EXPECT_EQ(form.msgframe, 1);   // frame 0 drawn once at start-up
    form.showmessageimage(std::string("x"), std::string("x"));
    EXPECT_EQ(form.msgframe, 0);
    // Seven ticks cover the six frames and the wrap: tick 6 draws frame 0 again and leaves
    // msgframe at 1. Frame n is the skin tile in column n of tile row 7. For frame 2, the panel
    // pixel at (7, 11) must equal skin pixel (67, 221). Panel tiles 0 and 13 are both checked.
    for (int frame = 0; frame < 7; ++frame) {
        form.Timer2Timer();
        const QImage& back = form.MessagePanel->MessageImage->image();
        const int tile = frame % 6;
        for (int i : {0, 13})
            EXPECT_EQ(back.pixel(i * 30 + 7, 11), form.skin.pixel(tile * 30 + 7, 7 * 30 + 11)) << frame;
        EXPECT_EQ(form.msgframe, (frame + 1) % 6);
    }
}

}  // namespace
