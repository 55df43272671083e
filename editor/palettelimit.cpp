// A tool paints only what the picture can store: a palette picture that
// lacks a kind's colour gets it in a free entry, or the cell is left alone
// and the user is told why.
#include "Unit1.h"

#include <QTimer>
#include <algorithm>

#include "editorfield.h"
#include "bmpcodec.h"
#include "editortexts.h"
#include "paletteroom.h"

using namespace editorfield;

bool TForm1::toolFits(int x, int y)
{
    const Rgb lime = cell::colour(cell::player);
    const Rgb groundColour = cell::colour(cell::ground);
    // The player tool turns every other player into ground; the scan for
    // one is made only where ground is not stored as it is.
    if (toolcolor == lime && storedColour(level_source.format(), groundColour) != groundColour) {
        const int width = std::min(fieldWidth, level_source.width());
        const int height = std::min(fieldHeight, level_source.height());
        bool another = false;
        for (int cx = 0; cx < width && !another; ++cx)
            for (int cy = 0; cy < height && !another; ++cy)
                another = (cx != x || cy != y) && level_source.pixel(cx, cy) == lime;
        if (another && !makeRoomFor(level_source, groundColour)) {
            refusePaint(cell::ground);
            return false;
        }
    }
    if (makeRoomFor(level_source, toolcolor)) return true;
    refusePaint(cell::fromColour(toolcolor));
    return false;
}

// The stroke ends, and one message says why, however many cells of it were
// refused: it is shown once the handler that refused them has returned.
void TForm1::refusePaint(cell::Kind kind)
{
    mousepressed = false;
    if (noRoomNoticePending_) return;
    noRoomNoticePending_ = true;
    QTimer::singleShot(0, this, [this, kind] {
        noRoomNoticePending_ = false;
        const Tool& tool = toolOf(kind);
        const QString name = QString::fromUtf8(english ? tool.hintEnglish : tool.hintRussian);
        dialogs_->message(this, editortext::noRoomInPalette.pick(english).arg(name));
    });
}
