#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "corvane/consumer.h"
#include "host/callouts.h"
#include "host/components.h"
#include "host/container.h"
#include "host/handover.h"
#include "host/leaves.h"
#include "host/presentation.h"
#include "host/universe.h"

namespace host {

/// A CAD model in memory, in millimetres unless an object says otherwise. It owns every object. The references that
/// its Add functions and those of its containers answer stay valid for its whole life, also when it is moved.
///
///     host::Model model;
///     host::Part& pin = model.AddPart(u"Pin");
///     pin.Add(u"Tip", host::Point(0, 0, 30)).styles = {model.AddStyle({1, 0, 0}).id};
///     model.AddAssembly(u"Clamp").Place(pin, corvane::Matrix3d::Translation({15, 25, 0}));
///     model.Stream(consumer);
class Model {
public:
    explicit Model(UTF16String fileName = u"Model");

    /// The root file. It takes leaves and instances like a component, and is streamed with the root components
    /// listed after them.
    host::File& File() { return *file; }

    Part& AddPart(UTF16String name);
    Assembly& AddAssembly(UTF16String name);

    Style& AddStyle(const corvane::Color& color);
    Layer& AddLayer(UTF16String name, std::uint32_t number, IdSet members);
    Group& AddGroup(UTF16String name, IdSet members);

    /// Adds a saved view of a component, seen through the one camera.
    template <class Owner>
    View& AddView(Owner& owner, UTF16String name, Camera camera = {}) {
        View& view = Add(View());
        view.name = std::move(name);
        view.cameras = {Add(std::move(camera)).id};
        owner.views.Add(view.id);
        return view;
    }

    /// Adds an object that no container holds: a component, style, layer, group, camera or view.
    template <std::derived_from<ObjectFields> T>
    T& Add(T object) {
        NodeOf<T>& node = store->Keep(std::move(object));
        ListOf(&node.object).push_back(&node);
        return node.object;
    }

    /// Answers the id under which the universe holds the value: a new one, unless one is given.
    UTF8String AddValue(corvane::OwnedValue value, UTF8String id = {});
    /// Gives the object a single property, and answers the property's id.
    UTF8String AddProperty(ObjectFields& object, UTF16String name, corvane::OwnedValue value);

    const corvane::IUniverse& Universe() const { return universe; }

    /// Runs a whole process, from BeginProcess to EndProcess. The order is: the file; styles, layers, groups, cameras,
    /// views; the root components. Within a container: the components that it places, each complete and only once in
    /// the stream; its instances; its sets and sketches; their members; its other leaves; its callouts; its end.
    /// A component that no root reaches is left out.
    void Stream(corvane::IConsumer& consumer, const corvane::EventManager* events = nullptr,
                StreamMode mode = StreamMode::kInPlace) const;

    /// Streams the objects alone, into a process that the caller begins and ends.
    void StreamObjects(Handover& handover) const;

private:
    std::vector<Node*>& ListOf(const corvane::IComponent* /*kind*/) { return components; }
    std::vector<Node*>& ListOf(const corvane::IRenderStyle* /*kind*/) { return styles; }
    std::vector<Node*>& ListOf(const corvane::ILayer* /*kind*/) { return layers; }
    std::vector<Node*>& ListOf(const corvane::IGroup* /*kind*/) { return groups; }
    std::vector<Node*>& ListOf(const corvane::ICamera* /*kind*/) { return cameras; }
    std::vector<Node*>& ListOf(const corvane::IView* /*kind*/) { return views; }

    std::unique_ptr<Store> store = std::make_unique<Store>();
    host::File* file;
    std::vector<Node*> components;
    std::vector<Node*> styles;
    std::vector<Node*> layers;
    std::vector<Node*> groups;
    std::vector<Node*> cameras;
    std::vector<Node*> views;
    host::Universe universe;
};

}  // namespace host
