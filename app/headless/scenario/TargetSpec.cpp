/*
 * Sorts a written target by its first character: after '@' the rest goes to FieldPath, after '/'
 * the names between slashes are checked. Nothing is looked up in a scene here, and malformed text
 * throws a ScriptError quoting it.
 */
#include "app/headless/scenario/TargetSpec.h"

#include "app/headless/scenario/ScriptError.h"

namespace frontend {

TargetSpec TargetSpec::parse(std::string_view text) {
    TargetSpec out;
    out.text = std::string(text);
    if (text.empty() || !looksLikeTarget(text)) {
        throw ScriptError("bad target \"" + out.text + "\": a target starts with / (an object path) or @ (Type)");
    }
    if (text.front() == '@') {
        std::string why;
        auto path = FieldPath::tryParse(text.substr(1), why);
        if (!path) throw ScriptError("bad target \"" + out.text + "\": " + why);
        out.field = std::move(*path);
        out.kind = out.field.members.empty() ? Kind::Component : Kind::Field;
        return out;
    }
    // Every name between slashes must be there: "/A//B" and "/A/" are typing slips, not
    // paths to an object called "".
    size_t start = 1;
    while (true) {
        const size_t slash = text.find('/', start);
        const size_t end = slash == std::string_view::npos ? text.size() : slash;
        // In "/A//B" the second pass has start and slash both at 3; in "/A/" start equals the
        // size. A lone "/" fails likewise.
        if (end == start) throw ScriptError("bad target \"" + out.text + "\": an object name is missing");
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    out.kind = Kind::ObjectPath;
    out.objectPath = out.text;
    return out;
}

}  // namespace frontend
