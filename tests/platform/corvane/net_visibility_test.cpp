/*
 * Builds one small hierarchy with hidden instances, hidden geometry and overrides, then asks for
 * the net visibility of several paths, with the overrides and without them.
 */
#include "corvane/net_visibility.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(NetVisibility, AnOccurrenceIsSeenWhenItAndAllAboveItAreVisible) {
    HierarchyAndVisibilityInfos infos;
    // Two instances share "sub", so an id alone can't tell their contents apart and the overrides
    // need whole paths.
    infos.SetInsIdToInsInfo("left", {"sub", true});
    infos.SetInsIdToInsInfo("right", {"sub", true});
    infos.SetInsIdToInsInfo("off", {"sub", false});
    infos.SetInsIdToInsInfo("pin", {"part", true});
    infos.SetInsIdToInsInfo("spare", {"part", false});
    infos.SetGSIdToVisibility("construction", false);
    infos.SetInvisibleGeometry("core");
    // Hides the pin under "right" alone, and the body below it too; the pin under "left" stays
    // visible.
    infos.SetPathToOverrideVisibility({"right", "pin"}, false);
    infos.SetPathToOverrideVisibility({"right", "spare"}, true);
    // This override shows the spare itself, but "off" above it is hidden, so the path stays
    // invisible.
    infos.SetPathToOverrideVisibility({"off", "spare"}, true);

    const struct {
        IdSet path;
        bool withOverrides;
        bool without;
    } cases[] = {
        {{"left", "pin", "body"}, true, true},
        {{"left", "pin", "core"}, false, false},
        {{"left", "pin", "construction", "body"}, false, false},
        {{"left", "spare"}, false, false},
        {{"right", "pin", "body"}, false, true},
        {{"right", "spare"}, true, false},
        {{"off", "pin"}, false, false},
        {{"off", "spare"}, false, false},
    };
    for (const auto& row : cases) {
        // The address difference is the index of the row, which a failure message then shows.
        SCOPED_TRACE(&row - cases);
        EXPECT_EQ(NetAttributeUtil::ComputeNetVisibility(row.path, infos, true), row.withOverrides);
        EXPECT_EQ(NetAttributeUtil::ComputeNetVisibility(row.path, infos, false), row.without);
    }
}

}  // namespace
}  // namespace corvane
