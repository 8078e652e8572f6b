#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "corvane/components.h"
#include "host/handover.h"
#include "host/object.h"

namespace host {

class Container;

/// An object of any type in the model's keeping.
class Node {
public:
    /// What decides the object's place in a stream.
    enum class Role { kInstance, kSet, kLeaf, kContainer };

    virtual ~Node() = default;

    virtual const corvane::IObject& Get() const = 0;
    virtual Role GetRole() const = 0;
    /// Null unless the role is kSet or kContainer.
    virtual const Container* Contents() const = 0;
    virtual void GiveTo(Handover& handover) = 0;
};

template <class T>
struct NodeOf final : Node {
    explicit NodeOf(T object) : object(std::move(object)) {}

    const corvane::IObject& Get() const override { return object; }
    void GiveTo(Handover& handover) override { handover.Give(object); }

    Role GetRole() const override {
        if (std::derived_from<T, corvane::IInstance>) return Role::kInstance;
        if (!std::derived_from<T, Container>) return Role::kLeaf;
        return std::derived_from<T, corvane::IGeometry> ? Role::kSet : Role::kContainer;
    }

    const Container* Contents() const override {
        if constexpr (std::derived_from<T, Container>) return &object;
        return nullptr;
    }

    T object;
};

/// Owns all the objects of a model, at addresses that never change.
class Store {
public:
    /// Ids sort in the order in which they were given.
    UTF8String NewId();

    template <std::derived_from<ObjectFields> T>
    NodeOf<T>& Keep(T object) {
        if (object.id.IsEmpty()) object.id = NewId();
        if constexpr (std::derived_from<T, Container>) object.store = this;
        auto node = std::make_unique<NodeOf<T>>(std::move(object));
        NodeOf<T>& kept = *node;
        nodes.push_back(std::move(node));
        return kept;
    }

private:
    std::size_t idCount = 0;
    std::vector<std::unique_ptr<Node>> nodes;
};

/// An object with children. A copy shares the children, which the model owns.
class Container {
public:
    /// Moves the object into the model as the last child. The reference is valid for as long as the model lives.
    /// Throws std::logic_error when this container has not been added to a model itself.
    template <std::derived_from<ObjectFields> T>
    T& Add(T object) {
        if (store == nullptr) throw std::logic_error("A container must be in a model before it is filled");
        NodeOf<T>& node = store->Keep(std::move(object));
        children.push_back({&node, {}});
        return node.object;
    }

    template <std::derived_from<ObjectFields> T>
    T& Add(const UTF16String& objectName, T object) {
        object.name = objectName;
        return Add(std::move(object));
    }

    /// Names a child without streaming it: an object that another container holds, or one that doesn't exist.
    void List(UTF8String childId) { children.push_back({nullptr, std::move(childId)}); }

    std::size_t ChildCount() const { return children.size(); }
    UTF8String ChildId(std::size_t index) const;

    /// The children that were added and have this role, in order.
    std::vector<Node*> Nodes(Node::Role role) const;

private:
    friend class Store;

    struct Child {
        Node* node;
        UTF8String listedId;
    };

    Store* store = nullptr;
    std::vector<Child> children;
};

/// Implements an interface's CountChildren and ChildAt.
template <class Base, class TypedId>
struct WithChildren : Base, Container {
    std::size_t CountChildren() const override { return ChildCount(); }
    TypedId ChildAt(std::size_t index) const override { return TypedId(ChildId(index)); }
};

}  // namespace host
