#pragma once

#include <QByteArray>
#include <QSize>
#include <array>
#include <optional>
#include <string>

#include "scalechoice.h"

struct xcb_connection_t;

// The whole scale factor k of the game and the editor. Both run on Qt's own
// high-DPI scaling with a whole factor: every size and position the windows
// use is a logical pixel (the screen's size divided by k), drawn as k x k real
// pixels; text is laid out at the logical size and drawn at the real one.
//
// Qt takes its factor only from its documented variables, read when the
// application object is made, so k is chosen before that: a throwaway
// application object reads the screen, and the variables are set for the
// one made next.
namespace wholescale {

// Made before the QApplication: reads the primary screen, chooses k for it
// (screenscale::choose) and sets Qt's scale variables so that the application
// object made next draws at k, whatever the desktop's own settings. Call
// restore() once that object exists: the variables are then the user's again,
// so no program started from here inherits a factor it did not choose.
class NextApplication {
public:
    explicit NextApplication(std::optional<int> requested);
    ~NextApplication();
    NextApplication(const NextApplication&) = delete;
    NextApplication& operator=(const NextApplication&) = delete;

    void restore();

    int k() const { return k_; }
    const ScreenFacts& facts() const { return facts_; }
    // The logical screen, whole logical pixels only: never wider or higher
    // than the screen once enlarged by k.
    QSize logicalScreen() const { return QSize(facts_.width / k_, facts_.height / k_); }
    // One line for standard error when --scale was cut down; empty otherwise.
    std::string notice() const { return screenscale::cutDownNotice(facts_, k_); }

private:
    struct Variable {
        const char* name;
        std::optional<QByteArray> user;   // as the user had it; none when unset
    };

    ScreenFacts facts_;
    int k_ = 1;
    std::array<Variable, 4> variables_;
    bool restored_ = false;
    // A connection of our own to the X server from the first reading until
    // restore(): a server with no other client resets when its last one
    // leaves, as the throwaway application object does.
    xcb_connection_t* xHold_ = nullptr;
};

// The k this program draws at (the primary screen's ratio, rounded).
int inUse();

}  // namespace wholescale
