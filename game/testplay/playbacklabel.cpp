/*
 * Puts the playback sign on the status bar. The constructor copies the level label's font and
 * colour, places the label right of the bombs counter and shows it. setSpeed rewrites the text and
 * fits the width to it. The bar's levellabel must already exist when this is constructed.
 */
#include "playbacklabel.h"

#include "statusbar.h"

namespace {
// Right of BombLabel (80 + 20), with the counters' top and height.
constexpr int signLeft = 108;
constexpr int signTop = 9;
constexpr int signHeight = 13;
}  // namespace

PlaybackLabel::PlaybackLabel(StatusBarView* bar, bool english) : QLabel(bar), english_(english)
{
    setObjectName(QStringLiteral("playbacklabel"));
    setFont(bar->levellabel->font());
    setTextColour(this, textColour(bar->levellabel));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    // Clicks pass through to the bar underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    move(signLeft, signTop);
    show();
}

void PlaybackLabel::setSpeed(int speed)
{
    setText(text(english_, speed));
    // The width follows the text each time, so every speed's sign takes only the room it needs,
    // while the height stays the counters' 13.
    resize(fontMetrics().horizontalAdvance(QLabel::text()), signHeight);
}

QString PlaybackLabel::text(bool english, int speed)
{
    return (english ? QStringLiteral("Playback %1x") : QStringLiteral("Просмотр %1x")).arg(speed);
}
