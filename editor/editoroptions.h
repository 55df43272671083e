#pragma once

#include <optional>
#include <string>
#include <vector>

// The editor's command line:
//   cavedraft2 [--scale N]     the window, drawn N times larger (1 to 8)
//   cavedraft2 --help | --version
// Anything else is refused in one line, as the game refuses it.
struct EditorOptions {
    enum class Mode { edit, help, version };
    Mode mode = Mode::edit;
    std::optional<int> scale;
};

struct EditorOptionsResult {
    EditorOptions options;
    std::string error;   // one line; empty when the arguments are good
};

// `args` without the program's name. --help or --version anywhere on the
// line is the answer whatever else is there.
EditorOptionsResult parseEditorOptions(const std::vector<std::string>& args);

// What --help and --version print.
std::string editorHelpText();
std::string editorVersionText();
