/*
 * Feeds faulty scene and template files to the JSON content loader and checks the text of the
 * error each one raises. The tests write their files into the fixture's scratch folder, ask the
 * loader to prepare the scene, and compare the caught message with an expected fragment in which
 * placeholders stand for the real paths. A second test checks scene names that cannot be loaded,
 * and that a failed load leaves the active scene's objects in place.
 */
#include <string>

#include <gmock/gmock.h>

#include "ContentFixture.h"

using namespace engine;
using ::testing::HasSubstr;

namespace {

class ContentErrorsTest : public contenttest::ContentTest {
protected:
    // Only prepares the scene and never makes it active. An error of another type than
    // ContentError is not caught and fails the test, while a scene that loads yields a text that
    // matches none of the expected fragments.
    std::string errorOf(const std::string& scene) {
        try {
            loader().prepareScene(scene);
        } catch (const ContentError& e) {
            return e.what();
        }
        return "(no error)";
    }

    // The search resumes behind the inserted value, so a value that itself contains the key is not
    // expanded again and the loop ends.
    static std::string expand(std::string text, const std::string& key, const std::string& value) {
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
            text.replace(at, key.size(), value);
        }
        return text;
    }
};

// Puts the given fields into a scene on one line, where they start at column 75 with five levels
// open. For the deeply nested value, the fields object is level 6 and the first bracket, level 7,
// is at column 85; level 128 is then at column 206, and the bracket at 207 is the one refused.
std::string crate(const std::string& fields) {
    return R"({"objects": [{"name": "A", "components": [{"type": "TestCrate", "fields": )" + fields + "}]}]}";
}

