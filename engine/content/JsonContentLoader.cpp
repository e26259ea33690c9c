/*
 * Turns scene and template names into files under the content roots, parses them into specs, and
 * builds or copies object trees. A scene goes from locate through ContentParser into a
 * JsonPreparedScene; the templates it places come back through loadTemplate, which calls itself
 * for nested ones and passes along one `loading` chain per outermost call. Parsed templates stay
 * in templates_ and the latest stamped scene in lastScene_, each under its own mutex, and neither
 * mutex is held while a file is read. Placing and cloning use the current Runtime, which preparing
 * does not.
 */
#include "engine/content/JsonContentLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/content/Cloner.h"
#include "engine/content/ContentParser.h"
#include "engine/content/JsonPreparedScene.h"
#include "engine/content/TemplateSpec.h"
#include "engine/content/TreeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// Names arrive from scene fields, scripts and the command line; they must not reach
// outside the content folders. Subfolders ("Missions/Level1") are fine.
bool isPlainName(const std::string& name) {
    // A leading slash would make the name an absolute path, and joining that to a root with
    // operator/ drops the root altogether.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        return false;
    }
    std::istringstream parts(name);
    std::string part;
    size_t count = 0;
    while (std::getline(parts, part, '/')) {
        if (part.empty() || part == "." || part == "..") return false;
        ++count;
    }
    // getline reports no empty part after a trailing slash ("Missions/" yields just "Missions"),
    // so the end is checked separately. An inner "a//b" does yield an empty part and fails in the
    // loop.
    return count > 0 && name.back() != '/';
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string() + ": cannot be opened");
    std::ostringstream text;
    // An empty file sets the fail bit on `text`, not on `in`, so it comes back as an empty string
    // and is left to the parser.
    text << in.rdbuf();
    if (in.bad()) throw ContentError(file.string() + ": cannot be read");
    return text.str();
}

// Pops the template being read off the chain however reading ends.
class LoadingEntry {
public:
    // The chain is held by reference and must outlive the entry. Entries nest like the calls that
    // make them, so the name popped is the one pushed here; a copy would pop twice, hence no
    // copying.
    LoadingEntry(std::vector<std::string>& chain, const std::string& name) : chain_(chain) { chain_.push_back(name); }
    ~LoadingEntry() { chain_.pop_back(); }
    LoadingEntry(const LoadingEntry&) = delete;
    LoadingEntry& operator=(const LoadingEntry&) = delete;

private:
    std::vector<std::string>& chain_;
};

}  // namespace

