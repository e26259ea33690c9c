/*
 * Turns the JSON text of one scene or template into a SceneSpec or TemplateSpec, and throws a
 * ContentError naming the file and the place at the first fault. Both entry points make a Reader
 * for the one call, check the outermost keys, then descend through its object method, which calls
 * itself for children and hands objects with a "template" key to placement. Field values are read
 * by the type descriptions in the Registry, so component types and layer names must be registered
 * before parsing. Templates come through the lookup function, and their stored object counts are
 * added up to hold a file to kMaxObjects. Nothing live is created here and reference paths stay
 * text.
 */
#include "engine/content/ContentParser.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/content/ObjectSpecTree.h"
#include "engine/core/ContentLoader.h"
#include "engine/core/JsonInput.h"
#include "engine/core/Layers.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"

namespace engine {

namespace {

// Ordered, so the first fault reported is the first one in the file.
using OrderedJson = nlohmann::ordered_json;

std::string describe(const OrderedJson& j) { return JsonInput::excerpt(j); }

// Builds the dotted place used in messages and kept in the specs: "objects[2]" and "name" give
// "objects[2].name". At the top of the file the place is empty, and the key then stands alone
// without a leading dot.
std::string member(const std::string& place, std::string_view key) {
    return place.empty() ? std::string(key) : place + "." + std::string(key);
}

std::string element(const std::string& place, size_t i) { return place + "[" + std::to_string(i) + "]"; }

// The separator goes in front of each name except the first, so one name has no comma and an empty
// list gives an empty string.
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// Everything one file is read with: its name for messages and where templates come from.
class Reader {
public:
    Reader(const std::string& file, const ContentParser::TemplateLookup& lookup) : file_(file), lookup_(lookup) {}

    // Being noreturn, it lets the checks below go straight on to use the value they have just
    // tested. An empty place is left out, so a fault of the file as a whole reads "file: what".
    [[noreturn]] void fail(const std::string& place, const std::string& what) const {
        throw ContentError(file_ + ": " + (place.empty() ? "" : place + ": ") + what);
    }

    OrderedJson parse(std::string_view text) const {
        try {
            return JsonInput::parse<OrderedJson>(text, file_);
        } catch (const JsonInputError& e) {
            // Syntax faults become ContentError too, so a caller has one exception type to catch
            // for a bad file. The text is passed on unchanged, without the prefix that fail would
            // add.
            throw ContentError(e.what());
        }
    }

