/*
 * Fills a model and streams it. The functions that add an object keep it in `store`, note its node
 * in the list for its kind, and answer the stored object, to be changed in place. Stream wraps
 * StreamObjects in a process, and StreamObjects hands over the file, the listed objects and then
 * the component tree.
 */
#include "host/model.h"

#include "host/tree_walk.h"

namespace host {
namespace {

template <class T>
T Named(UTF16String&& name) {
    T object;
    object.name = std::move(name);
    return object;
}

}  // namespace

// `store` is declared before `file`, so it exists by the time this initialiser uses it. The file
// goes into no list, which is why StreamObjects gives it by itself.
Model::Model(UTF16String fileName) : file(&store->Keep(Named<host::File>(std::move(fileName))).object) {}

Part& Model::AddPart(UTF16String name) {
    return Add(Named<Part>(std::move(name)));
}

Assembly& Model::AddAssembly(UTF16String name) {
    return Add(Named<Assembly>(std::move(name)));
}

Style& Model::AddStyle(const corvane::Color& color) {
    Style& style = Add(Style());
    style.color = color;
    return style;
}

Layer& Model::AddLayer(UTF16String name, std::uint32_t number, IdSet members) {
    Layer& layer = Add(Named<Layer>(std::move(name)));
    layer.number = number;
    layer.members = std::move(members);
    return layer;
}

Group& Model::AddGroup(UTF16String name, IdSet members) {
    Group& group = Add(Named<Group>(std::move(name)));
    group.members = std::move(members);
    return group;
}

UTF8String Model::AddValue(corvane::OwnedValue value, UTF8String id) {
    if (id.IsEmpty()) id = store->NewId();
    // Replaces the value if the id is already in use.
    universe.values[id] = std::move(value);
    return id;
}

UTF8String Model::AddProperty(ObjectFields& object, UTF16String name, corvane::OwnedValue value) {
    UTF8String id = AddValue(corvane::PropertySingle(std::move(name), std::move(value)));
    object.properties.Add(id);
    return id;
}

void Model::Stream(corvane::IConsumer& consumer, const corvane::EventManager* events, StreamMode mode) const {
    Handover handover(consumer, mode);
    handover.RunProcess(events, universe, [&] { StreamObjects(handover); });
}

void Model::StreamObjects(Handover& handover) const {
    // A copy, so that listing the roots leaves the model unchanged and a second stream doesn't
    // list them twice.
    host::File rootFile = *file;
    std::vector<Node*> roots;
    for (Node* component : components) {
        // The cast can't fail, since ListOf puts only kinds of IComponent into `components`.
        if (!dynamic_cast<const corvane::IComponent&>(component->Get()).IsRoot()) continue;
        roots.push_back(component);
        rootFile.List(component->Get().Id());
    }

    handover.Give(rootFile);
    for (const auto* list : {&styles, &layers, &groups, &cameras, &views}) {
        for (Node* node : *list) node->GiveTo(handover);
    }
    TreeWalk walk(handover, components);
    for (Node* root : roots) walk.StreamOnce(*root);
    // The file itself went out first, but its contents come last, after the roots that it lists.
    walk.StreamContents(rootFile, rootFile.id);
}

}  // namespace host
