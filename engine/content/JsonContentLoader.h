#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ContentLoader.h"

namespace engine {

struct TemplateSpec;

// Scenes and templates as JSON files under content roots, searched in order: scene NAME
// is <root>/scenes/NAME.json, template NAME is <root>/templates/NAME.json (docs/content-format.md).
// Template files are read once and kept. The scene prepared last is kept too, while its
// file stays as it was: the gameplay scene is loaded again after every completed level,
// and reading the whole town each time cost as much time as it churned memory.
class JsonContentLoader : public ContentLoader {
public:
    explicit JsonContentLoader(std::vector<std::filesystem::path> roots);
    ~JsonContentLoader() override;

    // Reads and checks the scene and every template it places; throws ContentError.
    // Safe on a worker thread: it touches no runtime state.
    std::shared_ptr<const PreparedScene> prepareScene(const std::string& name) override;
    bool hasScene(const std::string& name) const override;
    // Throw ContentError when the template cannot be read; null when `parent` is destroyed.
    GameObject* instantiateTemplate(const std::string& name, GameObject* parent) override;
    // The same, with the copy's root at a world pose before it comes to life.
    GameObject* instantiateTemplateAt(const std::string& name, GameObject* parent, const glm::vec3& position,
                                      const glm::quat& rotation);
    GameObject* clone(const GameObject& original, GameObject* parent) override;

    const std::vector<std::filesystem::path>& roots() const { return roots_; }

private:
    std::shared_ptr<const TemplateSpec> loadTemplate(const std::string& name, std::vector<std::string>& loading);
    std::optional<std::filesystem::path> locate(const char* folder, const std::string& name) const;
    GameObject* place(const TemplateSpec& spec, GameObject* parent, const glm::vec3* position,
                      const glm::quat* rotation);

    struct KeptScene {
        std::filesystem::path file;
        std::filesystem::file_time_type written{};
        uintmax_t size = 0;
        std::shared_ptr<const PreparedScene> prepared;
    };

    std::vector<std::filesystem::path> roots_;
    std::mutex sceneMutex_;
    KeptScene lastScene_;
    std::mutex templatesMutex_;
    std::map<std::string, std::shared_ptr<const TemplateSpec>> templates_;
};

}  // namespace engine
