#pragma once
// Memory for tables of many megabytes, on huge pages where the system offers them (Linux's
// transparent huge pages, asked for with madvise): filling such a table then takes a page fault each
// 2 MiB rather than each 4 KiB, and probing it at random misses the address cache far less often. A
// table of the phrases of a thousand databases is some 20 MiB. Smaller tables come from operator new.

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

#include <sys/mman.h>

namespace quorbix {

template <class T> struct LargeTableAllocator {
    using value_type = T;
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;

    LargeTableAllocator() = default;
    template <class U> LargeTableAllocator(const LargeTableAllocator<U>&) noexcept {}

    static std::size_t bytesFor(std::size_t count) {
        return (count * sizeof(T) + kHugePage - 1) / kHugePage * kHugePage;
    }

    T* allocate(std::size_t count) {
        if (count * sizeof(T) < kHugePage) {
            return static_cast<T*>(::operator new(count * sizeof(T)));
        }
        void* memory = std::aligned_alloc(kHugePage, bytesFor(count));
        if (memory == nullptr) {
            throw std::bad_alloc();
        }
#ifdef MADV_HUGEPAGE
        ::madvise(memory, bytesFor(count), MADV_HUGEPAGE); // a hint: without huge pages it works the same
#endif
        return static_cast<T*>(memory);
    }

    void deallocate(T* memory, std::size_t count) noexcept {
        if (count * sizeof(T) < kHugePage) {
            ::operator delete(memory);
        } else {
            std::free(memory);
        }
    }

    template <class U> bool operator==(const LargeTableAllocator<U>&) const noexcept {
        return true;
    }
};

} // namespace quorbix
