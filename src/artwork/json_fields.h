// The kit the artwork is read with: a value's place in the file put into words (`Where`), an
// object's fields read in one pass (`Fields`), and readers of the plain kinds of value, each of
// which fails with an ArtworkError that names the place, the field and what it found instead.
// The schema (artwork_schema.cpp) says which fields there are and what they mean.
#pragma once

#include "artwork/artwork_error.h"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace artwork::json {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::element_type;
using simdjson::dom::object;

// No number of the file lies beyond this either way: a larger one is a mistake, and what is
// worked out from it would lose its precision or overflow.
inline constexpr double kMaxNumber = 1'000'000;

// At most `limit` bytes of a message's quote, with "..." where it was cut; never cuts a UTF-8
// sequence in two.
std::string cut(std::string text, std::size_t limit);
// A name from the file as a message quotes it: a JSON string literal, cut.
std::string quote(std::string_view text);
// A value as a message quotes it. Arrays and objects are only named: they may nest deeper than
// printing them safely allows.
std::string shown(element value);
// An array of numbers as the file wrote them.
std::string listed(element numbers);

// Where in the file a check looks: the origin, then e.g. `symbol "S", placement 3 ("q7_btn")`.
// A place is a chain of pieces that are put into words only when a check fails, so that reading
// a good file builds no message text. A piece points to the one it is in, and to the name it
// quotes: both must outlive it.
class Where {
public:
    explicit Where(const std::string& origin) : origin_(&origin) {}

    [[noreturn]] void fail(const std::string& what) const
    {
        const std::string at = place();
        throw ArtworkError(*origin_ + ": " + (at.empty() ? what : at + ": " + what));
    }
    Where in(std::string piece) const
    {
        Where inner = within();
        inner.text_ = std::move(piece);
        return inner;
    }
    Where symbol(const std::string& name) const
    {
        Where inner = within();
        inner.name_ = &name;
        return inner;
    }
    Where placement(std::size_t index, const std::string& name) const
    {
        Where inner = within();
        inner.isPlacement_ = true;
        inner.index_ = index;
        inner.name_ = name.empty() ? nullptr : &name;
        return inner;
    }

private:
    Where within() const
    {
        Where inner(*origin_);
        inner.outer_ = this;
        return inner;
    }
    std::string piece() const
    {
        if (isPlacement_)
            return "placement " + std::to_string(index_) + (name_ ? " (" + quote(*name_) + ")" : "");
        return name_ ? "symbol " + quote(*name_) : text_;
    }
    std::string place() const
    {
        const std::string outer = outer_ ? outer_->place() : "";
        const std::string own = piece();
        return outer.empty() ? own : own.empty() ? outer : outer + ", " + own;
    }

    const std::string* origin_;
    const Where* outer_ = nullptr;
    std::string text_;
    const std::string* name_ = nullptr;  // of a symbol or a placement
    bool isPlacement_ = false;
    std::size_t index_ = 0;
};

// An object's fields read in one pass, each that the format knows into its slot: `Field` is an
// enum of them in the order of `names`. The first unknown one is kept for the check that names
// it, where the reader comes to it.
template <typename Field, std::size_t Count>
class Fields {
public:
    Fields(object fields, const std::array<std::string_view, Count>& names, const Where& where) : names_(names)
    {
        for (const simdjson::dom::key_value_pair field : fields) {
            const auto known = std::find(names.begin(), names.end(), field.key);
            if (known == names.end()) {
                if (!unknown_)
                    unknown_ = field.key;
                continue;
            }
            const auto slot = static_cast<std::size_t>(known - names.begin());
            if (present_[slot])
                where.fail("field " + quote(field.key) + " given twice");
            present_[slot] = true;
            values_[slot] = field.value;
        }
    }

    void refuseUnknown(const Where& where) const
    {
        if (unknown_)
            where.fail("unknown field " + quote(*unknown_));
    }
    bool has(Field field) const { return present_[slot(field)]; }
    std::optional<element> operator[](Field field) const
    {
        return has(field) ? std::optional<element>(values_[slot(field)]) : std::nullopt;
    }
    element required(Field field, const Where& where) const
    {
        if (!has(field))
            where.fail("missing field \"" + std::string(names_[slot(field)]) + "\"");
        return values_[slot(field)];
    }

private:
    static std::size_t slot(Field field) { return static_cast<std::size_t>(field); }

    const std::array<std::string_view, Count>& names_;
    std::array<element, Count> values_{};
    std::array<bool, Count> present_{};
    std::optional<std::string_view> unknown_;
};

bool isWholeNumber(element value);
bool isNumber(element value);
// A whole number as int64, numbers beyond its range pinned to its largest value.
std::int64_t wholeNumber(element value);

// The object or array of a value already known to be one.
inline object objectOf(element value) { return value.get_object().value_unsafe(); }
inline array arrayOf(element value) { return value.get_array().value_unsafe(); }

// A field's name as a message gives it ("look fill", "look points[3]"), put into words only when
// a check fails.
class FieldName {
public:
    FieldName(const char* name) : name_(name) {}
    FieldName(std::string_view name, std::size_t index) : name_(name), index_(index) {}
    std::string words() const { return std::string(name_) + (index_ ? "[" + std::to_string(*index_) + "]" : ""); }

private:
    std::string_view name_;
    std::optional<std::size_t> index_;
};

int readInt(element value, const FieldName& field, std::int64_t low, std::int64_t high, const Where& where);
// A number within kMaxNumber either way.
double readNumber(element value, const FieldName& field, const Where& where);
std::string_view readString(element value, const FieldName& field, const Where& where);
bool readBool(element value, const FieldName& field, const Where& where);

// An array of exactly `Count` items, or the failure that names what it is instead.
template <std::size_t Count>
std::array<element, Count> readItems(element value, const FieldName& field, std::string_view shape, const Where& where)
{
    const bool isArray = value.is_array();
    const std::size_t size = isArray ? arrayOf(value).size() : 0;
    if (!isArray || size != Count)
        where.fail(field.words() + ": expected " + std::string(shape) + ", got " + shown(value) +
                   (isArray ? " of " + std::to_string(size) : ""));
    std::array<element, Count> items{};
    std::size_t i = 0;
    for (const element item : arrayOf(value))
        items[i++] = item;
    return items;
}

// An array of exactly `Count` numbers, checked one by one.
template <std::size_t Count>
std::array<double, Count> readNumbers(element value, const FieldName& field, std::string_view shape, const Where& where)
{
    const std::array<element, Count> items = readItems<Count>(value, field, shape, where);
    std::array<double, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i)
        numbers[i] = readNumber(items[i], field, where);
    return numbers;
}

}  // namespace artwork::json
