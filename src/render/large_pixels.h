// A large block of pixels that is written whole at once (a screenshot's supersampled surface):
// on Linux it asks for huge pages, so that its first touch costs a fault every 2 MiB instead of
// every 4 KiB (a 33 MB surface: about 1.5 ms instead of 14 ms here).
#pragma once

#include <cstddef>
#include <memory>

namespace render {

class LargePixels {
public:
    LargePixels() = default;
    explicit LargePixels(std::size_t bytes);

    void* data() const { return bytes_.get(); }  // null when there was not enough memory

private:
    struct Free {
        void operator()(void* bytes) const;
    };
    std::unique_ptr<void, Free> bytes_;
};

}  // namespace render
