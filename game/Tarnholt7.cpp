#include <QApplication>
#include <QScreen>
#include <algorithm>
#include <iostream>
#include <optional>
#include <variant>

#include "Unit1.h"
#include "bmpcodec.h"
#include "playoptions.h"
#include "replaycommand.h"
#include "scaleoption.h"
#include "settingsstore.h"
#include "tape.h"
#include "tapefile.h"
#include "tapewrite.h"
#include "wholescale.h"

namespace {
int badArguments(const std::string& why)
{
    std::cerr << "Tarnholt7: " << why << '\n';
    return 2;
}

// What the game needs before the window opens: the scale asked for, and for
// test play the options, the level and the tape, read and checked.
struct StartSetup {
    std::optional<int> scale;   // --scale
    PlayOptions options;
    std::optional<Bitmap> level;
    Tape tape;
    CarriedOver counts;
};

// The setup, or the exit status of a wrong call (told on one line).
std::variant<StartSetup, int> prepareStart(std::vector<std::string> args)
{
    const ScaleOption scale = takeScaleOption(args);
    if (!scale.error.empty())
        return badArguments(scale.error);
    const PlayOptionsResult parsed = parsePlayOptions(args);
    if (!parsed.error.empty())
        return badArguments(parsed.error);
    StartSetup setup;
    setup.scale = scale.scale;
    setup.options = parsed.options;
    const PlayOptions& options = setup.options;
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

// Qt's own options start with one dash; ours with two.
bool hasQtOptions(const std::vector<std::string>& args)
{
    return std::any_of(args.begin(), args.end(),
                       [](const std::string& a) { return a.size() > 1 && a[0] == '-' && a[1] != '-'; });
}
}  // namespace

int main(int argc, char** argv)
{
    // A wrong call is told in one line before the window system is reached,
    // so also where there is no display. With Qt's own options among the
    // arguments, QApplication takes those out first.
    const std::vector<std::string> given(argv + 1, argv + argc);
    const bool qtOptions = hasQtOptions(given);
    std::variant<StartSetup, int> prepared = StartSetup{};
    if (!qtOptions) {
        prepared = prepareStart(given);
        if (const int* status = std::get_if<int>(&prepared))
            return *status;
    }

    QApplication app(argc, argv);   // takes the platform's own options out of argv

    // The options of ours: the scale, and test play of a level file or a tape
    // watched on it.
    if (qtOptions) {
        prepared = prepareStart(std::vector<std::string>(argv + 1, argv + argc));
        if (const int* status = std::get_if<int>(&prepared))
            return *status;
    }
    StartSetup& setup = std::get<StartSetup>(prepared);
    wholescale::applyChosen(setup.scale);   // from here on the screen is in logical pixels

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    TForm1 form(QCoreApplication::applicationDirPath() + QStringLiteral("/"), screen.width(), screen.height(),
                SettingsStore::defaultFile());
    // The application title: X11 shows it as the window's icon name. As Qt's
    // display name it would be appended to the window's name, which is
    // "Tarnholt" alone.
    form.setWindowIconText(QStringLiteral("Tarnholt 7.0"));
    if (setup.level)
        form.startTestPlay(setup.options, std::move(*setup.level), std::move(setup.tape), setup.counts);
    form.showFullScreen();
    app.exec();
    return form.exitStatus();
}
