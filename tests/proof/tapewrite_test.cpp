// The tape writer replaces only tapes: whatever else is there stays as it
// was, byte for byte.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "bmpcodec.h"
#include "fixture.h"
#include "tapewrite.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh folder in the system temp directory, named by process id. SetUp first
// removes anything left under that name, so a crashed earlier run cannot leave files that change a
// case.
class TapeWrite : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tarnholt-tapewrite-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Returns the file's bytes unchanged. A path that does not exist gives an empty string, which
    // is what "nothing there" compares against.
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir_;
};

// The same tape is offered to every target. It is written only where nothing exists yet, or where
// a .tape file already reads as tape text, an empty one included. A picture, any other text, a
// folder or a name not ending in .tape is refused and left as it was.
TEST_F(TapeWrite, ReplacesOnlyATape) {
    const std::string tape = "R  # tarnholt-replay --lives 3 --bombs 5 level1.bmp level1.tape\nR\n";
    // Writes a 24-bit BMP of a small level. Used under both a .bmp name and a .tape name, it shows
    // that refusal depends on the content, not only the name.
    const auto level = [&](const fs::path& p) {
        Bitmap b = levelPicture({"#####", "#@.*#", "#####"});
        b.format().bitsPerPixel = 24;
        ASSERT_TRUE(writeBmpFile(b, p.string()));
    };
    // Builds a setup step that writes the given bytes exactly, with no newline translation.
    const auto text = [](const std::string& t) { return [t](const fs::path& p) { std::ofstream(p, std::ios::binary) << t; }; };
    const struct {
        const char* name;
        std::string file;                       // in dir_, or an absolute path
        std::function<void(const fs::path&)> put;  // what is there before; none: nothing
        bool written;
    } cases[] = {
        {"nothing there", "new.tape", nullptr, true},
        {"a good old tape", "old.tape", text("~9\nR\nR\n"), true},
        {"an empty old tape", "empty.tape", text(""), true},
        {"a level picture named as a tape", "level.tape", level, false},
        {"a level picture", "level1.bmp", level, false},
        {"a file that is no tape text", "notes.tape", text("R\nnotes\n"), false},
        {"a folder", "folder.tape", [](const fs::path& p) { fs::create_directory(p); }, false},
        {"a name that is no tape's", "run.txt", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = dir_ / c.file;
        if (c.put) c.put(path);
        // A folder has no bytes to read, so its "before" is empty and afterwards it is only
        // checked to still be a folder.
        const bool folder = fs::is_directory(path);
        const std::string before = folder ? std::string() : read(path);
        std::string error;
        // The result and the error must agree: the error text is empty exactly when the tape was
        // written.
        EXPECT_EQ(writeTapeFile(path.string(), tape, error), c.written) << error;
        EXPECT_EQ(error.empty(), c.written) << error;
        if (c.written) {
            EXPECT_EQ(read(path), tape);
        } else if (folder) {
            EXPECT_TRUE(fs::is_directory(path));
        } else {
            EXPECT_EQ(read(path), before);
        }
    }
    // Nothing is left beside them.
    for (const auto& e : fs::directory_iterator(dir_))
        EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos) << e.path();
}

// /dev/null is refused by its name alone. The link null.tape passes the name check but leads to a
// character device, so it is refused as not a regular file. The link stays a link and the device
// stays a device.
TEST_F(TapeWrite, ADeviceIsNeverReplaced) {
    // /dev/null is named as no tape; a link named as one leads to it.
    std::string error;
    EXPECT_FALSE(writeTapeFile("/dev/null", "R\n", error));
    fs::create_symlink("/dev/null", dir_ / "null.tape");
    EXPECT_FALSE(writeTapeFile((dir_ / "null.tape").string(), "R\n", error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_symlink(dir_ / "null.tape"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// Bytes that do not read as tape text are refused before anything is created. tapeTargetProblem
// judges only the path: it returns nothing for a fresh .tape name and a reason for another
// extension.
TEST_F(TapeWrite, WritesOnlyTapeText) {
    std::string error;
    EXPECT_FALSE(writeTapeFile((dir_ / "a.tape").string(), "BM\x01\x02", error));
    EXPECT_FALSE(fs::exists(dir_ / "a.tape"));
    EXPECT_EQ(tapeTargetProblem((dir_ / "a.tape").string()), "");
    EXPECT_EQ(tapeTargetProblem((dir_ / "a.bmp").string()), "its name does not end in .tape");
}

// A tape kept behind a link (in a folder of proofs elsewhere) is written
// there and the link stays; a link to no file is refused before the run.
TEST_F(TapeWrite, ALinkIsWrittenThroughAndALinkToNothingRefused) {
    fs::create_directory(dir_ / "proofs");
    {
        std::string error;
        ASSERT_TRUE(writeTapeFile((dir_ / "proofs" / "level1.tape").string(), "R\n", error)) << error;
    }
    // The link is relative, so it resolves inside dir_. Writing through it puts the 4 bytes
    // "R\nR\n" into proofs/level1.tape, while the link itself is kept rather than replaced by a
    // file.
    fs::create_symlink("proofs/level1.tape", dir_ / "level1.tape");
    std::string error;
    ASSERT_TRUE(writeTapeFile((dir_ / "level1.tape").string(), "R\nR\n", error)) << error;
    EXPECT_TRUE(fs::is_symlink(dir_ / "level1.tape"));
    EXPECT_EQ(fs::file_size(dir_ / "proofs" / "level1.tape"), 4u);

    // A link to a missing file is named as the problem before any run. Writing through it is
    // refused, and the file it points to is not created.
    fs::create_symlink("proofs/gone.tape", dir_ / "gone.tape");
    EXPECT_EQ(tapeTargetProblem((dir_ / "gone.tape").string()), "a symbolic link to a file that does not exist");
    EXPECT_FALSE(writeTapeFile((dir_ / "gone.tape").string(), "R\n", error));
    EXPECT_TRUE(fs::is_symlink(dir_ / "gone.tape"));
    EXPECT_FALSE(fs::exists(dir_ / "proofs" / "gone.tape"));
}

}  // namespace
