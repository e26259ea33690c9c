/*
 * Collects field values from several sources into one tree of entries, then writes the result into
 * a component. add() merges one source at a time, so the order of the calls decides which value
 * wins, and write() walks the tree and hands each surviving value to Writer. The plan keeps
 * pointers to the values and scopes it was given, and the reference slots carry them on, so both
 * must live as long as the plan and the slots are in use.
 */
#include "engine/content/FieldPlan.h"

#include "engine/content/BuildScope.h"
#include "engine/content/FieldValue.h"
#include "engine/core/Log.h"
#include "engine/core/TypeDesc.h"

namespace engine {

namespace {

struct Writer {
    const BuildScope& scope;
    GameObject& holder;
    std::vector<ReferenceSlot>& refs;

    void refused(const FieldValue& v) const {
        log::warn("{}: {}: the field did not take {}; it keeps its value", scope.file, v.place, valueToString(v.plain));
    }

    // A property is set through its setter, so its reference slot carries the owner and the field,
    // where a plain field's slot carries an address.
    void field(void* owner, const FieldInfo& f, const FieldValue& v) const {
        if (!f.isProperty()) {
            at(f.address(owner), *f.type, v);
            return;
        }
        if (v.kind == FieldValue::Kind::Ref) {
            refs.push_back(ReferenceSlot{nullptr, f.type, owner, &f, &v, &scope, &holder});
        } else if (!f.set(owner, v.plain)) {
            refused(v);
        }
    }

    void at(void* address, const TypeDesc& t, const FieldValue& v) const {
        switch (v.kind) {
            case FieldValue::Kind::Plain:
                if (!t.write || !t.write(address, v.plain)) refused(v);
                break;
            case FieldValue::Kind::Ref:
                refs.push_back(ReferenceSlot{address, &t, nullptr, nullptr, &v, &scope, &holder});
                break;
            case FieldValue::Kind::List:
                // Emptied first, so no element of the default or an earlier value survives.
                t.resize(address, 0);
                // Sized once before any element is written: growing it later could move the
                // elements and leave the slots pushed for them with stale addresses.
                t.resize(address, v.items.size());
                for (size_t i = 0; i < v.items.size(); ++i) at(t.at(address, i), *t.element, v.items[i]);
                break;
            case FieldValue::Kind::Record:
                for (const FieldValue& e : v.items) field(address, *e.field, e);
                break;
        }
    }
};

}  // namespace

void FieldPlan::add(const std::vector<FieldValue>& fields, const BuildScope& scope) { merge(entries_, fields, scope); }

void FieldPlan::merge(std::vector<Entry>& into, const std::vector<FieldValue>& values, const BuildScope& scope) {
    for (const FieldValue& v : values) {
        Entry* e = nullptr;
        for (Entry& existing : into) {
            if (existing.field == v.field) e = &existing;
        }
        if (!e) {
            into.push_back(Entry{v.field, nullptr, nullptr, {}});
            e = &into.back();
        }
        // With {x: 1, y: 2} from the first source and {y: 5} from a later one, x keeps 1 and y
        // becomes 5, each with the scope of its own source.
        if (v.kind == FieldValue::Kind::Record && !v.field->isProperty()) {
            e->value = nullptr;
            merge(e->entries, v.items, scope);
        } else {
            // A whole value drops the entries merged so far, and a record that follows it starts
            // with none.
            e->value = &v;
            e->scope = &scope;
            e->entries.clear();
        }
    }
}

void FieldPlan::writeEntries(void* owner, const std::vector<Entry>& entries, GameObject& holder,
                             std::vector<ReferenceSlot>& refs) {
    for (const Entry& e : entries) {
        if (e.value) {
            Writer{*e.scope, holder, refs}.field(owner, *e.field, *e.value);
        } else {
            writeEntries(e.field->address(owner), e.entries, holder, refs);
        }
    }
}

void FieldPlan::write(void* owner, GameObject& holder, std::vector<ReferenceSlot>& refs) const {
    writeEntries(owner, entries_, holder, refs);
}

}  // namespace engine
