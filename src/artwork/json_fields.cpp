/*
 * Turns parsed simdjson elements into checked C++ values and into the words that failure messages
 * quote. A reader tests the element's type first and calls Where::fail on a mismatch; that throws,
 * so the value_unsafe call after it meets only a type already tested. The functions keep no state
 * between calls.
 */
#include "artwork/json_fields.h"

#include "common/json_text.h"
#include "common/printable.h"
#include "common/utf8.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace artwork::json {

namespace {

// A number as JSON writes it, the shortest text that reads back the same; a whole one keeps
// its ".0" so that it shows as the file's kind of number.
std::string numberText(double value)
{
    char text[32] = "";
    // Seventeen significant digits bring back any finite double, so the last try is sure to match.
    // 0.1 stops at the first try; 12.0 first gives "1e+01", which reads as 10, then "12".
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value)
            break;
    }
    std::string out(text);
    // A point or an exponent already marks the text as no integer, and the n catches inf and nan.
    // "12" becomes "12.0", while 100.0 stays "1e+02".
    if (out.find_first_of(".en") == std::string::npos)
        out += ".0";
    return out;
}

}  // namespace

std::string cut(std::string text, std::size_t limit)
{
    if (text.size() <= limit)
        return text;
    // The dots come on top of the limit, so the result can be three bytes longer than it.
    return text.substr(0, common::utf8::characterStart(text, limit)) + "...";
}

std::string quote(std::string_view text) { return cut(common::jsonQuoted(text), common::kPrintableLength); }

std::string shown(element value)
{
    switch (value.type()) {
    case element_type::ARRAY:
        return "an array";
    case element_type::OBJECT:
        return "an object";
    case element_type::INT64:
        return std::to_string(value.get_int64().value_unsafe());
    case element_type::UINT64:
        return std::to_string(value.get_uint64().value_unsafe());
    case element_type::DOUBLE:
        return numberText(value.get_double().value_unsafe());
    case element_type::STRING:
        return cut(common::jsonQuoted(value.get_string().value_unsafe()), 40);
    case element_type::BOOL:
        return value.get_bool().value_unsafe() ? "true" : "false";
    case element_type::NULL_VALUE:
        break;
    }
    return "null";
}

std::string listed(element numbers)
{
    std::string text = "[";
    bool first = true;
    for (const element item : arrayOf(numbers)) {
        text += (first ? "" : ", ") + shown(item);
        first = false;
    }
    return text + "]";
}

// Goes by how the file wrote the number: 3.0 is a DOUBLE, so readInt refuses it.
bool isWholeNumber(element value)
{
    return value.type() == element_type::INT64 || value.type() == element_type::UINT64;
}

bool isNumber(element value) { return isWholeNumber(value) || value.type() == element_type::DOUBLE; }

// A whole number as int64, numbers beyond its range pinned to its largest value.
std::int64_t wholeNumber(element value)
{
    if (value.type() == element_type::UINT64) {
        const std::uint64_t number = value.get_uint64().value_unsafe();
        constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        // A plain cast would turn 9223372036854775808 negative. Pinned, it stays above any smaller
        // upper limit, so readInt still refuses it.
        return number > kLargest ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(number);
    }
    return value.get_int64().value_unsafe();
}

int readInt(element value, const FieldName& field, std::int64_t low, std::int64_t high, const Where& where)
{
    if (!isWholeNumber(value))
        where.fail(field.words() + ": expected a whole number, got " + shown(value));
    const std::int64_t number = wholeNumber(value);
    if (number < low || number > high)
        where.fail(field.words() + " " + shown(value) + ": not in " + std::to_string(low) + " to " +
                   std::to_string(high));
    // The cast keeps the number only if the caller's low and high both fit an int.
    return static_cast<int>(number);
}

double readNumber(element value, const FieldName& field, const Where& where)
{
    if (!isNumber(value))
        where.fail(field.words() + ": expected a number, got " + shown(value));
    const double number = value.get_double().value_unsafe();
    // NaN compares false with everything, so the size test alone would let it by. Exactly 1000000
    // either way passes.
    if (!std::isfinite(number) || std::fabs(number) > kMaxNumber)
        where.fail(field.words() + " " + shown(value) + ": beyond " +
                   std::to_string(static_cast<std::int64_t>(kMaxNumber)) + " either way");
    return number;
}

std::string_view readString(element value, const FieldName& field, const Where& where)
{
    if (!value.is_string())
        where.fail(field.words() + ": expected a string, got " + shown(value));
    // The view points into the parser's own string storage and lasts no longer than that.
    return value.get_string().value_unsafe();
}

bool readBool(element value, const FieldName& field, const Where& where)
{
    if (!value.is_bool())
        where.fail(field.words() + ": expected true or false, got " + shown(value));
    return value.get_bool().value_unsafe();
}

}  // namespace artwork::json
