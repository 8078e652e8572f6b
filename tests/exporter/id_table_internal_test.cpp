/*
 * Fills tables keyed by UTF8String and checks that ids stay findable while the table grows, that
 * the first entry keeps its address, and that iteration follows the order in which ids first came
 * in. Entries go in through TryEmplace, which answers with a pointer to the value and a flag for a
 * new entry, and are read back through Find or a range loop.
 */
#include "exporter/id_table.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using corvane::IdTable;
using corvane::UTF8String;

UTF8String Id(int number) {
    return UTF8String("instance " + std::to_string(number));
}

TEST(IdTable, FindsEachIdThroughGrowthAndKeepsItsFirstValueInPlace) {
    IdTable<std::unique_ptr<int>> table;
    EXPECT_EQ(table.Find(Id(0)), nullptr);

    constexpr int kCount = 5'000;
    const auto [first, isNew] = table.TryEmplace(Id(0), std::make_unique<int>(0));
    ASSERT_TRUE(isNew);
    for (int i = 1; i < kCount; ++i) ASSERT_TRUE(table.TryEmplace(Id(i), std::make_unique<int>(i)).second);

    // Known ids keep their first value, and the arguments are not used.
    auto unused = std::make_unique<int>(-1);
    const auto [again, isNewAgain] = table.TryEmplace(Id(7), std::move(unused));
    EXPECT_FALSE(isNewAgain);
    EXPECT_EQ(**again, 7);
    // std::move is only a cast, so the pointer would be empty here if TryEmplace had taken it in
    // spite of the known id.
    EXPECT_NE(unused, nullptr);

    EXPECT_EQ(table.Size(), static_cast<std::size_t>(kCount));
    EXPECT_EQ(table.Find(Id(0)), first) << "an entry moved when the table grew";
    for (int i = 0; i < kCount; ++i) {
        const std::unique_ptr<int>* found = std::as_const(table).Find(Id(i));
        ASSERT_NE(found, nullptr) << i;
        EXPECT_EQ(**found, i);
    }
    EXPECT_EQ(table.Find(Id(kCount)), nullptr);
    EXPECT_EQ(table.Find(UTF8String("instance")), nullptr);
    EXPECT_EQ(table.Find(UTF8String()), nullptr);
}

TEST(IdTable, ListsItsEntriesInTheOrderOfTheirMaking) {
    IdTable<int> table;
    // The second "a" finds the value already at 1 and raises it to 2; it gets no second place in
    // the order.
    for (const char* id : {"c", "a", "b", "a", ""}) ++*table.TryEmplace(UTF8String(id), 0).first;
    std::vector<std::string> ids;
    std::vector<int> counts;
    for (const auto& entry : table) {
        ids.push_back(entry.id.Str());
        counts.push_back(entry.value);
    }
    EXPECT_THAT(ids, testing::ElementsAre("c", "a", "b", ""));
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 1, 1));
}

}  // namespace
