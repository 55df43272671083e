/*
 * Parses the game's command line into PlayOptions and builds the help and version texts. The
 * parser answers --help or --version outright. Otherwise it walks the arguments once. Words
 * without a leading "--" are collected as positional. Options are looked up in optionTable,
 * refused if repeated, and take their value from the next argument when their row says so. It then
 * checks the combination for the chosen mode and assigns the positional files. helpText formats
 * the same table, so parser and help list the same options.
 */
#include "playoptions.h"

#include <algorithm>
#include <filesystem>

#include "replaycommand.h"
#include "scaleoption.h"

namespace {

using Id = OptionRow::Id;
using Mode = PlayOptions::Mode;

// An unknown name gives null, which the parser reports as an unknown option.
const OptionRow* rowNamed(const std::string& name) {
    for (const OptionRow& row : optionTable)
        if (row.name == name) return &row;
    return nullptr;
}

// This is an exact match, so "--help=x" is not --help.
bool given(const std::vector<std::string>& args, std::string_view option) {
    return std::find(args.begin(), args.end(), option) != args.end();
}

bool endsWith(const std::string& text, std::string_view end) {
    // The size check comes first so that the compare never starts before the text.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

PlayOptionsResult parsePlayOptions(const std::vector<std::string>& args) {
    PlayOptionsResult r;
    PlayOptions& o = r.options;
    if (given(args, "--help")) {
        o.mode = Mode::help;
        return r;
    }
    if (given(args, "--version")) {
        o.mode = Mode::version;
        return r;
    }
    // fail stores the message and returns the result by value, so each error path is a single
    // return.
    const auto fail = [&r](const std::string& why) {
        r.error = why;
        return r;
    };
    std::vector<std::string> positional;
    std::vector<Id> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // rfind at position 0 tests for a "--" prefix, so a lone "-" or "-x" counts as positional.
        if (a.rfind("--", 0) != 0) {
            positional.push_back(a);
            continue;
        }
        const OptionRow* row = rowNamed(a);
        if (!row) return fail("unknown option " + inQuotes(a) + " (see --help)");
        // Repeats are found by id, so --watch after --play passes here and is caught in the switch
        // instead.
        if (std::find(seen.begin(), seen.end(), row->id) != seen.end()) return fail(a + " is given twice");
        seen.push_back(row->id);
        std::string value;
        if (row->takesValue) {
            // A following option name is taken as the value. For example, with --lives --bombs,
            // lives gets the value "--bombs", which parseCount then refuses.
            if (i + 1 == args.size() || args[i + 1].empty()) return fail(a + " needs " + std::string(row->operands));
            value = args[++i];
        }
        switch (row->id) {
        case Id::play:
        case Id::watch:
            // o.mode is still game only if neither option was seen, so the second of --play and
            // --watch fails.
            if (o.mode != Mode::game) return fail("--play and --watch go one at a time");
            o.mode = row->id == Id::play ? Mode::play : Mode::watch;
            break;
        case Id::lives:
        case Id::bombs: {
            std::int32_t n = 0;
            if (!parseCount(value, n)) return fail(a + " " + inQuotes(value) + " is not a number from 0 to 2147483647");
            (row->id == Id::lives ? o.lives : o.bombs) = n;
            break;
        }
        case Id::record:
            // Only a tape is ever written: a level or any other file named
            // here by mistake is refused before anything starts.
            if (!endsWith(value, ".tape")) return fail("--record " + inQuotes(value) + " is no .tape file");
            o.tape = value;
            break;
        case Id::scale: {
            const ScaleValue scale = readScaleValue(value);
            if (!scale.scale) return fail(scale.error);
            o.scale = scale.scale;
            break;
        }
        case Id::help:
        case Id::version:
            break;   // answered above
        }
    }
    // An empty --record value never gets this far, so an empty tape here means --record was not
    // given.
    const bool hasRecord = !o.tape.empty();
    if (o.mode == Mode::game) {
        if (!positional.empty()) return fail(inQuotes(positional[0]) + " is no option (see --help)");
        // The message names only the first of --lives, --bombs and --record that was given, in
        // that order.
        if (o.lives || o.bombs || hasRecord)
            return fail(std::string(o.lives ? "--lives" : o.bombs ? "--bombs" : "--record") +
                        " goes with --play or --watch");
        return r;
    }
    if (o.mode == Mode::watch && hasRecord) return fail("--record goes with --play only");
    // --play wants exactly one positional file and --watch exactly two, so both "--watch a.bmp"
    // and "--play a.bmp b.tape" fail.
    const std::size_t wanted = o.mode == Mode::play ? 1 : 2;
    if (positional.size() != wanted)
        return fail(o.mode == Mode::play ? "--play takes one level file" : "--watch takes a level file and a tape");
    o.level = positional[0];
    if (o.mode == Mode::watch) o.tape = positional[1];
    if (o.mode == Mode::play) {
        namespace fs = std::filesystem;
        // Paths are compared after lexical normalisation, so ./x.tape and x.tape match. For
        // example, "--play a.tape" without --record maps to a.tape itself and is refused.
        if (fs::path(proofPathOf(o)).lexically_normal() == fs::path(o.level).lexically_normal())
            return fail("the tape of --play " + inQuotes(o.level) + " would replace the level itself");
    }
    return r;
}

std::string helpText() {
    std::string text =
        "usage: Tarnholt7 [--scale N]\n"
        "       Tarnholt7 --play LEVEL.bmp [--lives N] [--bombs N] [--record TAPE.tape] [--scale N]\n"
        "       Tarnholt7 --watch LEVEL.bmp TAPE [--lives N] [--bombs N] [--scale N]\n"
        "       Tarnholt7 --help | --version\n"
        "Without options the game starts with its title and menu.\n";
    for (const OptionRow& row : optionTable) {
        std::string left = "  " + std::string(row.name);
        if (!row.operands.empty()) left += " " + std::string(row.operands);
        // Pads the left column to 26 characters, or two spaces past a longer entry, so the
        // meanings line up.
        left.resize(std::max<std::size_t>(left.size() + 2, 26), ' ');
        text += left + std::string(row.meaning) + "\n";
    }
    return text;
}

std::string versionText() { return "Tarnholt7 7.0\n"; }

std::string proofPathOf(const PlayOptions& options) {
    if (!options.tape.empty()) return options.tape;
    // replace_extension swaps or adds the extension and keeps the folder, so levels/x.bmp gives
    // levels/x.tape.
    return std::filesystem::path(options.level).replace_extension(".tape").string();
}
