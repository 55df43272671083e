#include "prooftape.h"

#include <QFileInfo>
#include <charconv>
#include <cstdint>
#include <sstream>
#include <vector>

namespace prooftape {

namespace {

std::string firstLine(const std::string& tape) { return tape.substr(0, tape.find('\n')); }

bool commentOnly(const std::string& line)
{
    const std::size_t start = line.find_first_not_of(" \t\r");
    return start != std::string::npos && line[start] == '#';
}

std::vector<std::string> words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> all;
    for (std::string word; in >> word;) all.push_back(word);
    return all;
}

// A count as the replay tool takes it: decimal digits only, 0 to 2^31 - 1.
bool count(const std::string& word, std::int32_t& n)
{
    if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) return false;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, n);
    return error == std::errc() && stop == end;
}

// A path as a shell reads it: quoted when it holds anything but the plain
// characters of a file name.
std::string shellWord(const std::string& path)
{
    const bool plain = !path.empty() && path.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                               "0123456789/._-+,:@") == std::string::npos;
    if (plain) return path;
    std::string quoted = "'";
    for (char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

QString besideLevel(const QString& levelPath)
{
    const QFileInfo level(levelPath);
    return level.path() + QLatin1Char('/') + level.completeBaseName() + QStringLiteral(".tape");
}

CarriedOver carriedOver(const std::string& tape)
{
    CarriedOver carried;
    const std::string line = firstLine(tape);
    if (!commentOnly(line) || line.find("tarnholt-replay") == std::string::npos) return carried;
    const std::vector<std::string> all = words(line);
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        std::int32_t n = 0;
        if (all[i] == "--lives" && count(all[i + 1], n)) carried.lives = n;
        if (all[i] == "--bombs" && count(all[i + 1], n)) carried.bombs = n;
    }
    return carried;
}

std::string withCommand(const std::string& tape, const std::string& levelPath, const std::string& tapePath)
{
    const std::string line = firstLine(tape);
    if (!commentOnly(line)) return tape;
    const CarriedOver carried = carriedOver(tape);
    const CarriedOver newGame;
    std::string command = "# tarnholt-replay";
    if (carried.lives != newGame.lives) command += " --lives " + std::to_string(carried.lives);
    if (carried.bombs != newGame.bombs) command += " --bombs " + std::to_string(carried.bombs);
    command += " " + shellWord(levelPath) + " " + shellWord(tapePath);
    if (!line.empty() && line.back() == '\r') command += '\r';
    return command + tape.substr(line.size());
}

bool replaces(const ReplayResult& kept, const ReplayResult& fresh)
{
    return fresh.won && (!kept.won || fresh.ticks < kept.ticks);
}

}  // namespace prooftape
