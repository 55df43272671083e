#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <iostream>

#include "Unit1.h"
#include "assets.h"
#include "editoroptions.h"
#include "programfolder.h"
#include "quitonsignal.h"
#include "wholescale.h"

int main(int argc, char** argv)
{
    // Every argument is the program's own: a wrong call is told in one line
    // before the window system is reached; help and version need no display.
    const EditorOptionsResult parsed = parseEditorOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "cavedraft2: " << parsed.error << '\n';
        return 2;
    }
    if (parsed.options.mode != EditorOptions::Mode::edit) {
        std::cout << (parsed.options.mode == EditorOptions::Mode::help ? editorHelpText() : editorVersionText());
        return 0;
    }

    wholescale::NextApplication scale(parsed.options.scale);
    if (!scale.notice().empty())
        std::cerr << "cavedraft2: " << scale.notice() << '\n';
    int qtArgc = 1;   // the program's name only: Qt takes no option from the command line
    QApplication app(qtArgc, argv);   // from here on the screen is in logical pixels
    scale.restore();
    quitOnSignals();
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