    // Refuses misspelt keys, which would otherwise be ignored silently. The caller must already
    // know that j is an object, since items() on an array would offer the indices as keys.
    void onlyKeys(const OrderedJson& j, const std::string& place, std::initializer_list<std::string_view> allowed,
                  const char* what) const {
        for (const auto& [key, value] : j.items()) {
            if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
            std::string list;
            for (auto a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
            fail(place, "unknown key '" + key + "' (" + what + " takes " + list + ")");
        }
    }

    ObjectSpec object(const OrderedJson& j, const std::string& place) const {
        if (!j.is_object()) fail(place, "expected an object, got " + describe(j));
        // Has to come before the key check: a placement allows "template" and "overrides" but no
        // "components", and its "name" is optional, while a plain object must have one.
        if (j.contains("template")) return placement(j, place);
        onlyKeys(j, place,
                 {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"},
                 "an object");
        ObjectSpec s;
        s.place = place;
        if (!j.contains("name")) fail(place, "expected a \"name\"");
        s.name = name(j.at("name"), member(place, "name"));
        readCommon(j, place, s);
        if (j.contains("components")) {
            const std::string cplace = member(place, "components");
            const OrderedJson& list = array(j.at("components"), cplace);
            for (size_t i = 0; i < list.size(); ++i) s.components.push_back(component(list[i], element(cplace, i)));
        }
        // Descends through object again, so the depth of the recursion follows the nesting in the
        // file.
        readChildren(j, place, s);
        return s;
    }

private:
    // Returns the same node it was given, only checked, so the reference is good for as long as
    // the parsed document lives.
    const OrderedJson& array(const OrderedJson& j, const std::string& place) const {
        if (!j.is_array()) fail(place, "expected an array, got " + describe(j));
        return j;
    }

    std::string text(const OrderedJson& j, const std::string& place) const {
        if (!j.is_string()) fail(place, "expected a string, got " + describe(j));
        return j.get<std::string>();
    }

    bool boolean(const OrderedJson& j, const std::string& place) const {
        if (!j.is_boolean()) fail(place, "expected true or false, got " + describe(j));
        return j.get<bool>();
    }

    std::string name(const OrderedJson& j, const std::string& place) const {
        std::string n = text(j, place);
        // Objects are found by paths of names, so a name with a slash could never be found.
        if (n.empty()) fail(place, "expected a non-empty name");
        if (n.find('/') != std::string::npos) fail(place, "a name cannot contain '/', got " + describe(j));
        return n;
    }

    // Reads a double first because converting one beyond FLT_MAX to float is undefined. 1e39 is
    // therefore refused here, while a value too small for a float, such as 1e-50, passes and
    // becomes 0. The expected text only fills the message.
    float number(const OrderedJson& j, const std::string& place, const char* expected) const {
        if (!j.is_number()) fail(place, std::string("expected ") + expected + ", got " + describe(j));
        const double d = j.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) fail(place, "number out of range for a float: " + describe(j));
        return static_cast<float>(d);
    }

    // Accepts a whole number however it is written: 3 and 3.0 both give 3, while 3.5 is refused.
    // Text and booleans are refused as well.
    int32_t integer(const OrderedJson& j, const std::string& place) const {
        double d = 0.0;
        // The JSON library keeps non-negative integers as unsigned. They are compared while still
        // unsigned, because one above the int64 range would turn negative if it took the signed
        // path below.
        if (j.is_number_unsigned()) {
            const uint64_t u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
                fail(place, "integer out of range: " + describe(j));
            }
            return static_cast<int32_t>(u);
        }
        if (j.is_number_integer()) {
            d = static_cast<double>(j.get<int64_t>());
        } else if (j.is_number_float()) {
            d = j.get<double>();
            // Only tests for a fraction: 1e10 passes this line and is stopped by the range check
            // after it.
            if (d != std::floor(d)) fail(place, "expected an integer, got " + describe(j));
        } else {
            fail(place, "expected an integer, got " + describe(j));
        }
        // A double holds both int32 limits exactly, so the comparison is exact and -2147483648 is
        // still accepted. It must precede the cast, which is undefined for values outside the
        // range.
        if (d < std::numeric_limits<int32_t>::min() || d > std::numeric_limits<int32_t>::max()) {
            fail(place, "integer out of range: " + describe(j));
        }
        return static_cast<int32_t>(d);
    }

    // The array must have exactly N numbers; shorter ones are not padded. N also picks the shape
    // shown in the message, which is why the table starts with two empty entries. A bad part is
    // reported with its index, such as "position[1]".
    template <int N>
    glm::vec<N, float> vec(const OrderedJson& j, const std::string& place) const {
        static const char* const shapes[] = {"", "", "[x, y]", "[x, y, z]", "[x, y, z, w]"};
        if (!j.is_array() || j.size() != N) fail(place, std::string("expected ") + shapes[N] + ", got " + describe(j));
        glm::vec<N, float> v{};
        for (int i = 0; i < N; ++i)
            v[i] = number(j[static_cast<size_t>(i)], element(place, static_cast<size_t>(i)), "a number");
        return v;
    }

    glm::vec4 color(const OrderedJson& j, const std::string& place) const {
        // Built before any check because the text and the array form share it.
        const std::string expected =
            "expected a colour ([r, g, b] or [r, g, b, a] in 0..1, \"#RRGGBB\" or \"#RRGGBBAA\"), got " + describe(j);
        if (j.is_string()) {
            const std::string s = j.get<std::string>();
            // Checks the digits before std::stoi sees them: stoi would accept a sign or a space
            // within a pair, and throws its own exception type when it finds no digit at all.
            const bool shape = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                               std::all_of(s.begin() + 1, s.end(),
                                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
            if (!shape) fail(place, expected);
            glm::vec4 c{1.0f};
            // Takes two digits per part, starting after the '#'. Seven characters give three
            // rounds and nine give four. "#FF8000" becomes 1, 128/255 (about 0.502) and 0, with
            // alpha left at the 1 it was filled with.
            for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
                c[static_cast<int>(i)] = static_cast<float>(std::stoi(s.substr(1 + i * 2, 2), nullptr, 16)) / 255.0f;
            }
            return c;
        }
        if (!j.is_array() || (j.size() != 3 && j.size() != 4)) fail(place, expected);
        glm::vec4 c{1.0f};
        for (size_t i = 0; i < j.size(); ++i) {
            const float part = number(j[i], element(place, i), "a number");
            // The range is checked for arrays only, as two hex digits cannot leave 0..1. Three
            // parts keep alpha at 1.
            if (part < 0.0f || part > 1.0f) fail(element(place, i), "colour parts are in 0..1, got " + describe(j[i]));
            c[static_cast<int>(i)] = part;
        }
        return c;
    }

