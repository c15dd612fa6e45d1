#include "artwork/json_outline.h"

#include <simdjson.h>

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#elif defined(__aarch64__) && defined(__ARM_NEON)
#include <arm_neon.h>
#endif

namespace artwork {

namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Past the string whose opening quote is just before `at`, or kNowhere if it does not end.
std::size_t afterString(std::string_view text, std::size_t at)
{
    while (at < text.size()) {
        const char c = text[at++];
        if (c == '\\')
            ++at;
        else if (c == '"')
            return at;
    }
    return kNowhere;
}

// The bytes of a block of 64 that matter to finding where a container ends, bit i for byte i.
struct BlockBits {
    std::uint64_t quotes = 0, backslashes = 0, opens = 0, closes = 0;
};

constexpr std::size_t kBlock = 64;

// '[' and '{' differ in one bit, as do ']' and '}': with that bit set, each pair is one byte.
constexpr char kCaseBit = 0x20;

#if defined(__SSE2__)
BlockBits bitsOf(const char* block)
{
    BlockBits bits;
    for (std::size_t part = 0; part < kBlock; part += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + part));
        const __m128i folded = _mm_or_si128(bytes, _mm_set1_epi8(kCaseBit));
        const auto mask = [&](__m128i in, char c) {
            const auto set = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(in, _mm_set1_epi8(c))));
            return static_cast<std::uint64_t>(set) << part;
        };
        bits.quotes |= mask(bytes, '"');
        bits.backslashes |= mask(bytes, '\\');
        bits.opens |= mask(folded, '{');
        bits.closes |= mask(folded, '}');
    }
    return bits;
}
#elif defined(__aarch64__) && defined(__ARM_NEON)
BlockBits bitsOf(const char* block)
{
    uint8x16_t bytes[4], folded[4];
    for (std::size_t part = 0; part < 4; ++part) {
        bytes[part] = vld1q_u8(reinterpret_cast<const std::uint8_t*>(block) + 16 * part);
        folded[part] = vorrq_u8(bytes[part], vdupq_n_u8(kCaseBit));
    }
    const uint8x16_t weights = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
    const auto mask = [&](const uint8x16_t(&in)[4], char c) {
        uint8x16_t ones[4];
        for (std::size_t part = 0; part < 4; ++part)
            ones[part] = vandq_u8(vceqq_u8(in[part], vdupq_n_u8(static_cast<std::uint8_t>(c))), weights);
        uint8x16_t sum = vpaddq_u8(vpaddq_u8(ones[0], ones[1]), vpaddq_u8(ones[2], ones[3]));
        sum = vpaddq_u8(sum, sum);
        return vgetq_lane_u64(vreinterpretq_u64_u8(sum), 0);
    };
    return {mask(bytes, '"'), mask(bytes, '\\'), mask(folded, '{'), mask(folded, '}')};
}
#else
BlockBits bitsOf(const char* block)
{
    BlockBits bits;
    for (std::size_t i = 0; i < kBlock; ++i) {
        const std::uint64_t bit = std::uint64_t{1} << i;
        const char c = block[i];
        bits.quotes |= c == '"' ? bit : 0;
        bits.backslashes |= c == '\\' ? bit : 0;
        bits.opens |= (c | kCaseBit) == '{' ? bit : 0;
        bits.closes |= (c | kCaseBit) == '}' ? bit : 0;
    }
    return bits;
}
#endif

// Each bit set from a set bit up to the next, which is not: the bytes from an opening quote up
// to its closing one.
std::uint64_t runsBetween(std::uint64_t bits)
{
    for (int shift = 1; shift < 64; shift *= 2)
        bits ^= bits << shift;
    return bits;
}

// Calls `visit(position, opens)` for each bracket from `at` on that lies outside strings, in
// order (`opens` 1 for an opening one, 0 for a closing one), until it returns true; then gives
// the position past that bracket, or kNowhere if it never does. Opening and closing brackets
// come mixed, which no branch predicts: a visit does best to branch on the depth alone. A block of 64 bytes at a time: the text is mostly brackets, quotes and short
// strings, so that a byte at a time would cost as much as parsing it.
template <typename Visit>
std::size_t scanBrackets(std::string_view text, std::size_t at, Visit visit)
{
    bool escapedFirst = false;  // the block's first byte follows a backslash
    bool inString = false;      // the block starts within a string
    for (std::size_t start = at; start < text.size(); start += kBlock) {
        char tail[kBlock];
        const char* block = text.data() + start;
        if (text.size() - start < kBlock) {
            std::memset(tail, ' ', kBlock);
            std::memcpy(tail, block, text.size() - start);
            block = tail;
        }
        const BlockBits bits = bitsOf(block);
        std::uint64_t escaped = escapedFirst ? 1 : 0;
        escapedFirst = false;
        for (std::uint64_t backslashes = bits.backslashes; backslashes != 0; backslashes &= backslashes - 1) {
            const int i = std::countr_zero(backslashes);
            if ((escaped >> i & 1) != 0)
                continue;
            if (i == 63)
                escapedFirst = true;
            else
                escaped |= std::uint64_t{2} << i;
        }
        const std::uint64_t strings = runsBetween(bits.quotes & ~escaped) ^ (inString ? ~std::uint64_t{0} : 0);
        inString = (strings >> 63) != 0;
        for (std::uint64_t brackets = (bits.opens | bits.closes) & ~strings; brackets != 0; brackets &= brackets - 1) {
            const int i = std::countr_zero(brackets);
            const std::size_t position = start + static_cast<std::size_t>(i);
            if (visit(position, static_cast<std::ptrdiff_t>(bits.opens >> i & 1)))
                return position + 1;
        }
    }
    return kNowhere;
}

