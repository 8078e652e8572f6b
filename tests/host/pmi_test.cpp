/*
 * Checks that Target and AddPMI add to what an object already carries, and that a copy then goes
 * its own way.
 */
#include "host/pmi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/leaves.h"

namespace host {
namespace {

using testing::ElementsAre;

TEST(HostPMI, AccumulatesOnAnObjectWithoutChangingItsCopies) {
    Point first;
    first.id = "geometry";
    // The path ends with the object's own id, after the given instances. The call also records "a"
    // on the object, which the copy below inherits.
    EXPECT_EQ(Target(first, "a", {"instance"}), pmi::PathWithSubEntId({"instance", "geometry"}, "a"));
    AddPMI(first, pmi::ShapeAspect("one"));
    Point second = first;
    AddPMI(second, pmi::ShapeAspect("two", {Target(second, "b")}));

    EXPECT_THAT(first.Extension<pmi::SemanticExtensionData>().ShapeAspectIds(), ElementsAre("one"));
    EXPECT_THAT(second.Extension<pmi::SemanticExtensionData>().ShapeAspectIds(), ElementsAre("one", "two"));
    EXPECT_FALSE(first.Extension<pmi::PMITargetExtensionData>().ContainSubEntity("b"));
    EXPECT_TRUE(second.Extension<pmi::PMITargetExtensionData>().ContainSubEntity("a"));
    EXPECT_TRUE(second.Extension<pmi::PMITargetExtensionData>().ContainSubEntity("b"));
}

}  // namespace
}  // namespace host
