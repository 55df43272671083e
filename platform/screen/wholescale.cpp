#include "wholescale.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <xcb/xcb.h>

namespace wholescale {

namespace {

// Qt's documented scale variables that the application object made next
// reads: the global factor, the factors of the screens (which win over the
// desktop's Xft.dpi), scaling on, and the screens' factors not rounded.
constexpr const char* globalFactor = "QT_SCALE_FACTOR";
constexpr const char* screenFactors = "QT_SCREEN_SCALE_FACTORS";
constexpr const char* scalingOn = "QT_ENABLE_HIGHDPI_SCALING";
constexpr const char* rounding = "QT_SCALE_FACTOR_ROUNDING_POLICY";

// Every screen's own factor is set to this, so that the desktop's drops out
// and the global factor makes up the rest. Qt takes a screen factor of 1 for
// none at all, hence 2; its half and its multiples are exact numbers.
constexpr double screenFactor = 2;

// The dpi the X server declares for its screen (Xvfb -dpi, Xorg -dpi or
// DisplaySize); Qt reads only the monitors' own sizes. 0 elsewhere.
double xServerDpi()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return 0;
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(x11->connection())).data;
    if (!root || root->width_in_millimeters == 0)
        return 0;
    return root->width_in_pixels * 25.4 / root->width_in_millimeters;
}

// What a throwaway application object sees of the primary screen.
struct Reading {
    ScreenFacts facts;
    double ratio = 1;   // the primary screen's device pixel ratio
    int screens = 1;
};

Reading readScreen()
{
    int argc = 1;
    char name[] = "wholescale";
    char* argv[] = {name, nullptr};
    QGuiApplication throwaway(argc, argv);
    Reading r;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return r;
    r.ratio = screen->devicePixelRatio();
    r.screens = int(QGuiApplication::screens().size());
    r.facts.desktopFactor = r.ratio;
    r.facts.width = int(std::lround(screen->geometry().width() * r.ratio));
    r.facts.height = int(std::lround(screen->geometry().height() * r.ratio));
    r.facts.declaredDpi = std::max(xServerDpi(), screen->physicalDotsPerInch() * r.ratio);
    return r;
}

void set(const char* name, const QByteArray& value) { qputenv(name, value); }

}  // namespace

NextApplication::NextApplication(std::optional<int> requested)
    : variables_{{{globalFactor, {}}, {screenFactors, {}}, {scalingOn, {}}, {rounding, {}}}}
{
    for (Variable& v : variables_)
        if (qEnvironmentVariableIsSet(v.name))
            v.user = qgetenv(v.name);
    xHold_ = xcb_connect(nullptr, nullptr);

    // First as the user's settings have it: Qt's factor for the screen holds
    // the user's QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS, the desktop's
    // Xft.dpi and a Wayland output's own scale. That is the wish.
    const Reading user = readScreen();
    facts_ = user.facts;
    facts_.requested = requested;
    k_ = screenscale::choose(facts_);

    // Then with Qt's part of the factor made 1: what remains is the display
    // server's own (a Wayland output's scale), which Qt applies in any case.
    // A ratio of exactly 1 has none (short of a user's factor that cancels
    // it to the digit), and the second reading is saved.
    QByteArray everyScreen;
    for (int i = 0; i < user.screens; ++i)
        everyScreen += (i ? ";" : "") + QByteArray::number(screenFactor);
    set(screenFactors, everyScreen);
    set(scalingOn, "1");
    set(rounding, "PassThrough");
    set(globalFactor, QByteArray::number(1 / screenFactor));
    const double own = user.ratio == 1 ? 1 : readScreen().ratio;

    set(globalFactor, QByteArray::number(k_ / (screenFactor * own), 'g', 17));
}

NextApplication::~NextApplication() { restore(); }

void NextApplication::restore()
{
    if (restored_)
        return;
    restored_ = true;
    for (const Variable& v : variables_) {
        if (v.user)
            qputenv(v.name, *v.user);
        else
            qunsetenv(v.name);
    }
    xcb_disconnect(xHold_);
}

int inUse()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int k = screen ? int(std::lround(screen->devicePixelRatio())) : 1;
    return std::clamp(k, screenscale::leastRequest, screenscale::mostRequest);
}

}  // namespace wholescale
