#include "wholescale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <algorithm>
#include <cmath>
#include <xcb/xcb.h>

namespace wholescale {

namespace {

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

}  // namespace

ScreenFacts primaryScreenFacts(std::optional<int> requested)
{
    ScreenFacts facts;
    facts.requested = requested;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return facts;
    // Qt's factor for the screen already holds the user's QT_SCALE_FACTOR and
    // QT_SCREEN_SCALE_FACTORS and the desktop's Xft.dpi.
    const qreal factor = screen->devicePixelRatio();
    facts.desktopFactor = factor;
    facts.width = int(std::lround(screen->geometry().width() * factor));
    facts.height = int(std::lround(screen->geometry().height() * factor));
    facts.declaredDpi = std::max(xServerDpi(), screen->physicalDotsPerInch() * factor);
    return facts;
}

int applyChosen(std::optional<int> requested)
{
    const int k = screenscale::choose(primaryScreenFacts(requested));
    apply(k);
    return k;
}

void apply(int k)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    if (std::abs(screen->devicePixelRatio() - k) < 0.001)
        return;   // already so: nothing changes, pixel for pixel
    // Qt multiplies its global factor with the screen's own (Xft.dpi,
    // QT_SCREEN_SCALE_FACTORS); the global one is set so that the product is k.
    QHighDpiScaling::setGlobalFactor(1);
    QHighDpiScaling::setGlobalFactor(k / screen->devicePixelRatio());
}

}  // namespace wholescale