    // Serves both object and component references. Null gives a Ref whose path is left unset.
    // Otherwise the path is only stored: whether it leads to an object, or to one with the right
    // component, is not checked at this point.
    FieldValue reference(const OrderedJson& j, const std::string& place, const char* expected) const {
        FieldValue v;
        v.kind = FieldValue::Kind::Ref;
        v.place = place;
        if (j.is_null()) return v;
        if (!j.is_string()) fail(place, std::string("expected ") + expected + ", got " + describe(j));
        v.path = path(j, place);
        return v;
    }

    // The caller must have checked that j is a string. "#", "#/Door" and "Door" pass, but "#Door"
    // fails, because a '#' must stand alone or be followed by a slash.
    std::string path(const OrderedJson& j, const std::string& place) const {
        std::string p = j.get<std::string>();
        if (!p.empty() && p[0] == '#' && p.size() > 1 && p[1] != '/') {
            fail(place, "a path from the file's root is \"#\" or \"#/Child\", got " + describe(j));
        }
        return p;
    }

    // The field's declared type, not the look of the JSON, decides how a value is read; only
    // K::Any goes by the JSON. Lists and records recurse, so a fault deep inside carries its whole
    // place. The result has no field pointer yet: fields sets it for named entries, and list items
    // go without.
    FieldValue value(const TypeDesc& t, const OrderedJson& j, const std::string& place) const {
        using K = TypeDesc::Kind;
        FieldValue v;
        v.place = place;
        switch (t.kind) {
            case K::Int:
                v.plain = integer(j, place);
                break;
            case K::Float:
                v.plain = number(j, place, "a number");
                break;
            case K::Bool:
                v.plain = boolean(j, place);
                break;
            case K::Text:
                v.plain = text(j, place);
                break;
            case K::Vec2:
                v.plain = vec<2>(j, place);
                break;
            case K::Vec3:
                v.plain = vec<3>(j, place);
                break;
            case K::Color:
                v.plain = color(j, place);
                break;
            case K::Enum:
                v.plain = enumeration(t, j, place);
                break;
            case K::Object:
                // Returns at once because reference fills in a whole FieldValue, kind and place
                // included.
                return reference(j, place, "an object path or null");
            case K::ComponentRef:
                return reference(j, place, "the path of an object with the component, or null");
            case K::List: {
                v.kind = FieldValue::Kind::List;
                const OrderedJson& list = array(j, place);
                for (size_t i = 0; i < list.size(); ++i)
                    v.items.push_back(value(*t.element, list[i], element(place, i)));
                break;
            }
            case K::Record: {
                v.kind = FieldValue::Kind::Record;
                if (!j.is_object()) fail(place, "expected an object of fields, got " + describe(j));
                // Uses the same reader as a component's "fields", so unknown and read-only fields
                // inside a record are refused in the same way.
                v.items = fields(t, j, place, t.name);
                break;
            }
            case K::Any:
                return any(j, place);
        }
        return v;
    }

    // A name stands for its index in enumNames: with names A, B and C, "B" gives 1. A number is
    // taken as written and not compared with the list, so an enum without names can still be set.
    int32_t enumeration(const TypeDesc& t, const OrderedJson& j, const std::string& place) const {
        if (j.is_string()) {
            const std::string s = j.get<std::string>();
            for (size_t i = 0; i < t.enumNames.size(); ++i) {
                if (t.enumNames[i] == s) return static_cast<int32_t>(i);
            }
            fail(place, "unknown value " + describe(j) +
                            (t.enumNames.empty() ? " (this field takes numbers only)"
                                                 : " (expected one of " + joined(t.enumNames) + " or a number)"));
        }
        if (!j.is_number()) fail(place, "expected a value name or a number, got " + describe(j));
        return integer(j, place);
    }

