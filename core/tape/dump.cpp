/*
 * Builds the replay tool's text dump. It starts with one line per counter, then gives the kind
 * grid through cell::toAscii, the four cell layers as digit grids, and the last tile drawn on each
 * cell, and it closes with "end". Every grid is written row by row with y outermost, unlike the
 * column walk of a save.
 */
#include "dump.h"

#include "cellkind.h"

namespace {
// Layers hold single digits in every state a level start and the rules can
// reach; anything else (a damaged saved game) prints as '?'.
char digit(int v) { return v >= 0 && v <= 9 ? char('0' + v) : '?'; }

void appendLayer(std::string& out, const char* title, const Layer& layer) {
    out += title;
    out += '\n';
    for (int y = 0; y < fieldHeight; ++y) {
        for (int x = 0; x < fieldWidth; ++x) out += digit(layer[std::size_t(cellIndex(x, y))]);
        out += '\n';
    }
}
}  // namespace

std::string formatDump(const World& w, const RecordingHost& host, std::uint64_t tick) {
    std::string out;
    // Only a capacity hint: a larger dump still grows the string.
    out.reserve(16000);
    auto line = [&](const std::string& s) {
        out += s;
        out += '\n';
    };
    line("tick " + std::to_string(tick));
    line(std::string("phase ") + phaseName(w.phase));
    line("lives " + std::to_string(w.lives));
    line("bombs " + std::to_string(w.bombs));
    line("diamonds " + std::to_string(w.diamonds));
    line("yellow " + std::to_string(w.yellow));
    line("olive " + std::to_string(w.olive));
    line("player " + std::to_string(w.playerx) + " " + std::to_string(w.playery));
    line("animframe " + std::to_string(w.animframe));
    line("blastparity " + std::to_string(w.blastparity));
    line("camera " + std::to_string(w.cameraLeft) + " " + std::to_string(w.cameraTop));
    // Only the first message since hideMessage is shown; "-" stands for none.
    line("message " + (host.message ? host.message->english : std::string("-")));

    out += "kind\n";
    for (int y = 0; y < fieldHeight; ++y) {
        for (int x = 0; x < fieldWidth; ++x) out += cell::toAscii(w.kindlayer[std::size_t(cellIndex(x, y))]);
        out += '\n';
    }
    appendLayer(out, "motion", w.motionlayer);
    appendLayer(out, "blast1", w.blastlayer1);
    appendLayer(out, "blast0", w.blastlayer0);
    appendLayer(out, "smoke", w.smokelayer);

    out += "tiles\n";
    for (int y = 0; y < fieldHeight; ++y) {
        for (int x = 0; x < fieldWidth; ++x) {
            const RecordingHost::Tile& t = host.tiles[std::size_t(cellIndex(x, y))];
            // A col of -1 means nothing was drawn there. It prints as "--", so every cell still
            // takes two characters; a col or row above 9 prints as '?'.
            if (t.col < 0) {
                out += "--";
            } else {
                out += digit(t.col);
                out += digit(t.row);
            }
        }
        out += '\n';
    }
    out += "end\n";
    return out;
}
