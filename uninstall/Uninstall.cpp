// The console uninstaller: removes the settings key, the game, the level
// editor and the help file, reports each step and waits for Enter.

#include <iostream>
#include <string>

#include <QCoreApplication>

#include "files.h"
#include "programfolder.h"
#include "settingsstore.h"
#include "uninstaller.h"

int main(int argc, char* argv[])
{
    // Qt needs the application object to find the program's own folder.
    QCoreApplication app(argc, argv);
    {
        SettingsStore store;
        uninstall::run(store, programFolder(), files::deleteFile, [](const QString& line) {
            std::cout << line.toStdString() << '\n' << std::flush;
        });
    }
    // Enter, or the end of the input, ends the wait.
    std::string answer;
    std::getline(std::cin, answer);
    return 0;
}
