/*
 * Hands a test play or a watch to the window's session. It wraps the pre-read level in a
 * OneLevelFile whose commands start from the program folder and installs it as the session's level
 * source. It then starts a watch of the tape, or a plain test play, at that file's level number.
 */
#include "testplay.h"

#include <QFile>

#include "Unit1.h"
#include "onelevelfile.h"

void startTestPlay(TForm1& window, const PlayOptions& options, Bitmap level, Tape tape, CarriedOver counts)
{
    const std::string gameFolder = QFile::encodeName(window.programFolder()).toStdString();
    auto levels = std::make_unique<OneLevelFile>(options, std::move(level), gameFolder);
    // The number is read before the level source is moved into the session.
    const std::uint32_t n = levels->number();
    GameSession& session = window.session();
    session.setLevels(std::move(levels));
    if (options.mode == PlayOptions::Mode::watch)
        session.startWatch(n, std::move(tape), counts);
    else
        session.startTestPlay(n, counts);
}
