#include "artwork/json_document.h"

#include <algorithm>
#include <memory>
#include <new>
#include <unordered_set>

namespace artwork {

namespace {

// A step of the path to the value being looked at, pointing into the document.
using PathStep = std::variant<std::string_view, std::size_t>;

JsonPath owned(const std::vector<PathStep>& steps)
{
    JsonPath path;
    for (const PathStep& step : steps) {
        if (const auto* key = std::get_if<std::string_view>(&step))
            path.emplace_back(std::string(*key));
        else
            path.emplace_back(std::get<std::size_t>(step));
    }
    return path;
}

// Objects with more keys than this are checked with a hash set rather than key by key.
constexpr std::size_t kFewKeys = 16;

// Walks the document in the order of its text, so that the first key given twice is the one
// reported. The walk keeps its own stack: the nesting may be as deep as the text is long.
class ShapeWalk {
public:
    JsonShape walk(simdjson::dom::element root)
    {
        if (root.is_object() || root.is_array())
            enter(root);
        while (!frames_.empty()) {
            shape_.depth = std::max(shape_.depth, frames_.size());
            Frame& frame = frames_.back();
            if (frame.isObject ? frame.field == frame.fieldsEnd : frame.item == frame.itemsEnd) {
                seen_.resize(frame.seenFrom);
                frames_.pop_back();
                if (!path_.empty())
                    path_.pop_back();
                continue;
            }
            if (!frame.isObject) {
                const simdjson::dom::element item = *frame.item;
                ++frame.item;
                descend(frame.index++, item);
                continue;
            }
            const simdjson::dom::key_value_pair field = *frame.field;
            ++frame.field;
            if (!remember(frame, field.key) && !shape_.repeated)
                shape_.repeated = RepeatedKey{owned(path_), std::string(field.key)};
            descend(field.key, field.value);
        }
        return std::move(shape_);
    }

private:
    struct Frame {
        bool isObject = false;
        simdjson::dom::object::iterator field, fieldsEnd;
        simdjson::dom::array::iterator item, itemsEnd;
        std::size_t index = 0;     // of the next item
        std::size_t seenFrom = 0;  // where this object's keys start in seen_
        std::unique_ptr<std::unordered_set<std::string_view>> many;
    };

    // Whether the key is new to the object.
    bool remember(Frame& frame, std::string_view key)
    {
        if (frame.many)
            return frame.many->insert(key).second;
        const auto begin = seen_.begin() + static_cast<std::ptrdiff_t>(frame.seenFrom);
        if (std::find(begin, seen_.end(), key) != seen_.end())
            return false;
        seen_.push_back(key);
        if (seen_.size() - frame.seenFrom > kFewKeys) {
            frame.many = std::make_unique<std::unordered_set<std::string_view>>(
                seen_.begin() + static_cast<std::ptrdiff_t>(frame.seenFrom), seen_.end());
            seen_.resize(frame.seenFrom);
        }
        return true;
    }

    void enter(simdjson::dom::element value)
    {
        Frame frame;
        frame.seenFrom = seen_.size();
        if (value.is_object()) {
            const simdjson::dom::object fields = value.get_object().value_unsafe();
            frame.isObject = true;
            frame.field = fields.begin();
            frame.fieldsEnd = fields.end();
        } else {
            const simdjson::dom::array items = value.get_array().value_unsafe();
            frame.item = items.begin();
            frame.itemsEnd = items.end();
        }
        frames_.push_back(std::move(frame));
    }

    void descend(PathStep step, simdjson::dom::element value)
    {
        if (!value.is_object() && !value.is_array())
            return;
        path_.push_back(step);
        enter(value);
    }

