#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ComponentType;
struct ObjectSpec;

// The object tree a spec will make, seen before anything is made: a placement shows its
// template's root under the placement's name, with the placement's extra children after
// the template's own. Overrides are checked against this, so a mistyped override path is
// a content error up front instead of a silent no-op in the game.
class ObjectSpecTree {
public:
    static const std::string& nameOf(const ObjectSpec& spec);
    static std::vector<const ObjectSpec*> childrenOf(const ObjectSpec& spec);
    static std::vector<const ComponentType*> componentsOf(const ObjectSpec& spec);
    // "A/B" below `from` ("" and "." parts stay put); null when nothing has that path.
    // The first child of a name wins, as GameObject::find does.
    static const ObjectSpec* find(const ObjectSpec& from, std::string_view path);
};

}  // namespace engine
