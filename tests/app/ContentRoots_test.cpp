#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/headless/ContentRoots.h"
#include "support/TestRuntime.h"

using frontend::ContentRoots;
namespace fs = std::filesystem;

namespace {

// A tree with some of the places the built-in content can be, the executable in
// <tree>/bin, and which of them the game must pick.
struct ContentRootsCase {
    const char* what;
    std::vector<std::string> folders;  // made under the tree
    const char* expected;              // under the tree; empty: none
};

const ContentRootsCase kContentRootsCases[] = {
    {"an installed tree", {"share/gaveltown"}, "share/gaveltown"},
    {"an installed tree is preferred to content beside bin", {"share/gaveltown", "content"}, "share/gaveltown"},
    {"a build tree with content beside the executable's folder", {"content"}, "content"},
    {"another program's share folder is not ours", {"share/other"}, ""},
    {"content inside bin is not beside it", {"bin/content", "bin/share/gaveltown"}, ""},
    {"nothing anywhere", {}, ""},
};

TEST(ContentRoots, BuiltInContentIsFoundFromTheExecutablesPlace) {
    for (const ContentRootsCase& c : kContentRootsCases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir tree;
        for (const std::string& f : c.folders) fs::create_directories(tree.path() / f);
        const auto found = ContentRoots::find(tree.path() / "bin" / "gaveltown");
        if (*c.expected) {
            ASSERT_TRUE(found);
            EXPECT_EQ(*found, tree.path() / c.expected);
        } else {
            EXPECT_FALSE(found) << found->string();
        }
    }
}

TEST(ContentRoots, AFileWhereTheContentBelongsIsSkipped) {
    testsupport::TempDir tree;
    fs::create_directories(tree.path() / "share");
    std::ofstream(tree.path() / "share" / "gaveltown") << "not a folder";
    fs::create_directories(tree.path() / "content");
    EXPECT_EQ(ContentRoots::find(tree.path() / "bin" / "gaveltown"), tree.path() / "content");
}

TEST(ContentRoots, WithoutTheExecutablesPlaceNothingIsFound) {
    // The working folder's share/gaveltown is not the game's content.
    EXPECT_FALSE(ContentRoots::find(fs::path()));
}

TEST(ContentRoots, ExtraFoldersComeFirstAndAbsolute) {
    // The running test program lives in the build tree, whose content/ sits beside its folder.
    const auto roots = ContentRoots::resolve({"relative/extra", "/abs/extra"});
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(roots[0], fs::current_path() / "relative/extra");
    EXPECT_EQ(roots[1], fs::path("/abs/extra"));
    EXPECT_EQ(roots[2], ContentRoots::builtIn());
    EXPECT_TRUE(fs::exists(roots[2] / "scenes" / "OV_Gameplay.json"));
}

}  // namespace