    std::vector<Frame> frames_;
    std::vector<std::string_view> seen_;  // the keys of the open objects, innermost last
    std::vector<PathStep> path_;
    JsonShape shape_;
};

// The walk that finds where the parser stopped: the text again, with simdjson's on-demand
// parser, which reports a fault at the value that holds it.
class FaultFinder {
public:
    // Whether a fault was found; then path() and token() say where.
    bool find(std::string_view text)
    {
        const simdjson::padded_string padded(text.data(), text.size());
        simdjson::ondemand::parser parser;
        simdjson::ondemand::document document;
        if (parser.iterate(padded).get(document))
            return true;
        simdjson::ondemand::json_type type;
        if (document.type().get(type))
            return true;
        if (type == simdjson::ondemand::json_type::object) {
            simdjson::ondemand::object object;
            return document.get_object().get(object) || !walkObject(object);
        }
        if (type == simdjson::ondemand::json_type::array) {
            simdjson::ondemand::array array;
            return document.get_array().get(array) || !walkArray(array);
        }
        return false;
    }

    const JsonPath& path() const { return path_; }
    const std::string& token() const { return token_; }

private:
    static constexpr std::size_t kDeepest = 1100;  // past the parser's own limit

    // Each says false where it met a fault, with the path left at it.
    bool walk(simdjson::ondemand::value value)
    {
        simdjson::ondemand::json_type type;
        if (value.type().get(type))
            return false;
        switch (type) {
        case simdjson::ondemand::json_type::object: {
            simdjson::ondemand::object object;
            return !value.get_object().get(object) && walkObject(object);
        }
        case simdjson::ondemand::json_type::array: {
            simdjson::ondemand::array array;
            return !value.get_array().get(array) && walkArray(array);
        }
        case simdjson::ondemand::json_type::number: {
            simdjson::ondemand::number number;
            if (!value.get_number().get(number))
                return true;
            const std::string_view raw = value.raw_json_token();
            token_ = std::string(raw.substr(0, raw.find_last_not_of(" \t\r\n") + 1));
            return false;
        }
        case simdjson::ondemand::json_type::string: {
            std::string_view text;
            return !value.get_string().get(text);
        }
        case simdjson::ondemand::json_type::boolean: {
            bool flag = false;
            return !value.get_bool().get(flag);
        }
        case simdjson::ondemand::json_type::null: {
            bool null = false;
            return !value.is_null().get(null) && null;
        }
        }
        return false;
    }

    bool walkObject(simdjson::ondemand::object& object)
    {
        if (path_.size() > kDeepest)
            return false;
        for (auto field : object) {
            std::string_view key;
            if (field.error() || field.unescaped_key().get(key))
                return false;
            path_.emplace_back(std::string(key));
            if (!walk(field.value()))
                return false;
            path_.pop_back();
        }
        return true;
    }

    bool walkArray(simdjson::ondemand::array& array)
    {
        if (path_.size() > kDeepest)
            return false;
        std::size_t index = 0;
        for (auto item : array) {
            simdjson::ondemand::value value;
            if (item.get(value))
                return false;
            path_.emplace_back(index++);
            if (!walk(value))
                return false;
            path_.pop_back();
        }
        return true;
    }

    JsonPath path_;
    std::string token_;
};

}  // namespace

JsonSyntaxError::JsonSyntaxError(simdjson::error_code code, JsonPath path, std::string token)
    : std::runtime_error(simdjson::error_message(code)), code_(code), path_(std::move(path)), token_(std::move(token))
{
}

simdjson::dom::element parseJson(simdjson::dom::parser& parser, std::string_view text, bool padded)
{
    simdjson::dom::element root;
    const simdjson::error_code code = parser.parse(text.data(), text.size(), !padded).get(root);
    if (code) {
        if (code == simdjson::MEMALLOC)
            throw std::bad_alloc();
        FaultFinder finder;
        if (finder.find(text))
            throw JsonSyntaxError(code, finder.path(), finder.token());
        throw JsonSyntaxError(code, {}, "");
    }
    return root;
}

JsonShape shapeOf(simdjson::dom::element root) { return ShapeWalk().walk(root); }

}  // namespace artwork
