/*
 * Scans the 60 x 40 field for the player's colour and for any diamond or enemy colour, and words
 * the refusal when either is missing.
 */
#include "levelcheck.h"

#include "cellkind.h"
#include "editortexts.h"

LevelCheck checkLevel(const Bitmap& level)
{
    LevelCheck check;
    const Rgb lime = cell::colour(cell::player);
    const Rgb targets[] = {cell::colour(cell::diamond), cell::colour(cell::yenemy), cell::colour(cell::oenemy)};
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 40; ++y) {
            // Cells beyond a smaller picture are skipped, so they count as neither a player nor a
            // target.
            if (!level.contains(x, y)) continue;
            const Rgb c = level.pixel(x, y);
            check.player = check.player || c == lime;
            for (const Rgb& t : targets) check.target = check.target || c == t;
        }
    return check;
}

QString checkErrorText(const LevelCheck& check, bool english)
{
    using namespace editortext;
    const QString space = QStringLiteral(" ");
    const QString crlf = QStringLiteral("\r\n");
    const QString p = check.player ? QString() : checkNoPlayer.pick(english);
    const QString t = check.target ? QString() : checkNoTarget.pick(english);
    // A missing item fills its own line. An item that is present leaves its line as two spaces, so
    // the text keeps four lines either way.
    return checkHeading.pick(english) + crlf + space + p + space + crlf + space + t + space + crlf +
           checkNotSaved.pick(english);
}
