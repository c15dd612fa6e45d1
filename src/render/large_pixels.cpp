#include "render/large_pixels.h"

#include <cstdlib>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace render {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

}  // namespace

LargePixels::LargePixels(std::size_t bytes)
{
    // Aligned to a huge page and a whole number of them, so that none of it is left on small ones.
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    bytes_.reset(std::aligned_alloc(kHugePage, rounded));
    if (!bytes_)
        return;
#ifdef MADV_HUGEPAGE
    madvise(bytes_.get(), rounded, MADV_HUGEPAGE);  // only advice: small pages serve as well
#endif
}

void LargePixels::Free::operator()(void* bytes) const { std::free(bytes); }

}  // namespace render
