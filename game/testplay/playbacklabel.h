#pragma once

#include <QLabel>

class StatusBarView;

// The sign of a watched tape and its speed, "Playback 4x" ("Просмотр 4x"),
// in the status bar's free space between the bombs count and the level
// name's centred text, so that it moves none of the bar's elements. It takes
// the level name's font and colour.
class PlaybackLabel : public QLabel {
public:
    PlaybackLabel(StatusBarView* bar, bool english);

    // `speed`: the ticks played per game period, 1, 2, 4 or 8.
    void setSpeed(int speed);

    static QString text(bool english, int speed);

private:
    bool english_;
};
