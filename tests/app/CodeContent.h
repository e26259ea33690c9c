/*
 * Serves scenes to the engine from a map of names to builder functions. prepareScene only wraps a
 * copy of the named builder; the objects come into being later, when build calls it. An unknown
 * scene or a request for a template ends in a ContentError, while clone hands back null.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/ContentLoader.h"

namespace lab {

// Scenes written as code instead of files.
class CodeContent : public engine::ContentLoader {
public:
    using Builder = std::function<void()>;  // creates roots with GameObject::create

    explicit CodeContent(std::map<std::string, Builder> scenes) : scenes_(std::move(scenes)) {}

    std::shared_ptr<const engine::PreparedScene> prepareScene(const std::string& name) override {
        auto it = scenes_.find(name);
        if (it == scenes_.end()) throw engine::ContentError("no scene " + name);
        return std::make_shared<Prepared>(it->second);
    }
    bool hasScene(const std::string& name) const override { return scenes_.count(name) > 0; }
    engine::GameObject* instantiateTemplate(const std::string& name, engine::GameObject*) override {
        throw engine::ContentError("no template " + name);
    }
    engine::GameObject* clone(const engine::GameObject&, engine::GameObject*) override { return nullptr; }

private:
    struct Prepared : engine::PreparedScene {
        explicit Prepared(Builder b) : build_(std::move(b)) {}
        // The scene argument is not used: the builder makes its roots through GameObject::create,
        // and each build runs it anew.
        void build(engine::Scene&) const override { build_(); }
        Builder build_;
    };
    std::map<std::string, Builder> scenes_;
};

}  // namespace lab
