/*
 * Checks that STEPComponentHierarchy keeps its records right when an instance is registered
 * repeatedly, be it after a failure or under several components. The tests call RegisterChild with
 * an instance and its holder, then look both up by id and compare the instance's entry, the
 * holder's list of children and IsChildOf, which must agree.
 */
#include "exporter/hierarchy.h"

#include <gmock/gmock.h>

#include <new>
#include <string_view>

#include "host/components.h"

namespace corvane {
namespace {

using testing::ElementsAre;

/// An instance whose copy of one of its ids fails once, as when memory runs out.
struct FailingInstance : host::Instance {
    // The two copies fail at different moments of the registration, so each leaves different work
    // undone.
    enum class Copy { kChildId, kStyles };

    explicit FailingInstance(Copy failing) : host::Instance("wheel"), failing(failing) {
        id = "left";
        visible = false;
        styles = {"red"};
    }

    // Throws before the real id is copied, so the caller gets nothing at all.
    corvane::InstanceChildId InstanceChildId() const override {
        FailOnce(Copy::kChildId);
        return host::Instance::InstanceChildId();
    }
    IdSet Styles() const override {
        FailOnce(Copy::kStyles);
        return host::Instance::Styles();
    }

    // Marks the failure before throwing; otherwise the second attempt would fail too. It is const
    // because the getters that call it are, hence the mutable flag.
    void FailOnce(Copy copy) const {
        if (copy != failing || failed) return;
        failed = true;
        throw std::bad_alloc();
    }

    Copy failing;
    mutable bool failed = false;
};

// An entry left half filled by the first attempt must not pass for a finished one. The second call
// has to supply the child id, the visibility and the styles, and list the instance under the axle
// exactly once.
TEST(ComponentHierarchy, AnInstanceWhoseRegistrationFailedIsRegisteredInFullTheNextTime) {
    for (const FailingInstance::Copy failing : {FailingInstance::Copy::kChildId, FailingInstance::Copy::kStyles}) {
        SCOPED_TRACE(failing == FailingInstance::Copy::kChildId ? "child id" : "styles");
        host::Assembly axle;
        axle.id = "axle";
        const FailingInstance left(failing);
        STEPComponentHierarchy hierarchy;
        EXPECT_THROW(hierarchy.RegisterChild(left, axle), std::bad_alloc);
        // Same arguments as before, but now the copies succeed.
        hierarchy.RegisterChild(left, axle);

        const STEPInstanceEntry* entry = hierarchy.FindInstanceEntry("left");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->childId, "wheel");
        EXPECT_FALSE(entry->visible);
        EXPECT_EQ(entry->styleIds, IdSet{"red"});
        const STEPComponentEntry* component = hierarchy.FindComponentEntry("axle");
        ASSERT_NE(component, nullptr);
        EXPECT_THAT(component->childInstanceIds, ElementsAre("left"));
        EXPECT_TRUE(hierarchy.IsChildOf(*entry, *component));
    }
}

TEST(ComponentHierarchy, AnInstanceNamedInSeveralComponentsIsAChildOfEachOnce) {
    host::Assembly axle;
    axle.id = "axle";
    host::Assembly frame;
    frame.id = "frame";
    host::Assembly cart;
    cart.id = "cart";
    host::Instance left("wheel");
    left.id = "left";
    host::Instance right("wheel");
    right.id = "right";

    STEPComponentHierarchy hierarchy;
    // Axle and frame take turns, so a check against the latest holder alone would miss the
    // repeats.
    for (const host::Assembly* holder : {&axle, &frame, &axle, &frame, &cart}) hierarchy.RegisterChild(left, *holder);
    hierarchy.RegisterChild(right, axle);
    hierarchy.RegisterChild(right, axle);

    for (const char* id : {"axle", "frame", "cart"}) {
        SCOPED_TRACE(id);
        const STEPComponentEntry* holder = hierarchy.FindComponentEntry(id);
        ASSERT_NE(holder, nullptr);
        EXPECT_TRUE(hierarchy.IsChildOf(*hierarchy.FindInstanceEntry("left"), *holder));
        // Both instances place the same "wheel", yet right belongs to the axle alone: the relation
        // goes by instance and not by child.
        EXPECT_EQ(hierarchy.IsChildOf(*hierarchy.FindInstanceEntry("right"), *holder), std::string_view(id) == "axle");
    }
    // Three calls for left and two for right leave two children, in the order of their first
    // registration.
    EXPECT_THAT(hierarchy.FindComponentEntry("axle")->childInstanceIds, ElementsAre("left", "right"));
    EXPECT_THAT(hierarchy.FindComponentEntry("frame")->childInstanceIds, ElementsAre("left"));
}

}  // namespace
}  // namespace corvane