    // With no declared type to go by, the way the value is written picks its type: 5 is stored as
    // an integer, 5.0 as a float. Null leaves the value empty with its default kind.
    FieldValue any(const OrderedJson& j, const std::string& place) const {
        FieldValue v;
        v.place = place;
        if (j.is_null()) return v;
        // Must come before the is_number test, which is true for integers as well and would turn
        // them into floats.
        if (j.is_number_integer())
            v.plain = integer(j, place);
        else if (j.is_number())
            v.plain = number(j, place, "a number");
        else if (j.is_string())
            v.plain = j.get<std::string>();
        else if (j.is_boolean())
            v.plain = j.get<bool>();
        else if (j.is_object() && j.size() == 1 && j.contains("ref") && j.at("ref").is_string()) {
            // Only an object whose single key is "ref", holding a string, gets here. A plain
            // string stays text, so a reference in an untyped field needs this form.
            v.kind = FieldValue::Kind::Ref;
            v.path = path(j.at("ref"), member(place, "ref"));
        } else {
            fail(place, "expected a number, a string, true/false, null or {\"ref\": path}, got " + describe(j));
        }
        return v;
    }

    // The entries of a "fields" object (component or record), each checked against its field.
    std::vector<FieldValue> fields(const TypeDesc& owner, const OrderedJson& j, const std::string& place,
                                   const std::string& ownerName) const {
        // Holds entries just for the keys present in the file, in the order they are iterated.
        std::vector<FieldValue> out;
        for (const auto& [key, item] : j.items()) {
            const std::string fplace = member(place, key);
            const FieldInfo* f = owner.field(key);
            if (!f) {
                std::vector<std::string> names;
                for (const auto& known : owner.fields) names.push_back(known.name);
                fail(fplace, "unknown field '" + key + "' of " + ownerName +
                                 (names.empty() ? " (it has no fields)" : " (it has " + joined(names) + ")"));
            }
            // A property without a setter could not be given the value later, so the file is
            // refused now, while the place is still known.
            if (f->isProperty() && !f->setter) fail(fplace, "field '" + key + "' of " + ownerName + " is read-only");
            FieldValue v = value(*f->type, item, fplace);
            // Points at the field's description instead of copying it, so the description has to
            // outlive the spec.
            v.field = f;
            out.push_back(std::move(v));
        }
        return out;
    }

    // Two separate faults: a name the Registry does not know, and a name it knows for something
    // other than a component.
    const ComponentType& componentType(const OrderedJson& j, const std::string& place) const {
        const std::string n = text(j, place);
        const ComponentType* t = Registry::instance().find(n);
        if (!t) fail(place, "unknown component type '" + n + "'");
        if (!t->isComponent()) fail(place, "'" + n + "' is not a component type");
        return *t;
    }

    ComponentSpec component(const OrderedJson& j, const std::string& place) const {
        if (!j.is_object()) fail(place, "expected a component object, got " + describe(j));
        onlyKeys(j, place, {"type", "enabled", "fields"}, "a component");
        if (!j.contains("type")) fail(place, "expected a \"type\"");
        ComponentSpec c;
        c.place = place;
        // The type comes before the fields because its description is what they are checked
        // against.
        c.type = &componentType(j.at("type"), member(place, "type"));
        if (j.contains("enabled")) c.enabled = boolean(j.at("enabled"), member(place, "enabled"));
        if (j.contains("fields")) {
            const std::string fplace = member(place, "fields");
            if (!j.at("fields").is_object())
                fail(fplace, "expected an object of fields, got " + describe(j.at("fields")));
            c.fields = fields(c.type->desc, j.at("fields"), fplace, c.type->name);
        }
        return c;
    }

