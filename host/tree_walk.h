#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/container.h"
#include "host/handover.h"

namespace host {

/// Streams containers with all that they hold and place. No container is streamed twice, so the cost is linear in the
/// model, and an assembly that contains itself ends. The depth of the assemblies takes no room on the call stack.
class TreeWalk {
public:
    TreeWalk(Handover& handover, const std::vector<Node*>& components);

    /// Streams the container from its Consume to its end, unless this walk has met it before.
    void StreamOnce(Node& container);

    /// Streams what is in a container that has been handed over already, and ends it.
    void StreamContents(const Container& contents, const UTF8String& id);

private:
    bool Open(Node& container);
    Node* PlacedBy(const Node& instance) const;
    void StreamOwnChildren(const Container& contents);
    void StreamSets(const Container& contents);
    void StreamLeaves(const Container& contents);

    Handover& handover;
    std::unordered_map<UTF8String, Node*> componentById;
    std::unordered_set<const Node*> opened;
};

}  // namespace host
