#pragma once

namespace engine {

// Hands the free memory the allocator keeps back to the system. A scene switch frees a
// whole town while the next one is read and built; the allocator would otherwise keep
// the pages of what was freed in between, and a long session's resident memory would
// creep up mission by mission although what it holds stays the same.
void releaseFreeHeap();

}  // namespace engine