    // The keys an object and a placement share: on a placement they override the root's.
    void readCommon(const OrderedJson& j, const std::string& place, ObjectSpec& s) const {
        // A key that is absent leaves its member of s as it was. Whether an empty tag means
        // anything is not decided here.
        if (j.contains("tag")) s.tag = text(j.at("tag"), member(place, "tag"));
        if (j.contains("layer")) {
            const std::string lplace = member(place, "layer");
            const std::string l = text(j.at("layer"), lplace);
            // The name becomes a number during parsing, and a negative result means no such layer.
            // Layers named after this point are not seen by the spec.
            const int layer = Layers::nameToLayer(l);
            if (layer < 0) fail(lplace, "unknown layer '" + l + "'");
            s.layer = layer;
        }
        if (j.contains("active")) s.active = boolean(j.at("active"), member(place, "active"));
        if (j.contains("position")) s.position = vec<3>(j.at("position"), member(place, "position"));
        if (j.contains("rotation")) s.rotation = vec<3>(j.at("rotation"), member(place, "rotation"));
        if (j.contains("scale")) s.scale = vec<3>(j.at("scale"), member(place, "scale"));
    }

    // Each child goes through object, so it may be a plain object or a placement. A missing
    // "children" key is the same as having none.
    void readChildren(const OrderedJson& j, const std::string& place, ObjectSpec& s) const {
        if (!j.contains("children")) return;
        const std::string cplace = member(place, "children");
        const OrderedJson& list = array(j.at("children"), cplace);
        for (size_t i = 0; i < list.size(); ++i) s.children.push_back(object(list[i], element(cplace, i)));
    }

    ObjectSpec placement(const OrderedJson& j, const std::string& place) const {
        // Checked ahead of onlyKeys so that the message can say what to do instead, where the
        // general one would just list the allowed keys.
        if (j.contains("components")) {
            fail(member(place, "components"),
                 "a placement takes no components of its own; change the template's with \"overrides\" or add a child");
        }
        onlyKeys(
            j, place,
            {"template", "name", "tag", "layer", "active", "position", "rotation", "scale", "overrides", "children"},
            "a placement");
        ObjectSpec s;
        s.place = place;
        const std::string tplace = member(place, "template");
        const std::string tname = text(j.at("template"), tplace);
        try {
            s.placed = lookup_(tname);
        } catch (const ContentError& e) {
            // The fault lies in the template, so the message keeps its text and adds who placed
            // it. With templates inside templates each level adds its own note, which gives the
            // chain from the fault out to the outermost file.
            throw ContentError(std::string(e.what()) + " (placed by " + file_ + ": " + place + ")");
        }
        if (!s.placed) fail(tplace, "no template '" + tname + "'");
        if (j.contains("name")) s.name = name(j.at("name"), member(place, "name"));
        readCommon(j, place, s);
        readChildren(j, place, s);
        // Read last, because each override is looked up in s itself: the placed template must be
        // set, and the children are already in place by then.
        if (j.contains("overrides")) {
            const std::string oplace = member(place, "overrides");
            const OrderedJson& list = array(j.at("overrides"), oplace);
            for (size_t i = 0; i < list.size(); ++i) s.overrides.push_back(override(list[i], element(oplace, i), s));
        }
        return s;
    }

    // Checks one change to a placed copy while the file is still at hand: the path must lead to an
    // object in the copy, and a component type, if given, must be on that object. An empty path
    // means the placed root.
    OverrideSpec override(const OrderedJson& j, const std::string& place, const ObjectSpec& placed) const {
        if (!j.is_object()) fail(place, "expected an override object, got " + describe(j));
        onlyKeys(j, place, {"path", "active", "type", "enabled", "fields"}, "an override");
        if (!j.contains("path")) fail(place, "expected a \"path\" (\"\" for the placed root)");
        OverrideSpec o;
        o.place = place;
        o.path = text(j.at("path"), member(place, "path"));
        const std::string& tname = placed.placed->name;
        const ObjectSpec* target = ObjectSpecTree::find(placed, o.path);
        if (!target) {
            fail(member(place, "path"), "'" + o.path + "' names no object in this copy of template '" + tname + "'");
        }
        if (j.contains("active")) o.active = boolean(j.at("active"), member(place, "active"));
        // Without a type the override can only switch the object on or off. "enabled" and "fields"
        // belong to a component, so they are refused here rather than dropped.
        if (!j.contains("type")) {
            if (j.contains("enabled") || j.contains("fields"))
                fail(place, "\"enabled\" and \"fields\" need a \"type\"");
            return o;
        }
        o.type = &componentType(j.at("type"), member(place, "type"));
        const auto comps = ObjectSpecTree::componentsOf(*target);
        // Compares type pointers, so the component must be of exactly the named type; naming a
        // base type of it does not match.
        if (std::find(comps.begin(), comps.end(), o.type) == comps.end()) {
            fail(member(place, "type"), "'" + (o.path.empty() ? ObjectSpecTree::nameOf(*target) : o.path) +
                                            "' in template '" + tname + "' has no " + o.type->name);
        }
        if (j.contains("enabled")) o.enabled = boolean(j.at("enabled"), member(place, "enabled"));
        if (j.contains("fields")) {
            const std::string fplace = member(place, "fields");
            if (!j.at("fields").is_object())
                fail(fplace, "expected an object of fields, got " + describe(j.at("fields")));
            o.fields = fields(o.type->desc, j.at("fields"), fplace, o.type->name);
        }
        return o;
    }

