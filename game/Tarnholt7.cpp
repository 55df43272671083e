#include <QApplication>
#include <QScreen>
#include <iostream>
#include <optional>
#include <variant>

#include "Unit1.h"
#include "bmpcodec.h"
#include "playoptions.h"
#include "proofcheck.h"
#include "replaycommand.h"
#include "settingsstore.h"
#include "tape.h"
#include "testplay.h"

namespace {
int badArguments(const std::string& why)
{
    std::cerr << "Tarnholt7: " << why << '\n';
    return 2;
}

// What the program needs before the window opens: the options and, for test
// play, the level and the tape, read and checked.
struct Setup {
    PlayOptions options;
    std::optional<Bitmap> level;
    std::vector<TapeLine> tape;
    CarriedOver counts;
};

// The setup, or the exit status of a call answered or refused here.
std::variant<Setup, int> prepare(const std::vector<std::string>& args)
{
    const PlayOptionsResult parsed = parsePlayOptions(args);
    if (!parsed.error.empty())
        return badArguments(parsed.error);
    Setup setup;
    setup.options = parsed.options;
    const PlayOptions& options = setup.options;
    if (options.mode == PlayOptions::Mode::help || options.mode == PlayOptions::Mode::version) {
        std::cout << (options.mode == PlayOptions::Mode::help ? helpText() : versionText());
        return 0;
    }
    if (options.mode != PlayOptions::Mode::game) {
        BmpResult read = readBmpFile(options.level);
        if (!read.bitmap)
            return badArguments(options.level + ": " + read.error);
        setup.level = std::move(read.bitmap);
    }
    if (options.mode == PlayOptions::Mode::watch) {
        std::string text;
        if (!readWholeFile(options.tape, text))
            return badArguments(options.tape + ": cannot be read");
        auto lines = parseTape(text);
        if (const auto* err = std::get_if<TapeError>(&lines))
            return badArguments(options.tape + ":" + std::to_string(err->line) + ": " + err->message);
        setup.tape = std::move(std::get<std::vector<TapeLine>>(lines));
        setup.counts = countsOfTape(text);   // as recorded, unless given
    }
    if (options.lives)
        setup.counts.lives = *options.lives;
    if (options.bombs)
        setup.counts.bombs = *options.bombs;
    return setup;
}
}  // namespace

int main(int argc, char** argv)
{
    // Every argument is the program's own: a wrong call, whatever its values,
    // is told in one line before the window system is reached, so also where
    // there is no display; help and version need none either.
    std::variant<Setup, int> prepared = prepare(std::vector<std::string>(argv + 1, argv + argc));
    if (const int* status = std::get_if<int>(&prepared))
        return *status;
    Setup& setup = std::get<Setup>(prepared);

    int qtArgc = 1;   // the program's name only: Qt takes no option from the command line
    QApplication app(qtArgc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tarnholt 7.0"));

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    TForm1 form(QCoreApplication::applicationDirPath() + QStringLiteral("/"), screen.width(), screen.height(),
                SettingsStore::defaultFile());
    if (setup.level)
        startTestPlay(form, setup.options, std::move(*setup.level), std::move(setup.tape), setup.counts);
    form.showFullScreen();
    app.exec();
    return form.exitStatus();
}