// Past the bracket that closes the one at `at`, counting brackets of either kind: a text whose
// brackets do not match is found out when it is parsed.
std::size_t afterContainer(std::string_view text, std::size_t at)
{
    std::ptrdiff_t depth = 0;
    return scanBrackets(text, at, [&](std::size_t, std::ptrdiff_t opens) { return (depth += 2 * opens - 1) == 0; });
}

// Past a number or a word (true, false, null): up to the byte that can follow a value.
std::size_t afterScalar(std::string_view text, std::size_t at)
{
    while (at < text.size() && !isBlank(text[at]) && text[at] != ',' && text[at] != '}' && text[at] != ']')
        ++at;
    return at;
}

}  // namespace

void JsonOutline::skipBlanks()
{
    while (at_ < text_.size() && isBlank(text_[at_]))
        ++at_;
}

void JsonOutline::expect(char c)
{
    skipBlanks();
    if (at_ >= text_.size() || text_[at_] != c)
        throw JsonOutlineUnsure();
    ++at_;
}

char JsonOutline::peek()
{
    skipBlanks();
    if (at_ >= text_.size())
        throw JsonOutlineUnsure();
    return text_[at_];
}

void JsonOutline::openObject()
{
    expect('{');
    open_.push_back(true);
}

bool JsonOutline::nextKey(JsonKey& key)
{
    if (open_.empty())
        throw JsonOutlineUnsure();
    if (peek() == '}') {
        ++at_;
        open_.pop_back();
        return false;
    }
    if (!open_.back())
        expect(',');
    open_.back() = false;
    expect('"');
    const std::size_t start = at_;
    key.escaped = false;
    for (; at_ < text_.size() && text_[at_] != '"'; ++at_) {
        const auto byte = static_cast<unsigned char>(text_[at_]);
        if (byte < 0x20)
            throw JsonOutlineUnsure();
        if (byte == '\\') {
            key.escaped = true;
            ++at_;
        }
    }
    if (at_ >= text_.size())
        throw JsonOutlineUnsure();
    key.text = text_.substr(start, at_ - start);
    if (!key.escaped && !simdjson::validate_utf8(key.text.data(), key.text.size()))
        throw JsonOutlineUnsure();
    ++at_;
    expect(':');
    return true;
}

std::string_view JsonOutline::value()
{
    const char first = peek();
    const std::size_t start = at_;
    const std::size_t end = first == '"'                   ? afterString(text_, start + 1)
                            : first == '{' || first == '[' ? afterContainer(text_, start)
                                                           : afterScalar(text_, start);
    if (end == kNowhere || end == start)
        throw JsonOutlineUnsure();
    at_ = end;
    return text_.substr(start, end - start);
}

void JsonOutline::items(std::vector<std::string_view>& items)
{
    if (peek() != '[')
        throw JsonOutlineUnsure();
    // Between the array's brackets and its items only blanks, and one comma between two items.
    std::size_t after = at_ + 1;  // past the last item or the opening bracket
    std::size_t found = 0;
    const auto checkGap = [&](std::size_t until) {
        bool comma = found++ == 0;
        for (std::size_t i = after; i < until; ++i) {
            if (text_[i] == ',' && !comma)
                comma = true;
            else if (!isBlank(text_[i]))
                throw JsonOutlineUnsure();
        }
        if (!comma)
            throw JsonOutlineUnsure();
    };
    std::ptrdiff_t depth = 0;
    std::size_t itemStart = 0;
    const std::size_t end = scanBrackets(text_, at_, [&](std::size_t position, std::ptrdiff_t opens) {
        depth += 2 * opens - 1;
        if (depth - opens > 1)  // within an item: most brackets
            return false;
        if (depth == 2) {
            checkGap(position);
            itemStart = position;
        } else if (depth == 1 && opens == 0) {
            items.push_back(text_.substr(itemStart, position + 1 - itemStart));
            after = position + 1;
        }
        return depth == 0;
    });
    if (end == kNowhere || text_[end - 1] != ']')
        throw JsonOutlineUnsure();
    for (std::size_t i = after; i + 1 < end; ++i) {
        if (!isBlank(text_[i]))
            throw JsonOutlineUnsure();
    }
    at_ = end;
}

std::string_view JsonOutline::lastValue()
{
    const char first = peek();
    const std::size_t start = at_;
    std::size_t end = text_.size();
    const auto skipBlanksBack = [&] {
        while (end > start && isBlank(text_[end - 1]))
            --end;
    };
    skipBlanksBack();
    if (open_.size() != 1 || end == start || text_[end - 1] != '}')
        return value();
    --end;  // the outermost object's brace
    skipBlanksBack();
    if (first != '{' || end < start + 2 || text_[end - 1] != '}')
        return value();
    at_ = end;
    return text_.substr(start, end - start);
}

void JsonOutline::finish()
{
    skipBlanks();
    if (!open_.empty() || at_ != text_.size())
        throw JsonOutlineUnsure();
}

}  // namespace artwork
