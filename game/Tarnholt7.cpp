#include <QApplication>
#include <filesystem>
#include <iostream>
#include <optional>
#include <variant>

#include "Unit1.h"
#include "bmpcodec.h"
#include "playoptions.h"
#include "replaycommand.h"
#include "settingsstore.h"
#include "tapeload.h"
#include "recordtarget.h"
#include "testplay.h"
#include "wholescale.h"

namespace {
int badArguments(const std::string& why)
{
    std::cerr << "Tarnholt7: " << why << '\n';
    return 2;
}

// The folder of the running program, before Qt is there to say it: kept
// proofs name their level as from there.
std::string runningProgramFolder(const char* argv0)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return (ec ? fs::absolute(argv0, ec) : self).parent_path().string();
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
std::variant<Setup, int> prepare(const std::vector<std::string>& args, const std::string& gameFolder)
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
    if (options.mode == PlayOptions::Mode::play) {
        // Where a win keeps its tape is checked now, not at the win, when
        // the run would be lost: only a tape, only in a folder that is
        // there, never another level's proof.
        const std::string target = proofPathOf(options);
        if (const std::string problem = recordTargetProblem(target, options.level, gameFolder);
            !problem.empty())
            return badArguments((options.tape.empty() ? "the tape beside the level, " : "--record ") + target + ": " +
                                problem);
    }
    if (options.mode == PlayOptions::Mode::watch) {
        // Within the tape limits, refused at once beyond them.
        LoadedTape loaded = loadTapeFile(options.tape);
        if (!loaded.loaded())
            return badArguments(loaded.errorText(options.tape));
        setup.tape = std::move(loaded.tape);
        setup.counts = loaded.counts;   // as recorded, unless given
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
    std::variant<Setup, int> prepared =
        prepare(std::vector<std::string>(argv + 1, argv + argc), runningProgramFolder(argv[0]));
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
