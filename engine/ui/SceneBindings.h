#pragma once

namespace engine {

class Scene;

// Warns once for every UI binding of a freshly built scene that would not resolve when
// its event fires (a missing target, type, component or operation), naming the object,
// the event and the method, so a wiring fault shows at load rather than on a click
// that silently does nothing. Returns how many there were.
int warnUnresolvedBindings(const Scene& scene);

}  // namespace engine
