#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <iostream>

#include "Unit1.h"
#include "assets.h"
#include "programfolder.h"
#include "quitonsignal.h"
#include "scaleoption.h"
#include "wholescale.h"

namespace {
const char* const helpText =
    "usage: cavedraft2 [--scale N]\n"
    "       cavedraft2 --help | --version\n"
    "The level editor of Tarnholt: paints, checks, loads and saves level pictures.\n"
    "  --scale N   draw the editor N times larger, 1 to 8\n"
    "  --help      print this help\n"
    "  --version   print the version\n";
}  // namespace

int main(int argc, char** argv)
{
    // The editor's one option, --scale N; a wrong one is told in one line
    // before the window system is reached. Anything else is left to Qt.
    std::vector<std::string> args(argv + 1, argv + argc);
    // Help and version, anywhere on the line, answer without a display, as the game's do.
    for (const std::string& arg : args)
        if (arg == "--help" || arg == "--version") {
            std::cout << (arg == "--help" ? helpText : "cavedraft2 2.0\n");
            return 0;
        }
    const ScaleOption scale = takeScaleOption(args);
    if (!scale.error.empty()) {
        std::cerr << "cavedraft2: " << scale.error << '\n';
        return 2;
    }

    QApplication app(argc, argv);
    quitOnSignals();
    wholescale::applyChosen(scale.scale);   // from here on the screen is in logical pixels
    QIcon icon;   // the pictures the desktop entry installs
    for (const QString& picture : assets::iconPictures(QStringLiteral("cavedraft2")))
        icon.addFile(picture);
    app.setWindowIcon(icon);
    TForm1 form(programFolder());
    form.adjustSize();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    form.move(screen.center() - form.rect().center());
    form.show();
    return app.exec();
}