    // Both members refer to things owned elsewhere, so a Reader must not outlive the file name or
    // the lookup. The parse functions keep it as a local.
    const std::string& file_;
    const ContentParser::TemplateLookup& lookup_;
};

// Saturates rather than wrapping, so a count far past the limit still reads as too many.
std::size_t plus(std::size_t a, std::size_t b) { return b > SIZE_MAX - a ? SIZE_MAX : a + b; }

// A placement counts as the total stored in its template, without walking the template again, plus
// the children added to it. Placing a template of 10 objects with one plain child gives 11; a
// plain root holding two such placements gives 1 + 11 + 11 = 23.
std::size_t objectsIn(const ObjectSpec& s) {
    std::size_t n = s.placed ? s.placed->objects : 1;
    for (const ObjectSpec& child : s.children) n = plus(n, objectsIn(child));
    return n;
}

// SIZE_MAX is where plus stops counting, so it is no true total and is worded as "countless".
std::string tooMany(const char* what, std::size_t n) {
    return std::string(what) + " would make " + (n == SIZE_MAX ? std::string("countless") : std::to_string(n)) +
           " objects with its placements, more than the " + std::to_string(ContentParser::kMaxObjects) +
           " one file may make";
}

}  // namespace

// The outermost value must be an object with "objects" as its one key. An empty array is accepted
// and gives a scene without objects.
SceneSpec ContentParser::parseScene(const std::string& file, std::string_view text) const {
    Reader r(file, lookup_);
    const OrderedJson j = r.parse(text);
    if (!j.is_object()) r.fail("", "expected a scene object {\"objects\": [...]}, got " + describe(j));
    r.onlyKeys(j, "", {"objects"}, "a scene");
    if (!j.contains("objects")) r.fail("", "expected \"objects\"");
    const OrderedJson& list = j.at("objects");
    if (!list.is_array()) r.fail("objects", "expected an array, got " + describe(list));
    SceneSpec s;
    s.file = file;
    std::size_t objects = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        s.objects.push_back(r.object(list[i], element("objects", i)));
        objects = plus(objects, objectsIn(s.objects.back()));
        // Tested after each root, so reading stops at the first one that takes the total over the
        // limit and the message points at it. Exactly kMaxObjects is still allowed.
        if (objects > kMaxObjects) r.fail(element("objects", i), tooMany("the scene", objects));
    }
    return s;
}

// The root goes through the same reader as scene objects, so it can itself be a placement of
// another template. The name is recorded as given and not compared with the root's own name.
TemplateSpec ContentParser::parseTemplate(const std::string& name, const std::string& file,
                                          std::string_view text) const {
    Reader r(file, lookup_);
    const OrderedJson j = r.parse(text);
    if (!j.is_object()) r.fail("", "expected a template object {\"root\": {...}}, got " + describe(j));
    r.onlyKeys(j, "", {"root"}, "a template");
    if (!j.contains("root")) r.fail("", "expected \"root\"");
    TemplateSpec t;
    t.name = name;
    t.file = file;
    t.root = r.object(j.at("root"), "root");
    // Stored for later: objectsIn reads this total wherever the template is placed, so it must be
    // set before the spec is handed out.
    t.objects = objectsIn(t.root);
    if (t.objects > kMaxObjects) r.fail("root", tooMany("the template", t.objects));
    return t;
}

}  // namespace engine
