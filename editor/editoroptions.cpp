/*
 * Turns the command line into options or a one-line error. --help and --version are looked for
 * first; after that, every argument must be --scale followed by its value.
 */
#include "editoroptions.h"

#include <algorithm>

#include "scaleoption.h"

namespace {

// Only whole arguments match, so "--help=x" does not count.
bool given(const std::vector<std::string>& args, const char* option)
{
    return std::find(args.begin(), args.end(), option) != args.end();
}

}  // namespace

EditorOptionsResult parseEditorOptions(const std::vector<std::string>& args)
{
    EditorOptionsResult r;
    if (given(args, "--help")) {
        r.options.mode = EditorOptions::Mode::help;
        return r;
    }
    // Help is checked first, so a line with both prints help.
    if (given(args, "--version")) {
        r.options.mode = EditorOptions::Mode::version;
        return r;
    }
    const auto fail = [](std::string why) { return EditorOptionsResult{{}, std::move(why)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a != "--scale")
            return fail(a.rfind("--", 0) == 0 ? "unknown option \"" + a + "\" (see --help)"
                                              : "\"" + a + "\" is no option (see --help)");
        if (r.options.scale) return fail(a + " is given twice");
        // For example, "--scale 3" sets 3, a bare "--scale" gives "--scale needs N", and
        // "--scale=3" is reported as an unknown option.
        if (i + 1 == args.size() || args[i + 1].empty()) return fail(a + " needs N");
        const ScaleValue scale = readScaleValue(args[++i]);
        if (!scale.scale) return fail(scale.error);
        r.options.scale = scale.scale;
    }
    return r;
}

std::string editorHelpText()
{
    return "usage: cavedraft2 [--scale N]\n"
           "       cavedraft2 --help | --version\n"
           "Opens the level editor's window.\n"
           "  --scale N               draw the editor N times larger, 1 to 8\n"
           "  --help                  print this help\n"
           "  --version               print the version\n";
}

std::string editorVersionText() { return "cavedraft2 2.0\n"; }
