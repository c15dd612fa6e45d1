#include "platform/json_repeated_keys.h"

#include <set>
#include <utility>

namespace platform {

namespace {

using nlohmann::json;

// Follows the parser's events, keeping for each open object the keys it has given so far.
class KeyWatch {
public:
    bool operator()(int /*depth*/, json::parse_event_t event, json& parsed)
    {
        switch (event) {
        case json::parse_event_t::object_start:
        case json::parse_event_t::array_start:
            open_.push_back({event == json::parse_event_t::object_start, {}, {}, 0});
            break;
        case json::parse_event_t::key: {
            Open& object = open_.back();
            std::string key = parsed.get<std::string>();
            if (!object.keys.insert(key).second)
                throw RepeatedKeyError(path(), std::move(key));
            object.key = std::move(key);
            break;
        }
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end:
            open_.pop_back();
            elementDone();
            break;
        case json::parse_event_t::value:
            elementDone();
            break;
        }
        return true;
    }

private:
    struct Open {
        bool isObject;
        std::set<std::string> keys;
        std::string key;          // of an object: the key whose value is being read
        std::size_t index = 0;    // of an array: the position of the element being read
    };

    void elementDone()
    {
        if (!open_.empty() && !open_.back().isObject)
            ++open_.back().index;
    }

    // The path of the innermost open object.
    JsonPath path() const
    {
        JsonPath out;
        for (std::size_t i = 0; i + 1 < open_.size(); ++i) {
            if (open_[i].isObject)
                out.emplace_back(open_[i].key);
            else
                out.emplace_back(open_[i].index);
        }
        return out;
    }

    std::vector<Open> open_;
};

}  // namespace

RepeatedKeyError::RepeatedKeyError(JsonPath objectPath, std::string repeatedKey)
    : std::runtime_error("key \"" + repeatedKey + "\" given twice"),
      objectPath_(std::move(objectPath)),
      key_(std::move(repeatedKey))
{
}

json parseRefusingRepeatedKeys(const std::string& text)
{
    KeyWatch watch;
    return json::parse(text, [&watch](int depth, json::parse_event_t event, json& parsed) {
        return watch(depth, event, parsed);
    });
}

}  // namespace platform
