#include <QApplication>
#include <QScreen>
#include <iostream>
#include <variant>

#include "Unit1.h"
#include "bmpcodec.h"
#include "playoptions.h"
#include "proofcheck.h"
#include "replaycommand.h"
#include "settingsstore.h"
#include "tape.h"

namespace {
int badArguments(const std::string& why)
{
    std::cerr << "Tarnholt7: " << why << '\n';
    return 2;
}
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);   // takes the platform's own options out of argv
    QApplication::setApplicationDisplayName(QStringLiteral("Tarnholt 7.0"));

    // The only options: test play of a level file, or a tape watched on it.
    const PlayOptionsResult parsed = parsePlayOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty())
        return badArguments(parsed.error);
    const PlayOptions& options = parsed.options;
    std::optional<Bitmap> level;
    std::vector<TapeLine> tape;
    CarriedOver counts;
    if (options.mode != PlayOptions::Mode::game) {
        BmpResult read = readBmpFile(options.level);
        if (!read.bitmap)
            return badArguments(options.level + ": " + read.error);
        level = std::move(read.bitmap);
    }
    if (options.mode == PlayOptions::Mode::watch) {
        std::string text;
        if (!readWholeFile(options.tape, text))
            return badArguments(options.tape + ": cannot be read");
        auto lines = parseTape(text);
        if (const auto* err = std::get_if<TapeError>(&lines))
            return badArguments(options.tape + ":" + std::to_string(err->line) + ": " + err->message);
        tape = std::move(std::get<std::vector<TapeLine>>(lines));
        counts = countsOfTape(text);   // as recorded, unless given
    }
    if (options.lives)
        counts.lives = *options.lives;
    if (options.bombs)
        counts.bombs = *options.bombs;

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    TForm1 form(QCoreApplication::applicationDirPath() + QStringLiteral("/"), screen.width(), screen.height(),
                SettingsStore::defaultFile());
    if (level)
        form.startTestPlay(options, std::move(*level), std::move(tape), counts);
    form.showFullScreen();
    app.exec();
    return form.exitStatus();
}
