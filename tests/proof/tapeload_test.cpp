// One reading of a tape file for every program: a tape, its counts, or the
// refusal in one wording, quoted so that a terminal shows it as text.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "readabletext.h"
#include "tapelimits.h"
#include "tapeload.h"

namespace fs = std::filesystem;

namespace {

class TapeLoad : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tarnholt-tapeload-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path put(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return dir_ / name;
    }
    fs::path dir_;
};

TEST_F(TapeLoad, ATapeOrItsRefusalInOneWording) {
    // The first bytes of a 4-bit level picture, handed over as a tape.
    const std::string picture("BM\x36\x1c\0\0\0\0\0\0\x76\0\0\0\n", 16);
    const struct {
        const char* name;
        std::function<fs::path()> file;
        LoadedTape::Fault fault;
        std::string error;   // as a program prints it, NAME standing for the path
    } cases[] = {
        {"a tape", [&] { return put("a.tape", "~3  # tarnholt-replay --lives 1 --bombs 0 a.bmp a.tape\nR\n"); },
         LoadedTape::Fault::none, ""},
        {"a byte order mark before it", [&] { return put("bom.tape", "\xEF\xBB\xBFR\nR\n"); }, LoadedTape::Fault::none, ""},
        {"no file", [&] { return dir_ / "none.tape"; }, LoadedTape::Fault::missing, "NAME: does not exist"},
        {"a folder", [&] { fs::create_directory(dir_ / "d.tape"); return dir_ / "d.tape"; }, LoadedTape::Fault::notAFile,
         "NAME: not a regular file"},
        {"one byte too large", [&] { return put("big.tape", std::string(tapeByteLimit + 1, '\n')); },
         LoadedTape::Fault::tooLarge, "NAME: larger than 16777216 bytes"},
        {"over the tick limit", [&] { return put("long.tape", "R\n~1000000\n"); }, LoadedTape::Fault::tooLong,
         "NAME: longer than 1000000 ticks"},
        {"a bad line", [&] { return put("bad.tape", "R\n\nwalk\n"); }, LoadedTape::Fault::malformed,
         "NAME: line 3: unknown event \"walk\""},
        {"a picture", [&] { return put("pic.tape", picture); }, LoadedTape::Fault::malformed,
         "NAME: line 1: unknown event \"BM6\\x1c\\x00\\x00\\x00\\x00\\x00\\x00v\\x00\\x00\\x00\""},
        {"a long word of bytes", [&] { return put("junk.tape", std::string(100, '\x01')); }, LoadedTape::Fault::malformed,
         "NAME: line 1: unknown event \"" + [] { std::string s; for (int i = 0; i < 16; ++i) s += "\\x01"; return s; }() +
             "\u2026\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadedTape tape = loadTapeFile(c.file().string());
        EXPECT_EQ(tape.fault, c.fault);
        EXPECT_EQ(tape.loaded(), c.error.empty());
        EXPECT_EQ(tape.errorText("NAME"), c.error.empty() ? "NAME: " : c.error);
    }
    const LoadedTape counted = loadTapeFile((dir_ / "a.tape").string());
    EXPECT_EQ(counted.counts.lives, 1);
    EXPECT_EQ(counted.counts.bombs, 0);
    EXPECT_EQ(counted.tape.totalTicks(), 4u);
    EXPECT_EQ(loadTapeFile((dir_ / "bom.tape").string()).tape.totalTicks(), 2u);
}

TEST(ReadableExcerpt, EscapesWhatATerminalWouldNotShow) {
    const struct {
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"walk", "walk"},
        {"Ход", "Ход"},                                  // whole UTF-8 characters stay
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x1b[2J", "\\x1b[2J"},                         // no terminal control
        {"\xEF\xBB\xBFR", "\xEF\xBB\xBFR"},              // a mark inside a word is a character
        {"\xD0", "\\xd0"},                               // half a character
        {"\xC0\xAF", "\\xc0\\xaf"},                      // an overlong '/'
        {"\xED\xA0\x80", "\\xed\\xa0\\x80"},             // a surrogate
        {"abcdefghijklmnopq", "abcdefghijklmnop\u2026"}, // sixteen characters at most
    };
    for (const auto& c : cases) EXPECT_EQ(readableExcerpt(c.bytes), c.shown) << c.bytes;
}

}  // namespace
