#pragma once

#include <vector>

#include "engine/content/ReferenceSlot.h"

namespace engine {

class GameObject;
struct BuildScope;
struct FieldInfo;
struct FieldValue;

// Everything that sets the fields of one component being built: its own file first,
// then each override in turn (the innermost placement's first). Later sources win field
// by field, record entries merge, a list is replaced whole, and every field is written
// once, so the addresses handed out for references stay valid.
class FieldPlan {
public:
    void add(const std::vector<FieldValue>& fields, const BuildScope& scope);

    // Writes the plain values into `owner` (a component) and lists the references to
    // wire once every object exists. Values are checked when read, so a value the field
    // still refuses (a setter's own rule) is logged and skipped.
    void write(void* owner, GameObject& holder, std::vector<ReferenceSlot>& refs) const;

private:
    struct Entry {
        const FieldInfo* field = nullptr;
        const FieldValue* value = nullptr;  // null for a record merged entry by entry
        const BuildScope* scope = nullptr;
        std::vector<Entry> entries;
    };

    static void merge(std::vector<Entry>& into, const std::vector<FieldValue>& values, const BuildScope& scope);
    static void writeEntries(void* owner, const std::vector<Entry>& entries, GameObject& holder,
                             std::vector<ReferenceSlot>& refs);

    std::vector<Entry> entries_;
};

}  // namespace engine
