// The outline of a JSON text: its objects' keys and its arrays' items, found by scanning the
// bytes from the front without parsing the values, so that a parser can be given one value's
// text at a time and a whole document never has to be held parsed at once.
//
// The reader goes into the objects and arrays it wants outlined and takes any other value as
// its text, unparsed. The scan checks what lies between the values (blanks, braces, brackets,
// colons, commas, the keys without escapes) and nothing inside a value taken whole or a key
// with escapes: those must still be parsed to know that they are JSON. Anything out of place
// throws JsonOutlineUnsure, and the text is left to a parser to judge.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace artwork {

class JsonOutlineUnsure : public std::runtime_error {
public:
    JsonOutlineUnsure() : std::runtime_error("the outline cannot tell") {}
};

// A key's bytes between its quotes. Without escapes they are the key itself, checked; with
// them, they are left for a parser to read.
struct JsonKey {
    std::string_view text;
    bool escaped = false;

    bool is(std::string_view name) const { return !escaped && text == name; }
};

class JsonOutline {
public:
    explicit JsonOutline(std::string_view text) : text_(text) {}

    // The first byte of the next value: '{', '[', '"' or that of a number or word.
    char peek();
    // Goes into the object that the next value is.
    void openObject();
    // In an object: whether another member follows, and then its key; past the object's end if
    // not.
    bool nextKey(JsonKey& key);
    // The next value's text, taken whole.
    std::string_view value();
    // The items of the array that the next value is, each an object or an array taken whole,
    // added to `items`: the array scanned once, faster than item by item.
    void items(std::vector<std::string_view>& items);
    // The next value's text, for an object on the guess that it ends the outermost object,
    // which spares scanning it: up to the text's last brace, blanks aside. Whoever outlines the
    // object must check that it ends there. Scanned as value() does where the text's end rules
    // the guess out.
    std::string_view lastValue();
    // How far the scan has come, in bytes from the text's start.
    std::size_t at() const { return at_; }
    // Only blanks are left.
    void finish();

private:
    void skipBlanks();
    void expect(char c);

    std::string_view text_;
    std::size_t at_ = 0;
    std::vector<bool> open_;  // for each object gone into, whether no member of it was read yet
};

}  // namespace artwork
