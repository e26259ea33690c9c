#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/SceneSpec.h"
#include "engine/content/TemplateSpec.h"

namespace engine {

// Reads scene and template files into checked specs and throws ContentError at the first
// thing that cannot be used. It touches no runtime state, so a scene can be read on a
// worker thread while the game runs.
class ContentParser {
public:
    // The template a placement names: null when there is none; throws ContentError when
    // it exists but cannot be used.
    using TemplateLookup = std::function<std::shared_ptr<const TemplateSpec>(const std::string& name)>;

    // A scene or template may make at most this many objects, its placements' copies
    // included: a few lines placing each other ten times over would otherwise ask for
    // more objects than any machine holds.
    static constexpr std::size_t kMaxObjects = 500000;

    explicit ContentParser(TemplateLookup lookup) : lookup_(std::move(lookup)) {}

    // `file` names the file in messages.
    SceneSpec parseScene(const std::string& file, std::string_view text) const;
    TemplateSpec parseTemplate(const std::string& name, const std::string& file, std::string_view text) const;

private:
    TemplateLookup lookup_;
};

}  // namespace engine
