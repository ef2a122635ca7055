/*
 * Keeps items and keys in two parallel vectors at the same index. Add appends to both and Remove
 * erases from both, so the two always have equal length. Positions count from 1 and become indexes
 * by subtracting 1.
 */
#include "monitors/MonitorList.h"

#include <algorithm>

namespace quorbix {

MonitorError MonitorList::Add(Entry item, const std::string& key) {
    // A linear search with exact, case-sensitive key comparison.
    if (std::find(m_keys.begin(), m_keys.end(), key) != m_keys.end()) {
        return MonitorError::DuplicateKey;
    }
    m_items.push_back(std::move(item));
    m_keys.push_back(key);
    return MonitorError::None;
}

MonitorError MonitorList::Remove(std::int32_t position) {
    if (!holds(position)) {
        return MonitorError::SubscriptOutOfRange;
    }
    // Later entries move down: removing position 2 of 4 makes the old position 3 the new 2.
    m_items.erase(m_items.begin() + (position - 1));
    m_keys.erase(m_keys.begin() + (position - 1));
    return MonitorError::None;
}

MonitorList::Entry MonitorList::Item(std::int32_t position) const {
    return holds(position) ? m_items[static_cast<std::size_t>(position - 1)] : nullptr;
}

MonitorList::Entry MonitorList::Item(const std::string& key) const {
    const auto found = std::find(m_keys.begin(), m_keys.end(), key);
    // The key's index in m_keys is also its entry's index in m_items.
    return found == m_keys.end() ? nullptr : m_items[static_cast<std::size_t>(found - m_keys.begin())];
}

std::string MonitorList::Key(std::int32_t position) const {
    return holds(position) ? m_keys[static_cast<std::size_t>(position - 1)] : std::string();
}

} // namespace quorbix
