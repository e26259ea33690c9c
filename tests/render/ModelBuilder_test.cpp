/*
 * Tests building a model by a chain of calls and storing finished models in the shared
 * ModelLibrary. In the chain a shape call adds a part, the modifiers after it change that part,
 * and build returns the model with its bounds. The library takes models in batches, all or
 * nothing, and finds them by name.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene3d/ModelBuilder.h"
#include "engine/scene3d/ModelLibrary.h"

using namespace engine;

TEST(ModelBuilder, MirroringCopiesToTheOtherSideAndRenamesLeftToRight) {
    const Model m = ModelBuilder("M")
                        .box({0.4f, 1.0f, 0.2f}, {0.1f, 0.2f, 0.3f}, Color(1.0f))
                        .rotated({10.0f, 20.0f, 30.0f})
                        .named("ArmL")
                        .painted()
                        .mirrored()
                        .build();
    ASSERT_EQ(m.parts.size(), 2u);
    EXPECT_EQ(m.parts[1].name, "ArmR");
    EXPECT_EQ(m.parts[1].position, glm::vec3(-0.4f, 1.0f, 0.2f));
    // A mirror across X keeps a turn about X and reverses the turns about Y and Z.
    EXPECT_EQ(m.parts[1].rotation, glm::vec3(10.0f, -20.0f, -30.0f));
    EXPECT_TRUE(m.parts[1].paint);
    EXPECT_FLOAT_EQ(m.boundsMin.x, -m.boundsMax.x) << "mirrored parts make symmetric bounds";
}

// A modifier needs a part to work on, but building a model with no parts is allowed and gives a
// radius of zero.
TEST(ModelBuilder, AModifierBeforeAnyPartIsAMistake) {
    EXPECT_THROW(ModelBuilder("Empty").painted(), std::logic_error);
    const Model empty = ModelBuilder("Empty").build();
    EXPECT_EQ(empty.boundsRadius(), 0.0f);
}

// The library is shared by the whole test program, so these models carry names of
// their own.
TEST(ModelLibrary, AddedModelsAreFoundByExactNameAndStayPutAsMoreAreAdded) {
    ModelLibrary::add({ModelBuilder("LibraryTestCube").box({0, 0.5f, 0}, {1, 1, 1}, Color(1.0f)).build()});
    const Model* cube = ModelLibrary::instance().find("LibraryTestCube");
    ASSERT_NE(cube, nullptr);
    std::vector<Model> more;
    // So many additions would very likely make a plain vector of models move its elements, and the
    // pointer held from before would no longer match.
    for (int i = 0; i < 100; ++i) {
        more.push_back(ModelBuilder("LibraryTestBall" + std::to_string(i)).sphere({0, 0.5f, 0}, {1, 1, 1}, Color(1.0f)).build());
    }
    ModelLibrary::add(std::move(more));
    EXPECT_EQ(ModelLibrary::instance().find("LibraryTestCube"), cube) << "what find gave stays valid";
    EXPECT_NE(ModelLibrary::instance().find("LibraryTestBall99"), nullptr);
    EXPECT_EQ(ModelLibrary::instance().find("librarytestcube"), nullptr) << "names compare exactly";
    EXPECT_EQ(ModelLibrary::instance().find(""), nullptr);
}

TEST(ModelLibrary, ANameListedTwiceAddsNothing) {
    const Model twin = ModelBuilder("LibraryTestTwin").box({0, 0.5f, 0}, {1, 1, 1}, Color(1.0f)).build();
    const Model other = ModelBuilder("LibraryTestOther").box({0, 0.5f, 0}, {1, 1, 1}, Color(1.0f)).build();
    // The valid model comes first, so it would be found afterwards if add stored models before
    // checking the whole batch.
    EXPECT_THROW(ModelLibrary::add({other, twin, twin}), std::logic_error);
    EXPECT_EQ(ModelLibrary::instance().find("LibraryTestOther"), nullptr) << "a failed batch adds nothing";
    // This succeeds only if the failed batch left no twin behind.
    ModelLibrary::add({twin});
    EXPECT_THROW(ModelLibrary::add({twin}), std::logic_error) << "a name already in the library";
    const size_t before = ModelLibrary::instance().models().size();
    EXPECT_THROW(ModelLibrary::add({other, twin}), std::logic_error);
    EXPECT_EQ(ModelLibrary::instance().models().size(), before);
}
