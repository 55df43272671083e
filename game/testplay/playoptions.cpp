#include "playoptions.h"

#include <filesystem>

#include "replaycommand.h"

PlayOptionsResult parsePlayOptions(const std::vector<std::string>& args) {
    PlayOptionsResult r;
    if (args.empty()) return r;
    PlayOptions& o = r.options;
    const auto fail = [&r](const std::string& why) {
        r.error = why;
        return r;
    };
    if (args[0] == "--play") {
        o.mode = PlayOptions::Mode::play;
    } else if (args[0] == "--watch") {
        o.mode = PlayOptions::Mode::watch;
    } else {
        return fail("unknown option \"" + args[0] + "\" (--play LEVEL.bmp or --watch LEVEL.bmp TAPE)");
    }
    std::vector<std::string> positional;
    bool record = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--lives" || a == "--bombs") {
            std::optional<std::int32_t>& count = a == "--lives" ? o.lives : o.bombs;
            if (count) return fail(a + " is given twice");
            if (i + 1 == args.size()) return fail(a + " needs a count");
            std::int32_t n = 0;
            if (!parseCount(args[i + 1], n)) return fail(a + " \"" + args[i + 1] + "\" is not a number from 0 to 2147483647");
            count = n;
            ++i;
        } else if (a == "--record") {
            if (o.mode != PlayOptions::Mode::play) return fail("--record goes with --play only");
            if (record) return fail("--record is given twice");
            if (i + 1 == args.size() || args[i + 1].empty()) return fail("--record needs a tape file");
            record = true;
            o.tape = args[++i];
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            return fail("unknown option \"" + a + "\"");
        } else {
            positional.push_back(a);
        }
    }
    const std::size_t wanted = o.mode == PlayOptions::Mode::play ? 1 : 2;
    if (positional.size() != wanted)
        return fail(o.mode == PlayOptions::Mode::play ? "--play takes one level file" : "--watch takes a level file and a tape");
    o.level = positional[0];
    if (o.mode == PlayOptions::Mode::watch) o.tape = positional[1];
    return r;
}

std::string proofPathOf(const PlayOptions& options) {
    if (!options.tape.empty()) return options.tape;
    return std::filesystem::path(options.level).replace_extension(".tape").string();
}
