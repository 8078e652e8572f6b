/*
 * Gives out the ids of a model's objects and answers what a container holds, keeping added
 * children apart from those only listed by id.
 */
#include "host/container.h"

#include <algorithm>
#include <string>

namespace host {

UTF8String Store::NewId() {
    constexpr std::size_t kDigits = 9;
    const std::string number = std::to_string(++idCount);
    // Zeros in front make text order follow number order: 42 becomes 000000042. The min keeps the
    // unsigned subtraction from wrapping once a number has more than nine digits.
    return std::string(kDigits - std::min(kDigits, number.size()), '0') + number;
}

UTF8String Container::ChildId(std::size_t index) const {
    const Child& child = children.at(index);
    return child.node != nullptr ? child.node->Get().Id() : child.listedId;
}

std::vector<Node*> Container::Nodes(Node::Role role) const {
    std::vector<Node*> found;
    for (const Child& child : children) {
        // Listed children have no node and are passed over.
        if (child.node != nullptr && child.node->GetRole() == role) found.push_back(child.node);
    }
    return found;
}

}  // namespace host
