#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/ui/ModelPicture.h"
#include "engine/ui/SpriteShape.h"

namespace engine {

// What each sprite name an Image may carry shows, for the whole run: a built-in shape,
// or the picture of a model that the content asked for under that name. A renderer
// turns each model picture into a texture once; headless runs keep the names only, so
// a name resolves the same with or without a window. A Runtime service.
class SpriteRegistry {
public:
    struct Resolved {
        enum class Kind { Unknown, Shape, Model };
        Kind kind = Kind::Unknown;
        SpriteShape shape = SpriteShape::Box;
        const ModelPicture* picture = nullptr;  // Model only; valid until the next define

        bool found() const { return kind != Kind::Unknown; }
    };

    enum class Outcome { Defined, Unchanged, ShapeName, UnknownModel };

    Resolved resolve(std::string_view sprite) const;

    // Shows `picture` under `sprite` from now on, replacing an earlier picture of that
    // name. A built-in shape keeps its name, and a model the library does not have is
    // no picture: both leave the registry as it was.
    Outcome define(std::string sprite, ModelPicture picture);

    const std::map<std::string, ModelPicture, std::less<>>& pictures() const { return pictures_; }
    // Changes whenever a picture is added or replaced, so a renderer need not compare
    // the whole list every frame to find new ones.
    uint64_t revision() const { return revision_; }

private:
    std::map<std::string, ModelPicture, std::less<>> pictures_;
    uint64_t revision_ = 0;
};

}  // namespace engine