// A scene whose first object has children nested `depth` deep.
std::string nestedChildren(int depth) {
    // The opening text takes 13 characters and two levels, and each child adds 27 characters and
    // two levels. After 63 children that is column 1714 and level 128, so the brace at column 1715
    // is the first one too deep.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) text += R"({"name": "N", "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

// The list has at least one entry, even for n below 1. With 100000 entries it is about 200000
// characters long, far more than an error message should repeat.
std::string manyZeros(int n) {
    std::string list = "[0";
    for (int i = 1; i < n; ++i) list += ",0";
    return list + "]";
}

TEST_F(ContentErrorsTest, EachFaultNamesTheFileThePlaceAndWhatWasExpected) {
    // Each places the one before it ten times: a few lines that would make a million objects.
    write("templates/Boom0.json", R"({"root": {"name": "Leaf"}})");
    // Each level makes ten times the objects of the level below plus its own root: Boom1 makes 11,
    // Boom5 makes 111111 and Boom6 makes 1111111. Boom6 is thus the first above the limit of
    // 500000, and the error names it although the scene places Boom9.
    for (int level = 1; level <= 9; ++level) {
        std::string children;
        for (int i = 0; i < 10; ++i) {
            children += std::string(i ? ", " : "") + R"({"template": "Boom)" + std::to_string(level - 1) + "\"}";
        }
        write("templates/Boom" + std::to_string(level) + ".json",
              R"({"root": {"name": "Level", "children": [)" + children + "]}}");
    }
    write("templates/BadT.json",
          R"({"root": {"name": "T", "components": [{"type": "TestCrate", "fields": {"count": "x"}}]}})");
    // These two place each other, one as its root and the other as a child, so the cycle check has
    // to follow both kinds of placement.
    write("templates/LoopA.json", R"({"root": {"template": "LoopB"}})");
    write("templates/LoopB.json", R"({"root": {"name": "B", "children": [{"template": "LoopA"}]}})");

    // Only a fragment of the message has to match, so an entry can leave out the path or the end
    // of the text when another entry already covers it.
    struct Case {
        const char* what;
        std::string scene;
        std::string expected;  // {scene} and {templates} stand for the files' paths
    };
    // Columns count from 1. In the first entry the second comma is the fault: four spaces, the
    // brace, the key and the value with its comma fill 17 columns, which puts it at 18. For the
    // scene of five Boom5 placements, four make 444444 objects and still fit, so the fifth,
    // objects[4], is blamed with 555555. The long quoted values are cut after 45 characters, here
    // the opening quote and 44 letters.
    const Case cases[] = {
        {"syntax", "{\n  \"objects\": [\n    {\"name\": \"A\",, }\n  ]\n}", "{scene}: line 3, column 18: syntax error"},
        {"not a scene", "[]", "{scene}: expected a scene object"},
        {"doubled key", R"({"objects": [{"name": "A", "position": [1, 0, 0], "position": [2, 0, 0]}]})",
         "{scene}: key 'position' appears twice in one object"},
        {"unknown top key", R"({"objects": [], "lights": []})", "{scene}: unknown key 'lights'"},
        {"unknown object key", R"({"objects": [{"name": "A", "postion": [0, 0, 0]}]})",
         "{scene}: objects[0]: unknown key 'postion'"},
        {"no name", R"({"objects": [{"tag": "T"}]})", "{scene}: objects[0]: expected a \"name\""},
        {"slash in name", R"({"objects": [{"name": "A/B"}]})", "{scene}: objects[0].name: a name cannot contain '/'"},
        {"short vector", R"({"objects": [{"name": "A", "position": [1, 2]}]})",
         "{scene}: objects[0].position: expected [x, y, z], got [1,2]"},
        {"unknown layer", R"({"objects": [{"name": "A", "children": [{"name": "B", "layer": "Sky"}]}]})",
         "{scene}: objects[0].children[0].layer: unknown layer 'Sky'"},
        {"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "{scene}: objects[0].components[0].type: unknown component type 'Nope'"},
        {"unknown field", crate(R"({"wieght": 1})"),
         "{scene}: objects[0].components[0].fields.wieght: unknown field 'wieght' of TestCrate (it has count, weight"},
        {"wrong kind, third object",
         R"({"objects": [{"name": "A"}, {"name": "B"}, {"name": "C", "components": [{"type": "TestCrate", "fields": {"weight": "fast"}}]}]})",
         "{scene}: objects[2].components[0].fields.weight: expected a number, got \"fast\""},
        {"fraction for an int", crate(R"({"count": 2.5})"), "fields.count: expected an integer, got 2.5"},
        {"int out of range", crate(R"({"count": 3000000000})"), "fields.count: integer out of range: 3000000000"},
        {"list of records", crate(R"({"lots": [{"reward": 1}, {"reward": "x"}]})"),
         "{scene}: objects[0].components[0].fields.lots[1].reward: expected an integer, got \"x\""},
        {"record entry", crate(R"({"stats": {"mana": 1}})"), "fields.stats.mana: unknown field 'mana'"},
        {"enum name", crate(R"({"grade": "Top"})"),
         "fields.grade: unknown value \"Top\" (expected one of Low, Mid, High or a number)"},
        {"colour part", crate(R"({"tint": [1, 2, 0]})"), "fields.tint[1]: colour parts are in 0..1, got 2"},
        {"colour text", crate(R"({"tint": "#12345"})"), "fields.tint: expected a colour"},
        {"read-only", crate(R"({"lotCount": 1})"), "fields.lotCount: field 'lotCount' of TestCrate is read-only"},
        {"reference kind", crate(R"({"target": 5})"), "fields.target: expected an object path or null, got 5"},
        {"root path", crate(R"({"target": "#Door"})"), "fields.target: a path from the file's root is"},
        {"any object", crate(R"({"extra": {"x": 1}})"), "fields.extra: expected a number, a string"},
        {"missing template", R"({"objects": [{"template": "Nowhere"}]})",
         "{scene}: objects[0].template: no template 'Nowhere'"},
        {"placement components", R"({"objects": [{"template": "Garage", "components": []}]})",
         "{scene}: objects[0].components: a placement takes no components"},
        {"override path",
         R"({"objects": [{"template": "Garage", "overrides": [{"path": "Door/Handle", "active": false}]}]})",
         "{scene}: objects[0].overrides[0].path: 'Door/Handle' names no object in this copy of template 'Garage'"},
        {"override type",
         R"({"objects": [{"template": "Garage", "overrides": [{"path": "Door", "type": "TestCrate"}]}]})",
         "{scene}: objects[0].overrides[0].type: 'Door' in template 'Garage' has no TestCrate"},
        {"override field",
         R"({"objects": [{"template": "Garage", "overrides": [{"path": "", "type": "TestCrate", "fields": {"count": true}}]}]})",
         "{scene}: objects[0].overrides[0].fields.count: expected an integer, got true"},
        {"bad template", R"({"objects": [{"name": "A", "children": [{"template": "BadT"}]}]})",
         "{templates}/BadT.json: root.components[0].fields.count: expected an integer, got \"x\" (placed by {scene}: "
         "objects[0].children[0])"},
        {"template cycle", R"({"objects": [{"template": "LoopA"}]})",
         "template 'LoopA' places itself (LoopA -> LoopB -> LoopA)"},
        {"children nested too deep", nestedChildren(10000),
         "{scene}: line 1, column 1715: values are nested deeper than 128 levels"},
        {"value nested too deep", crate(R"({"count": )" + std::string(100000, '[') + std::string(100000, ']') + "}"),
         "{scene}: line 1, column 207: values are nested deeper than 128 levels"},
        {"a huge value quoted in part", crate(R"({"count": )" + manyZeros(100000) + "}"),
         "fields.count: expected an integer, got [0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,..."},
        {"a long text quoted in part", crate(R"({"count": ")" + std::string(5000, 'R') + "\"}"),
         "fields.count: expected an integer, got \"" + std::string(44, 'R') + "..."},
        {"number beyond a double", crate(R"({"weight": 1e999})"),
         "{scene}: line 1, column 86: number overflow parsing '1e999'"},
        {"template making too many objects", R"({"objects": [{"template": "Boom9"}]})",
         "{templates}/Boom6.json: root: the template would make 1111111 objects with its placements, more than the "
         "500000 one file may make"},
        {"scene making too many objects",
         R"({"objects": [{"template": "Boom5"}, {"template": "Boom5"}, {"template": "Boom5"}, {"template": "Boom5"},)"
         R"( {"template": "Boom5"}]})",
         "{scene}: objects[4]: the scene would make 555555 objects"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets a scene name of its own, so no case can be answered from a file written
        // for an earlier one.
        const std::string name = "Bad" + std::to_string(n++);
        const std::string file = write("scenes/" + name + ".json", c.scene);
        const std::string expected =
            expand(expand(c.expected, "{scene}", file), "{templates}", (scratch.path() / "templates").string());
        const std::string error = errorOf(name);
        EXPECT_THAT(error, HasSubstr(expected)) << c.what;
        // Holds for every case, but matters for the huge values, which would otherwise be copied
        // into the message in full.
        EXPECT_LT(error.size(), 1000u) << c.what;
    }
}

// Names with path parts or no text at all must give the same error as a scene that does not exist.
// Survivor is created in the fixture's active scene and serves as the witness that the failed
// loads replaced nothing.
TEST_F(ContentErrorsTest, AMissingOrUnsafeSceneNameIsAnErrorAndTheActiveSceneStays) {
    GameObject::create("Survivor");
    for (const char* name : {"Missing", "../scenes/Town", "/etc/hosts", "", "scenes//Town"}) {
        EXPECT_THAT(errorOf(name), HasSubstr(std::string("no scene '") + name + "'")) << name;
        EXPECT_FALSE(loader().hasScene(name)) << name;
        EXPECT_THROW(rt.scenes().loadNow(name), ContentError) << name;
    }
    // The plain name is found, so the refusals of the longer spellings above come from how the
    // name is written.
    EXPECT_TRUE(loader().hasScene("Town"));
    // This file exists but does not parse, so the load fails at a later point than for a missing
    // name, and the active scene must still survive it. The object lookup throws if Survivor is
    // gone.
    write("scenes/Broken.json", "{");
    EXPECT_THROW(rt.scenes().loadNow("Broken"), ContentError);
    EXPECT_NO_THROW(object("/Survivor"));
}

}  // namespace
