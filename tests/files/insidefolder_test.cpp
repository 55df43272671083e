#include <filesystem>

#include "insidefolder.h"
#include "scratchfolder.h"

namespace {

namespace fs = std::filesystem;

class InsideFolderTest : public ScratchFolder {};

// The save folder with a subfolder, a link to a folder elsewhere and a link
// back into itself; a name leads where the system resolves it.
TEST_F(InsideFolderTest, ANameStaysInsideOnlyWhereItsResolvedFolderIs)
{
    fs::create_directories(at("game/save/sub"));
    fs::create_directory(at("elsewhere"));
    fs::create_directory_symlink(at("elsewhere"), at("game/save/out"));
    fs::create_directory_symlink(at("game/save/sub"), at("game/save/in"));
    fs::create_directory_symlink("..", at("game/save/up"));
    fs::create_symlink(at("elsewhere/file.hvk"), at("game/save/file.hvk"));
    std::ofstream(at("elsewhere/there.hvk")) << "x";
    std::ofstream(at("game/save/sub/here.hvk")) << "x";
    fs::create_symlink(at("elsewhere/there.hvk"), at("game/save/there.hvk"));
    fs::create_symlink("sub/here.hvk", at("game/save/here.hvk"));
    const std::string save = at("game/save");

    struct Case {
        const char* name;
        bool inside;
    };
    const Case cases[] = {
        {"x.hvk", true},
        {"sub/x.hvk", true},
        {"in/x.hvk", true},           // a link that stays inside
        {"here.hvk", true},           // the writer writes through a link to a file inside
        {"there.hvk", false},         // ... and to a file elsewhere
        {"file.hvk", false},          // a link to no file
        {"out/x.hvk", false},         // a link to a folder elsewhere
        {"out/../x.hvk", false},      // ".." after a link goes up from the link's target
        {"up/x.hvk", false},          // a link to the game folder
        {"../x.hvk", false},
        {"sub/../../x.hvk", false},
        {"sub/../x.hvk", true},
        {"missing/x.hvk", false},     // no folder to write into
        {"sub/..", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(writesInsideFolder(save, save + "/" + c.name), c.inside);
    }
}

// A save folder that is itself a link (moved to another disk) is its own inside.
TEST_F(InsideFolderTest, ALinkedSaveFolderIsFollowedFirst)
{
    fs::create_directories(at("disk/save/sub"));
    fs::create_directory(at("game"));
    fs::create_directory_symlink(at("disk/save"), at("game/save"));
    EXPECT_TRUE(writesInsideFolder(at("game/save"), at("game/save/x.hvk")));
    EXPECT_TRUE(writesInsideFolder(at("game/save"), at("game/save/sub/x.hvk")));
    EXPECT_FALSE(writesInsideFolder(at("game/save"), at("game/x.hvk")));
    EXPECT_FALSE(writesInsideFolder(at("game/missing"), at("game/missing/x.hvk")));
}

}  // namespace
