// Repeatable chance for the drawings: the same seed always throws the same numbers, so the
// artwork is the same on every build.
#pragma once

#include <cstdint>
#include <string_view>

namespace art {

// A seed from words (FNV-1a), the same on every machine and compiler.
inline std::uint64_t seedOf(std::string_view text)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    return hash;
}

class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed ^ kSeed) {}

    // A whole number from 0 to n - 1 (n > 0).
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(next() % n); }
    // A number from `low` up to, not including, `high`.
    double between(double low, double high)
    {
        return low + (high - low) * static_cast<double>(next() >> 11) * 0x1.0p-53;
    }
    bool chance(double p) { return between(0, 1) < p; }

private:
    static constexpr std::uint64_t kSeed = 0x5eed'0f'01d'b0115eULL;  // the house's fixed seed

    // splitmix64: small, fast and well spread.
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

}  // namespace art
