/*
 * Implements the body and part interfaces with very little code, then checks how visitors are
 * dispatched, which types can be assigned, and how the maps from sub-entities to styles and
 * persistent ids answer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "corvane/components.h"
#include "corvane/topology.h"

namespace corvane {
namespace {

class Body final : public IBrep {
public:
    explicit Body(UTF8String bodyId) : id(std::move(bodyId)) {}
    UTF8String Id() const override { return id; }
    const IBodyData* BodyData() const override { return nullptr; }

private:
    UTF8String id;
};

class Part final : public IPart {
public:
    UTF8String Id() const override { return "part"; }
    std::size_t CountChildren() const override { return 1; }
    PartChildId ChildAt(std::size_t /*index*/) const override { return PartChildId("body"); }
};

// Overriding one Visit hides the other overloads of that name, and the using declaration brings
// them back.
struct BodyCollector final : ObjectVisitor {
    using ObjectVisitor::Visit;
    void Visit(IBrep* body) override { ids.push_back(body->Id().Str()); }

    std::vector<std::string> ids;
};

// std::vector moves its elements when it grows only if the move can't throw, and copies them
// otherwise when it can.
static_assert(std::is_nothrow_move_constructible_v<Body> && std::is_copy_assignable_v<Body>);
// Assignment through a base reference would copy only the base part of an object, so the
// interfaces refuse it while the final class above allows it.
static_assert(!std::is_copy_assignable_v<IObject> && !std::is_copy_assignable_v<IGeometry>);

TEST(Interfaces, AVisitorSeesOnlyTheKindsThatItHandles) {
    Body body("body");
    Part part;
    BodyCollector collector;
    for (IObject* object : std::vector<IObject*>{&part, &body}) object->AcceptVisitor(&collector);
    EXPECT_THAT(collector.ids, testing::ElementsAre("body"));
}

TEST(Interfaces, SubEntityMapsKeepTheLastEntryAndAnswerEmptyForUnknownIds) {
    SubEntityToStylesMap styles;
    styles.SetStyles("face", {"red"});
    // The second call replaces the set rather than adding to it, so "red" is gone.
    styles.SetStyles("face", {"blue", "glossy"});
    EXPECT_EQ(styles.Styles("face"), (IdSet{"blue", "glossy"}));
    EXPECT_TRUE(styles.Styles("edge").IsEmpty());

    SubEntityToPersistentIdsMap ids;
    // Each inner list is one persistent id: {7, 9} and {12} make two ids, not three.
    ids.SetPersistentIds("face", {{7, 9}, {12}});
    EXPECT_EQ(ids.PersistentIds("face").Size(), 2U);
    EXPECT_TRUE(ids.PersistentIds("edge").IsEmpty());
}

}  // namespace
}  // namespace corvane
