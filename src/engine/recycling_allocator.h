// An allocator for what the artwork makes and removes each time a screen changes (its controls
// and clips, a prop clip's handler and frame actions): blocks given back are kept, one list for
// each type, and handed out again, so that taking and giving back a block costs a few
// instructions where the general allocator does much more. The lists belong to the thread;
// what one keeps is freed when the thread ends. Under AddressSanitizer nothing is kept: every
// block goes back to the system at once, so that a use of a display object after it was removed
// is reported instead of reading the block's next owner.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace engine {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kRecyclesBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kRecyclesBlocks = false;
#else
inline constexpr bool kRecyclesBlocks = true;
#endif
#else
inline constexpr bool kRecyclesBlocks = true;
#endif

template <typename T>
class RecyclingAllocator {
public:
    using value_type = T;

    RecyclingAllocator() = default;
    template <typename U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        Spare*& spare = kept().first;
        if (!kRecyclesBlocks || n != 1 || !spare)
            return static_cast<T*>(::operator new(n * sizeof(T)));
        Spare* block = spare;
        spare = block->next;
        return reinterpret_cast<T*>(block);
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        if (!kRecyclesBlocks || n != 1) {
            ::operator delete(p);
            return;
        }
        Spare* block = reinterpret_cast<Spare*>(p);
        block->next = kept().first;
        kept().first = block;
    }

    template <typename U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept
    {
        return true;
    }

private:
    struct Spare {
        Spare* next;
    };
    static_assert(sizeof(T) >= sizeof(Spare) && alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    struct Kept {
        Spare* first = nullptr;
        ~Kept()
        {
            while (first) {
                Spare* block = first;
                first = block->next;
                ::operator delete(block);
            }
        }
    };
    static Kept& kept()
    {
        thread_local Kept list;
        return list;
    }
};

}  // namespace engine
