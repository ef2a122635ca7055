#pragma once
// Stable non-zero numbers for Qt objects, given the first time an object is seen. An object's number
// dies with it and is never handed out again.

#include <QPointer>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace quorbix {

template <typename T> class HandleRegistry {
public:
    std::int32_t handleOf(T* object) {
        forgetDestroyed();
        const auto known = std::find_if(m_entries.begin(), m_entries.end(),
                                        [object](const auto& entry) { return entry.first == object; });
        if (known != m_entries.end()) {
            return known->second;
        }
        m_entries.emplace_back(object, ++m_lastHandle);
        return m_lastHandle;
    }

    // Null when no living object has that number.
    T* objectOf(std::int32_t handle) const {
        const auto known = std::find_if(m_entries.begin(), m_entries.end(),
                                        [handle](const auto& entry) { return entry.second == handle; });
        return known == m_entries.end() ? nullptr : known->first.data();
    }

private:
    void forgetDestroyed() {
        std::erase_if(m_entries, [](const auto& entry) { return entry.first.isNull(); });
    }

    std::vector<std::pair<QPointer<T>, std::int32_t>> m_entries;
    std::int32_t m_lastHandle = 0;
};

} // namespace quorbix
