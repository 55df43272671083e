#include <QApplication>
#include <iostream>
#include <optional>
#include <variant>

#include "Unit1.h"
#include "bmpcodec.h"
#include "playoptions.h"
#include "replaycommand.h"
#include "settingsstore.h"
#include "tape.h"
#include "tapefile.h"
#include "tapewrite.h"
#include "testplay.h"
#include "wholescale.h"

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
    Tape tape;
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
    if (options.mode == PlayOptions::Mode::play && !options.tape.empty()) {
        // --record names a tape file: never the level or anything else there.
        if (const std::string problem = tapeTargetProblem(options.tape); !problem.empty())
            return badArguments("--record " + options.tape + ": " + problem);
    }
    if (options.mode == PlayOptions::Mode::watch) {
        // Within the tape limits, refused at once beyond them.
        const TapeFile file = readTapeFile(options.tape);
        if (file.state != TapeFile::State::read)
            return badArguments(options.tape + ": " + file.problem());
        auto lines = parseTape(file.text);
        if (const auto* err = std::get_if<TapeError>(&lines))
            return badArguments(options.tape + (err->beyondLimit() ? "" : ":" + std::to_string(err->line)) + ": " +
                                err->message);
        setup.tape = std::move(std::get<Tape>(lines));
        setup.counts = countsOfTape(file.text);   // as recorded, unless given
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

    wholescale::NextApplication scale(setup.options.scale);
    if (!scale.notice().empty())
        std::cerr << "Tarnholt7: " << scale.notice() << '\n';
    int qtArgc = 1;   // the program's name only: Qt takes no option from the command line
    QApplication app(qtArgc, argv);   // from here on the screen is in logical pixels
    scale.restore();

    // Laid out in whole logical pixels, never wider than the screen.
    const QSize screen = scale.logicalScreen();
    TForm1 form(QCoreApplication::applicationDirPath() + QStringLiteral("/"), screen.width(), screen.height(),
                SettingsStore::defaultFile());
    // The application title: X11 shows it as the window's icon name. As Qt's
    // display name it would be appended to the window's name, which is
    // "Tarnholt" alone.
    form.setWindowIconText(QStringLiteral("Tarnholt 7.0"));
    if (setup.level)
        startTestPlay(form, setup.options, std::move(*setup.level), std::move(setup.tape), setup.counts);
    form.showFullScreen();
    app.exec();
    return form.exitStatus();
}
