// Parses JSON text, refusing an object that gives one key twice: left to itself the parser would
// keep the last and drop the others without a word, so a file could mean something other than
// what its reader sees.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// Where a value lies in a document: the keys and array positions that lead to it.
using JsonPath = std::vector<std::variant<std::string, std::size_t>>;

class RepeatedKeyError : public std::runtime_error {
public:
    RepeatedKeyError(JsonPath objectPath, std::string repeatedKey);
    const JsonPath& objectPath() const { return objectPath_; }
    const std::string& key() const { return key_; }

private:
    JsonPath objectPath_;
    std::string key_;
};

// Throws RepeatedKeyError, or nlohmann::json::exception for text that is not JSON.
nlohmann::json parseRefusingRepeatedKeys(const std::string& text);

}  // namespace platform
