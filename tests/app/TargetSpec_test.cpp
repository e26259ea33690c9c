/*
 * Pins down how FieldPath reads Type.member[index] texts and how TargetSpec reads targets that
 * start with / or @. Accepted texts are compared through shape(), which flattens the parsed parts
 * into one string, and rejected ones through errorOf(), which hands back the message. No types are
 * registered here, so parsing has to judge the form of a text alone, not whether its type exists.
 */
#include <gtest/gtest.h>

#include "app/headless/scenario/FieldPath.h"
#include "app/headless/scenario/ScriptError.h"
#include "app/headless/scenario/TargetSpec.h"

using frontend::FieldPath;
using frontend::TargetSpec;

namespace {

// Puts a bar before each member and keeps indices in brackets, so the cuts made by the parser
// become visible: A.grid[2][10].x gives A|grid[2][10]|x, two members, the first with two indices.
std::string shape(const FieldPath& p) {
    std::string out = p.typeName;
    for (const auto& m : p.members) {
        out += "|" + m.name;
        for (size_t i : m.indices) out += "[" + std::to_string(i) + "]";
    }
    return out;
}

template <class F>
std::string errorOf(F&& f) {
    try {
        f();
    } catch (const frontend::ScriptError& e) {
        return e.what();
    }
    // Matches none of the expected messages, so a malformed text that gets through fails its row
    // and shows why.
    return "(accepted)";
}

TEST(FieldPath, ParsesTypeMembersAndIndices) {
    const std::pair<const char*, const char*> cases[] = {
        {"OV_SaveData.Coins", "OV_SaveData|Coins"},
        {"StoreItemManager.ItemsScriptOnline[0].OnSell", "StoreItemManager|ItemsScriptOnline[0]|OnSell"},
        {"A.grid[2][10].x", "A|grid[2][10]|x"},
        {"Type", "Type"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(shape(FieldPath::parse(text)), expected) << text;
}

TEST(FieldPath, MalformedPathsSayWhatIsWrong) {
    // Positions in the messages count from 1: in "Type..x" the second dot is character 6, and in
    // "Type.list[1]x" the stray x is character 13.
    const std::pair<const char*, const char*> cases[] = {
        {"", "bad field path \"\": expected a type name"},
        {"Type.", "bad field path \"Type.\": expected a name after '.'"},
        {".field", "bad field path \".field\": unexpected '.' at position 1"},
        {"Type..x", "bad field path \"Type..x\": unexpected '.' at position 6"},
        {"Type.list[", "bad field path \"Type.list[\": expected an index (a whole number >= 0) in [ ] after \"list\""},
        {"Type.list[a]", "bad field path \"Type.list[a]\": expected an index (a whole number >= 0) in [ ] after \"list\""},
        {"Type.list[-1]", "bad field path \"Type.list[-1]\": expected an index (a whole number >= 0) in [ ] after \"list\""},
        {"Type.list[1]x", "bad field path \"Type.list[1]x\": unexpected 'x' at position 13"},
        {"Type[0].x", "bad field path \"Type[0].x\": a type is not a list; index one of its fields"},
        {"Type.a-b", "bad field path \"Type.a-b\": unexpected '-' at position 7"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(errorOf([&] { FieldPath::parse(text); }), message) << text;
    }
}

TEST(TargetSpec, TellsObjectPathsComponentsAndFieldsApart) {
    // The parsed path keeps its leading slash, and a space inside an object name is allowed.
    const TargetSpec path = TargetSpec::parse("/Canvas/Name Field");
    EXPECT_EQ(path.kind, TargetSpec::Kind::ObjectPath);
    EXPECT_EQ(path.objectPath, "/Canvas/Name Field");
    // A type alone is a Component; a member after it makes the target a Field. In both cases the
    // type name is found in field.typeName.
    const TargetSpec component = TargetSpec::parse("@OV_GameController");
    EXPECT_EQ(component.kind, TargetSpec::Kind::Component);
    EXPECT_EQ(component.field.typeName, "OV_GameController");
    const TargetSpec field = TargetSpec::parse("@Mgr.items[3].panel");
    EXPECT_EQ(field.kind, TargetSpec::Kind::Field);
    EXPECT_EQ(shape(field.field), "Mgr|items[3]|panel");
}

TEST(TargetSpec, MalformedTargetsSayWhatIsWrong) {
    // An empty object name is refused alone, in the middle and at the end. The @ rows end like the
    // FieldPath messages but quote the whole target, @ included.
    const std::pair<const char*, const char*> cases[] = {
        {"Canvas", "bad target \"Canvas\": a target starts with / (an object path) or @ (Type)"},
        {"/", "bad target \"/\": an object name is missing"},
        {"/A//B", "bad target \"/A//B\": an object name is missing"},
        {"/A/", "bad target \"/A/\": an object name is missing"},
        {"@", "bad target \"@\": expected a type name"},
        {"@Type.", "bad target \"@Type.\": expected a name after '.'"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(errorOf([&] { TargetSpec::parse(text); }), message) << text;
    }
}

}  // namespace
