/*
 * Tests MonitorList, a keyed list of monitor entries with one-based positions. It checks that
 * insertion order holds and that a duplicate key is refused without changing the list. Lookups by
 * position or key give null when nothing matches, and an entry taken out stays usable after the
 * list drops or replaces it.
 */
#include "monitors/MonitorList.h"

#include <gtest/gtest.h>

namespace quorbix {
namespace {

// Sets only the handle, so each entry can be told apart by Handle() in enumeration and lookups.
std::shared_ptr<clsMonitor> monitorWithHandle(std::int32_t handle) {
    auto monitor = std::make_shared<clsMonitor>();
    monitor->setHandle(handle);
    return monitor;
}

TEST(MonitorList, KeepsInsertionOrderAndRefusesADuplicateKeyUnchanged) {
    MonitorList list;
    ASSERT_EQ(list.Add(monitorWithHandle(30), "30"), MonitorError::None);
    ASSERT_EQ(list.Add(monitorWithHandle(-5), "-5"), MonitorError::None);
    ASSERT_EQ(list.Add(monitorWithHandle(10), "10"), MonitorError::None);

    // The refused entry with handle 99 must not replace the existing -5 entry, as the count and
    // order checks below show.
    EXPECT_EQ(list.Add(monitorWithHandle(99), "-5"), MonitorError::DuplicateKey);

    ASSERT_EQ(list.Count(), 3);
    std::vector<std::int32_t> enumerated;
    for (const MonitorList::Entry& monitor : list) {
        enumerated.push_back(monitor->Handle());
    }
    EXPECT_EQ(enumerated, (std::vector<std::int32_t>{30, -5, 10}));
    // Positions run 1..Count(), so 2 is the -5 entry and 0 and 4 lie outside and give null.
    EXPECT_EQ(list.Item(2)->Handle(), -5);
    EXPECT_EQ(list.Key(2), "-5");
    EXPECT_EQ(list.Item("-5")->Handle(), -5);
    EXPECT_EQ(list.Item(0), nullptr);
    EXPECT_EQ(list.Item(4), nullptr);
    EXPECT_EQ(list.Item("99"), nullptr);
}

TEST(MonitorList, AnEntryTakenOutLivesOnAfterTheListDropsIt) {
    MonitorList list;
    list.Add(monitorWithHandle(1), "1");
    list.Add(monitorWithHandle(2), "2");
    const MonitorList::Entry held = list.Item(1);

    EXPECT_EQ(list.Remove(3), MonitorError::SubscriptOutOfRange);
    EXPECT_EQ(list.Remove(1), MonitorError::None);
    list = MonitorList();

    EXPECT_EQ(held->Handle(), 1);
    held->setWidth(1024);
    EXPECT_EQ(held->Width(), 1024);
    EXPECT_EQ(held->Left(), 0) << "writing one property changes no other";
}

} // namespace
} // namespace quorbix
