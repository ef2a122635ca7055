#pragma once
// The keyed list of monitors: insertion order kept, positions from 1, one entry per text key.
// Entries are shared, so whoever holds one keeps it valid after the list lets it go.

#include "monitors/MonitorPlatform.h"
#include "monitors/clsMonitor.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorbix {

class MonitorList {
public:
    using Entry = std::shared_ptr<clsMonitor>;

    // MonitorError::DuplicateKey, with the list unchanged, when the key is present already.
    MonitorError Add(Entry item, const std::string& key);
    // MonitorError::SubscriptOutOfRange when no entry has that position.
    MonitorError Remove(std::int32_t position);

    std::int32_t Count() const { return static_cast<std::int32_t>(m_items.size()); }
    // Null when no entry has that position or key.
    Entry Item(std::int32_t position) const;
    Entry Item(const std::string& key) const;
    // Empty when no entry has that position.
    std::string Key(std::int32_t position) const;

    std::vector<Entry>::const_iterator begin() const { return m_items.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_items.end(); }

private:
    bool holds(std::int32_t position) const { return position >= 1 && position <= Count(); }

    std::vector<Entry> m_items;
    std::vector<std::string> m_keys;
};

} // namespace quorbix
