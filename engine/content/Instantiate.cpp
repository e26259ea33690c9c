/*
 * Free functions that fetch the current run's content loader and pass the request on to it. The
 * template forms run inside softly(), which turns a ContentError into a log line and null, so
 * callers must check the result. Copies of live objects go straight to the loader's clone().
 */
#include "engine/content/Instantiate.h"

#include "engine/content/JsonContentLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

// `what` completes the log message; the callers return null when this does.
ContentLoader* loaderFor(const std::string& what) {
    ContentLoader* loader = Runtime::current().loader();
    if (!loader) log::error("cannot instantiate {}: the run has no content loader", what);
    return loader;
}

// Catches ContentError only; any other exception passes through to the caller.
template <class F>
GameObject* softly(const std::string& templateName, F&& make) {
    try {
        return make();
    } catch (const ContentError& e) {
        log::error("template '{}' not instantiated: {}", templateName, e.what());
        return nullptr;
    }
}

}  // namespace

GameObject* instantiate(const std::string& templateName, GameObject* parent) {
    ContentLoader* loader = loaderFor("template '" + templateName + "'");
    if (!loader) return nullptr;
    return softly(templateName, [&] { return loader->instantiateTemplate(templateName, parent); });
}

GameObject* instantiate(const std::string& templateName, const glm::vec3& position, const glm::quat& rotation,
                        GameObject* parent) {
    ContentLoader* loader = loaderFor("template '" + templateName + "'");
    if (!loader) return nullptr;
    return softly(templateName, [&]() -> GameObject* {
        // The file loader poses the root before it comes to life; any other loader gets
        // the pose right after, which is the best the plain interface allows.
        if (auto* json = dynamic_cast<JsonContentLoader*>(loader)) {
            return json->instantiateTemplateAt(templateName, parent, position, rotation);
        }
        GameObject* o = loader->instantiateTemplate(templateName, parent);
        // A loader may answer null without throwing, so the pose is set only on an object that was
        // made.
        if (o) o->transform().setPositionAndRotation(position, rotation);
        return o;
    });
}

GameObject* instantiate(const GameObject& original, GameObject* parent) {
    ContentLoader* loader = loaderFor("a copy of '" + original.name() + "'");
    if (!loader) return nullptr;
    return loader->clone(original, parent);
}

}  // namespace engine
