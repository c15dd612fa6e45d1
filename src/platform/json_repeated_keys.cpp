#include "platform/json_repeated_keys.h"

#include <utility>

namespace platform {

namespace {

using nlohmann::json;

// Builds the document from the parser's events, as the parser itself would, and sees a repeated
// key as it inserts it: each key goes straight into its object, so a key already there is found
// by that same insertion, and nothing is kept for the check besides the path of open values.
class Builder {
public:
    bool null() { return place(nullptr); }
    bool boolean(bool value) { return place(value); }
    bool number_integer(json::number_integer_t value) { return place(value); }
    bool number_unsigned(json::number_unsigned_t value) { return place(value); }
    bool number_float(json::number_float_t value, const json::string_t&) { return place(value); }
    bool string(json::string_t& value) { return place(value); }
    bool binary(json::binary_t& value) { return place(json::binary(value)); }

    bool start_object(std::size_t) { return open(json::object()); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(json::string_t& key)
    {
        Open& object = open_.back();
        const auto [at, added] = object.value->get_ref<json::object_t&>().emplace(key, nullptr);
        if (!added)
            throw RepeatedKeyError(path(), key);
        object.key = &at->first;
        next_ = &at->second;
        return true;
    }

    template <typename Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error)
    {
        throw error;
    }

    json take() { return std::move(root_); }

private:
    struct Open {
        json* value;
        const std::string* key = nullptr;  // of an object: the key whose value is being read
        std::size_t index = 0;             // of an array: the position of the next element
    };

    // Puts a value where the document expects one: the whole document, the value of the key just
    // read, or the next element of an array.
    json* put(json&& value)
    {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Open& container = open_.back();
        if (container.value->is_object()) {
            *next_ = std::move(value);
            return next_;
        }
        ++container.index;
        auto& elements = container.value->get_ref<json::array_t&>();
        elements.push_back(std::move(value));
        return &elements.back();
    }
    bool place(json&& value)
    {
        put(std::move(value));
        return true;
    }
    bool open(json&& empty)
    {
        open_.push_back({put(std::move(empty))});
        return true;
    }
    bool close()
    {
        open_.pop_back();
        return true;
    }

    // The path of the innermost open object.
    JsonPath path() const
    {
        JsonPath out;
        for (std::size_t i = 0; i + 1 < open_.size(); ++i) {
            if (open_[i].value->is_object())
                out.emplace_back(*open_[i].key);
            else
                out.emplace_back(open_[i].index - 1);
        }
        return out;
    }

    json root_;
    std::vector<Open> open_;
    json* next_ = nullptr;
};

}  // namespace

RepeatedKeyError::RepeatedKeyError(JsonPath objectPath, std::string repeatedKey)
    : std::runtime_error("key \"" + repeatedKey + "\" given twice"), objectPath_(std::move(objectPath)),
      key_(std::move(repeatedKey))
{
}

json parseRefusingRepeatedKeys(const std::string& text)
{
    Builder builder;
    json::sax_parse(text, &builder);
    return builder.take();
}

}  // namespace platform
