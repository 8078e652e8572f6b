/*
 * Walks the containers depth first and hands them to the handover. A container is given first,
 * then the components it places are streamed to their ends, then its own children follow, and last
 * its end. If A places B, the order is A, B, B's children, end of B, A's children, end of A.
 */
#include "host/tree_walk.h"

#include <cstddef>

namespace host {

using Role = Node::Role;

TreeWalk::TreeWalk(Handover& handover, const std::vector<Node*>& components) : handover(handover) {
    // If two components share an id, emplace keeps the first.
    for (Node* component : components) componentById.emplace(component->Get().Id(), component);
}

void TreeWalk::StreamOnce(Node& container) {
    if (Open(container)) StreamContents(*container.Contents(), container.Get().Id());
}

void TreeWalk::StreamContents(const Container& contents, const UTF8String& id) {
    struct Level {
        const Container* contents;
        UTF8String id;
        std::vector<Node*> instances = contents->Nodes(Role::kInstance);
        std::size_t nextInstance = 0;
    };
    std::vector<Level> levels = {{&contents, id}};
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.nextInstance < level.instances.size()) {
            // The index advances before the descent, so the walk resumes at the next instance once
            // the placed component has ended.
            Node* placed = PlacedBy(*level.instances[level.nextInstance++]);
            // The push may reallocate the levels, so the reference level must not be used after it
            // in this pass.
            if (placed != nullptr && Open(*placed)) levels.push_back({placed->Contents(), placed->Get().Id()});
        } else {
            StreamOwnChildren(*level.contents);
            handover.End(level.id);
            levels.pop_back();
        }
    }
}

bool TreeWalk::Open(Node& container) {
    // Marked before anything is streamed, so a cycle such as A, B, A stops at the second A.
    if (!opened.insert(&container).second) return false;
    container.GiveTo(handover);
    return true;
}

Node* TreeWalk::PlacedBy(const Node& instance) const {
    const auto entry =
        componentById.find(dynamic_cast<const corvane::IInstance&>(instance.Get()).InstanceChildId().Id());
    return entry != componentById.end() ? entry->second : nullptr;
}

void TreeWalk::StreamOwnChildren(const Container& contents) {
    // The instances come only after the components they place have been streamed.
    for (Node* instance : contents.Nodes(Role::kInstance)) instance->GiveTo(handover);
    StreamSets(contents);
    StreamLeaves(contents);
    for (Node* container : contents.Nodes(Role::kContainer)) StreamOnce(*container);
}

void TreeWalk::StreamSets(const Container& contents) {
    for (Node* set : contents.Nodes(Role::kSet)) {
        set->GiveTo(handover);
        StreamSets(*set->Contents());
    }
}

void TreeWalk::StreamLeaves(const Container& contents) {
    // The leaves of inner sets come before the container's own.
    for (const Node* set : contents.Nodes(Role::kSet)) StreamLeaves(*set->Contents());
    for (Node* leaf : contents.Nodes(Role::kLeaf)) leaf->GiveTo(handover);
}

}  // namespace host
