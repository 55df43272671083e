// The C functions the page's script calls (exported by the web build): one
// session, strings in UTF-8, byte arrays as a pointer and a size in the
// module's memory. A string returned stays valid until the next call that
// returns one of the same kind.

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "filelimits.h"
#include "link.h"
#include "session.h"
#include "tapelimits.h"

namespace {
WebSession& session() {
    static WebSession s;
    return s;
}

// The last refusal, in both languages (the desktop's codec and tape texts
// exist in English only and are given as such in both).
std::array<std::string, 2> refused;   // English, Russian
std::string returned;

int refuse(const std::string& english, const std::string& russian) {
    refused = {english, russian};
    return 1;
}

int answer(const std::optional<std::string>& refusal) {
    if (!refusal) return 0;
    return refuse(*refusal, *refusal);
}

const char* give(std::string text) {
    returned = std::move(text);
    return returned.c_str();
}

std::string bytesAt(const std::uint8_t* data, int size) {
    return size > 0 && data ? std::string(reinterpret_cast<const char*>(data), std::size_t(size)) : std::string();
}

// The names a link's parts go by in refusals and in the run's tape.
constexpr const char* linkLevelName = "link.bmp";
constexpr const char* linkTapeName = "link.tape";

// The tiles last drawn on the cells, two bytes a cell (column, row; 255
// for none) in the field's cell order (x * 40 + y).
std::array<std::uint8_t, fieldCells * 2> tileBytes;
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* th_refusal(int english) { return give(refused[english != 0 ? 0 : 1]); }

// The most a level picture and a tape may hold: the page reads a file only
// up to one byte past its limit, as the desktop's bounded reader does.
EMSCRIPTEN_KEEPALIVE double th_level_limit() { return double(filelimits::picture); }
EMSCRIPTEN_KEEPALIVE double th_tape_limit() { return double(tapeByteLimit); }

EMSCRIPTEN_KEEPALIVE int th_choose_builtin(int n) { return answer(session().chooseBuiltin(std::uint32_t(n < 0 ? 0 : n))); }

EMSCRIPTEN_KEEPALIVE int th_choose_level(const char* name, const std::uint8_t* data, int size) {
    return answer(session().chooseLevelFile(name, bytesAt(data, size)));
}

EMSCRIPTEN_KEEPALIVE int th_choose_tape(const char* name, const std::uint8_t* data, int size) {
    return answer(session().chooseTape(name, bytesAt(data, size)));
}

// Opens what a link names: 1 when its level is to be played, 2 when its
// tape is to be watched (the speed is then th_link_speed()), -1 refused.
static int linkSpeed = 1;
EMSCRIPTEN_KEEPALIVE int th_open_link(const char* fragment) {
    auto parsed = parsePageLink(fragment);
    if (const auto* no = std::get_if<LinkRefusal>(&parsed)) {
        refuse(no->english, no->russian);
        return -1;
    }
    const PageLink& link = std::get<PageLink>(parsed);
    const std::optional<std::string> level =
        link.builtin != 0 ? session().chooseBuiltin(link.builtin) : session().chooseLevelFile(linkLevelName, link.level);
    if (level) return answer(level), -1;
    if (link.tape) {
        if (const std::optional<std::string> tape = session().chooseTape(linkTapeName, *link.tape)) return answer(tape), -1;
    }
    linkSpeed = link.speed;
    return link.tape ? 2 : 1;
}

EMSCRIPTEN_KEEPALIVE int th_link_speed() { return linkSpeed; }

// The link to what is on the page: the level, and the tape of the run
// just played or else the tape chosen; "" without a level.
EMSCRIPTEN_KEEPALIVE const char* th_make_link(int speed) {
    const WebSession& s = session();
    if (!s.hasLevel()) return give({});
    PageLink link;
    link.builtin = s.builtinChosen() ? s.builtinNumber() : 0;
    if (!s.builtinChosen()) link.level = s.levelBytes();
    if (s.mode() == WebSession::Mode::play && !s.runTape().empty())
        link.tape = s.runTape();
    else if (s.hasTape())
        link.tape = s.tapeText();
    link.speed = speed < 1 ? 1 : speed > 8 ? 8 : speed;
    return give(pageLinkText(link));
}

EMSCRIPTEN_KEEPALIVE int th_longest_link() { return int(longestLink); }

EMSCRIPTEN_KEEPALIVE void th_set_english(int english) { session().setEnglish(english != 0); }

EMSCRIPTEN_KEEPALIVE int th_play() { return session().play() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int th_watch(int speed) { return session().watch(speed) ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void th_key(int vk, int shift, int ctrl, int alt) { session().key(vk, shift != 0, ctrl != 0, alt != 0); }
EMSCRIPTEN_KEEPALIVE void th_timer_period() { session().timerPeriod(); }

EMSCRIPTEN_KEEPALIVE int th_mode() { return int(session().mode()); }
EMSCRIPTEN_KEEPALIVE int th_timer_on() { return session().timerOn() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE double th_timer_starts() { return double(session().timerStarts()); }
EMSCRIPTEN_KEEPALIVE int th_period_ms() { return session().periodMs(); }
EMSCRIPTEN_KEEPALIVE int th_speed() { return session().speed(); }
EMSCRIPTEN_KEEPALIVE void th_set_speed(int speed) { session().setSpeed(speed); }
EMSCRIPTEN_KEEPALIVE int th_paused() { return session().paused() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int th_builtin() { return int(session().builtinNumber()); }
EMSCRIPTEN_KEEPALIVE const char* th_level_name() { return give(session().levelName()); }
EMSCRIPTEN_KEEPALIVE const char* th_tape_name() { return give(session().hasTape() ? session().tapeName() : ""); }

// The five counters of the status bar: lives, bombs, diamonds, yellow and
// olive enemies left.
EMSCRIPTEN_KEEPALIVE int th_counter(int which) {
    const StatusValues& v = session().status();
    const std::array<std::int32_t, 5> counters{v.lives, v.bombs, v.diamonds, v.yellow, v.olive};
    return which >= 0 && which < 5 ? counters[std::size_t(which)] : 0;
}
// The field's place on the screen: the camera.
EMSCRIPTEN_KEEPALIVE int th_camera_left() { return session().host().fieldLeft; }
EMSCRIPTEN_KEEPALIVE int th_camera_top() { return session().host().fieldTop; }
EMSCRIPTEN_KEEPALIVE int th_phase() { return int(session().world().phase); }

EMSCRIPTEN_KEEPALIVE const std::uint8_t* th_tiles() {
    const auto& tiles = session().host().tiles;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const bool drawn = tiles[i].col >= 0 && tiles[i].row >= 0;
        tileBytes[2 * i] = drawn ? std::uint8_t(tiles[i].col) : 255;
        tileBytes[2 * i + 1] = drawn ? std::uint8_t(tiles[i].row) : 255;
    }
    return tileBytes.data();
}

// The level's caption and the message panel's text ("" while it is hidden),
// in the language the session plays in (th_set_english); a message keeps
// the language it appeared in.
EMSCRIPTEN_KEEPALIVE const char* th_caption() { return give(session().caption()); }
EMSCRIPTEN_KEEPALIVE const char* th_panel() {
    const std::optional<std::string>& p = session().panel();
    return give(p ? *p : std::string());
}

EMSCRIPTEN_KEEPALIVE int th_ended() { return session().ended() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int th_won() { return session().won() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE const char* th_dump() { return give(session().dump()); }
EMSCRIPTEN_KEEPALIVE const char* th_outcome() { return give(session().outcome()); }
EMSCRIPTEN_KEEPALIVE const char* th_run_tape() { return give(session().runTape()); }
EMSCRIPTEN_KEEPALIVE const char* th_run_tape_name() { return give(session().runTapeName()); }

}  // extern "C"
