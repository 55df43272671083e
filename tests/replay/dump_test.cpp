/*
 * Checks the dump's layout, built from a world and the host that drew it. First come twelve header
 * lines of one field each. Then come six sections, each a heading and forty rows: five cell layers
 * and the tiles drawn. A final "end" closes the dump. A cell value outside a layer's known set
 * prints as "?", and the message line is read from the host.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cellkind.h"
#include "dump.h"
#include "runner.h"

namespace {

// getline drops the empty piece after the final newline, so a dump ending in "\n" yields no blank
// last line.
std::vector<std::string> lines(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

TEST(Dump, LayoutAndOutOfRangeValues) {
    RecordingHost host;
    World w(host, 1024, 768);
    w.kindlayer.fill(cell::ground);
    w.kindlayer[std::size_t(cellIndex(3, 0))] = 77;
    w.motionlayer[std::size_t(cellIndex(4, 1))] = 8;
    w.motionlayer[std::size_t(cellIndex(5, 1))] = 12;
    w.smokelayer.fill(6);
    w.lives = -2;
    w.playerx = 7;
    w.playery = 9;
    w.cameraLeft = -10;
    w.cameraTop = 30;
    w.phase = phase_life_lost;
    host.drawitem(5, 6, 0, 0);
    host.showmessageimage("First", "Первое");
    host.showmessageimage("Second", "Второе");
    const auto l = lines(formatDump(w, host, 42));
    // 12 header lines, plus 6 × 41 section lines, plus "end" gives 259 lines.
    ASSERT_EQ(l.size(), 12u + 41u * 6u + 1u);
    EXPECT_EQ(l[0], "tick 42");
    EXPECT_EQ(l[1], "phase phase_life_lost");
    EXPECT_EQ(l[2], "lives -2");
    EXPECT_EQ(l[3], "bombs 0");
    EXPECT_EQ(l[7], "player 7 9");
    EXPECT_EQ(l[8], "animframe 0");
    EXPECT_EQ(l[9], "blastparity 0");
    EXPECT_EQ(l[10], "camera -10 30");
    // After two messages are shown, the dump gives the first one's first text.
    EXPECT_EQ(l[11], "message First");
    EXPECT_EQ(l[12], "kind");
    // Each row is 60 cells wide. Kind 77 in column 3 shows as "?" among ground dots. In motion row
    // 1, value 8 prints as a digit while 12 prints as "?".
    EXPECT_EQ(l[13], "...?" + std::string(56, '.'));
    EXPECT_EQ(l[53], "motion");
    EXPECT_EQ(l[55], "00008?" + std::string(54, '0'));
    EXPECT_EQ(l[94], "blast1");
    EXPECT_EQ(l[135], "blast0");
    EXPECT_EQ(l[176], "smoke");
    EXPECT_EQ(l[177], std::string(60, '6'));
    EXPECT_EQ(l[217], "tiles");
    EXPECT_EQ(l[218], "56" + std::string(118, '-'));
    EXPECT_EQ(l.back(), "end");
}

// With no message shown on the host, the message line holds a single dash.
TEST(Dump, NoMessageIsADash) {
    RecordingHost host;
    World w(host, 1024, 768);
    EXPECT_NE(formatDump(w, host, 0).find("\nmessage -\n"), std::string::npos);
}

}  // namespace
