/*
 * Forwards each call to the settings store of the current runtime and decides what happens when
 * there is none. The store is looked up afresh on every call, so no pointer is kept here that
 * could outlive the runtime. Without a store, reads return the caller's default, sets log a
 * warning, and deletes and save() do nothing.
 */
#include "engine/store/Prefs.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/store/SettingsStore.h"

namespace engine::Prefs {

namespace {
// Null both when there is no runtime and when the runtime has no store, so callers need a single
// check.
SettingsStore* store() {
    Runtime* rt = Runtime::currentOrNull();
    return rt ? rt->store() : nullptr;
}
void dropped(std::string_view key) {
    log::warn("settings store is not open; write of '{}' dropped", key);
}
}  // namespace

int32_t getInt(std::string_view key, int32_t def) {
    SettingsStore* s = store();
    return s ? s->getInt(key, def) : def;
}

float getFloat(std::string_view key, float def) {
    SettingsStore* s = store();
    return s ? s->getFloat(key, def) : def;
}

std::string getString(std::string_view key, std::string_view def) {
    SettingsStore* s = store();
    return s ? s->getString(key, def) : std::string(def);
}

void setInt(std::string_view key, int32_t value) {
    if (SettingsStore* s = store()) s->setInt(key, value);
    else dropped(key);
}

void setFloat(std::string_view key, float value) {
    if (SettingsStore* s = store()) s->setFloat(key, value);
    else dropped(key);
}

void setString(std::string_view key, std::string_view value) {
    if (SettingsStore* s = store()) s->setString(key, value);
    else dropped(key);
}

bool hasKey(std::string_view key) {
    SettingsStore* s = store();
    return s && s->hasKey(key);
}

void deleteKey(std::string_view key) {
    if (SettingsStore* s = store()) s->deleteKey(key);
}

void deleteAll() {
    if (SettingsStore* s = store()) s->deleteAll();
}

void apply(const StoreBatch& batch) {
    if (SettingsStore* s = store()) {
        s->apply(batch);
    } else if (!batch.changes().empty()) {
        // One warning stands for the whole batch and names just its first key; an empty batch
        // stays silent.
        dropped(batch.changes().front().key);
    }
}

void save() {
    if (SettingsStore* s = store()) s->flush();
}

}  // namespace engine::Prefs