JsonContentLoader::JsonContentLoader(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

JsonContentLoader::~JsonContentLoader() = default;

// The first root that has the file wins, so an earlier root hides the same name in later ones.
// "Missions/Level1" in folder "scenes" becomes <root>/scenes/Missions/Level1.json. A refused name
// looks the same to the caller as a missing file.
std::optional<std::filesystem::path> JsonContentLoader::locate(const char* folder, const std::string& name) const {
    if (!isPlainName(name)) return std::nullopt;
    for (const auto& root : roots_) {
        const std::filesystem::path p = root / folder / (name + ".json");
        // With the error code, a root that cannot be examined counts as not having the file, and
        // the search goes on instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

bool JsonContentLoader::hasScene(const std::string& name) const { return locate("scenes", name).has_value(); }

std::shared_ptr<const PreparedScene> JsonContentLoader::prepareScene(const std::string& name) {
    const auto file = locate("scenes", name);
    if (!file) {
        std::string where;
        for (const auto& r : roots_) where += (where.empty() ? "" : ", ") + (r / "scenes").string();
        throw ContentError("no scene '" + name + "' (looked for " + name + ".json in " +
                           (where.empty() ? std::string("no content folder") : where) + ")");
    }
    // The stamp is taken before the file is read. If the file changes in between, the result is
    // kept under the old stamp, and the next call sees a mismatch and reads again. When either
    // query fails, the kept scene is neither used nor replaced.
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(*file, ec);
    const uintmax_t size = ec ? 0 : std::filesystem::file_size(*file, ec);
    const bool stamped = !ec;
    if (stamped) {
        std::lock_guard<std::mutex> lock(sceneMutex_);
        if (lastScene_.prepared && lastScene_.file == *file && lastScene_.written == written && lastScene_.size == size) {
            return lastScene_.prepared;
        }
    }
    // The chain belongs to this call alone, so scenes prepared on two threads cannot mistake each
    // other's templates for a cycle.
    std::vector<std::string> loading;
    const ContentParser parser([&](const std::string& t) { return loadTemplate(t, loading); });
    std::shared_ptr<const PreparedScene> prepared =
        std::make_shared<JsonPreparedScene>(parser.parseScene(file->string(), readFile(*file)));
    if (stamped) {
        std::lock_guard<std::mutex> lock(sceneMutex_);
        lastScene_ = KeptScene{*file, written, size, prepared};
    }
    return prepared;
}

// Gives null when no root has the file, and throws when the file exists but cannot be used. A spec
// is stored only after it has parsed completely, so a failed template is tried afresh on the next
// request.
std::shared_ptr<const TemplateSpec> JsonContentLoader::loadTemplate(const std::string& name,
                                                                    std::vector<std::string>& loading) {
    {
        std::lock_guard<std::mutex> lock(templatesMutex_);
        const auto it = templates_.find(name);
        if (it != templates_.end()) return it->second;
    }
    const auto file = locate("templates", name);
    if (!file) return nullptr;
    // A template still being read is not in templates_ yet, so a cycle gets as far as this check.
    // If A places B and B places A, the chain is [A, B] when A is asked for again, and the message
    // reads "A -> B -> A".
    if (std::find(loading.begin(), loading.end(), name) != loading.end()) {
        std::string chain;
        for (const auto& n : loading) chain += n + " -> ";
        throw ContentError(file->string() + ": template '" + name + "' places itself (" + chain + name + ")");
    }
    // Read outside the lock: a worker preparing a scene must not hold up the main thread
    // placing a template. Two threads reading the same file keep the first result.
    LoadingEntry entry(loading, name);
    // The parser calls back into this function for nested templates, and std::mutex is not
    // recursive, so holding templatesMutex_ across the parse would deadlock.
    const ContentParser parser([&](const std::string& t) { return loadTemplate(t, loading); });
    auto spec = std::make_shared<const TemplateSpec>(parser.parseTemplate(name, file->string(), readFile(*file)));
    std::lock_guard<std::mutex> lock(templatesMutex_);
    return templates_.emplace(name, std::move(spec)).first->second;
}

// `position` and `rotation` count only as a pair; without both, the template's own pose stays.
GameObject* JsonContentLoader::place(const TemplateSpec& spec, GameObject* parent, const glm::vec3* position,
                                     const glm::quat* rotation) {
    if (parent && parent->isDestroyed()) {
        log::warn("template '{}' not placed: its parent '{}' is destroyed", spec.name, parent->name());
        return nullptr;
    }
    Runtime& rt = Runtime::current();
    // A parent that is in no scene itself falls back to the active scene, as a null parent does.
    Scene* scene = parent && parent->scene() ? parent->scene() : rt.scenes().activeScene();
    TreeBuilder builder(*scene, parent);
    GameObject& root = builder.addTemplate(spec);
    if (position && rotation) {
        // The root is still detached, so its local pose is set from the world pose it
        // will have under the parent.
        if (parent) {
            root.transform().setLocalPosition(parent->transform().inverseTransformPoint(*position));
            // Undoes the parent's turn first: under a parent turned 90 degrees about Y, a wanted
            // world turn of 90 degrees about Y leaves no local rotation.
            root.transform().setLocalRotation(glm::inverse(parent->transform().rotation()) * *rotation);
        } else {
            root.transform().setLocalPosition(*position);
            root.transform().setLocalRotation(*rotation);
        }
    }
    // One template was added, so the batch has a single root and front() is the copy.
    return builder.finish().front();
}

GameObject* JsonContentLoader::instantiateTemplate(const std::string& name, GameObject* parent) {
    std::vector<std::string> loading;
    const auto spec = loadTemplate(name, loading);
    // The parser gets a missing template as null from the same lookup; here it becomes an error.
    if (!spec) throw ContentError("no template '" + name + "'");
    return place(*spec, parent, nullptr, nullptr);
}

GameObject* JsonContentLoader::instantiateTemplateAt(const std::string& name, GameObject* parent,
                                                     const glm::vec3& position, const glm::quat& rotation) {
    std::vector<std::string> loading;
    const auto spec = loadTemplate(name, loading);
    if (!spec) throw ContentError("no template '" + name + "'");
    return place(*spec, parent, &position, &rotation);
}

GameObject* JsonContentLoader::clone(const GameObject& original, GameObject* parent) {
    if (original.isDestroyed() || (parent && parent->isDestroyed())) {
        log::warn("'{}' not cloned: it or the new parent is destroyed", original.name());
        return nullptr;
    }
    auto copy = Cloner().copy(original);
    if (parent) return parent->adopt(std::move(copy));
    // Without a parent the copy joins the active scene, even when the original lives in another
    // one.
    return Runtime::current().scenes().activeScene()->adoptRoot(std::move(copy));
}

}  // namespace engine
