// Splits a script line into words and TEXT arguments (JSON string literals, which may hold
// spaces and escapes).
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace script {

struct Token {
    std::string value;  // a text argument decoded, a word as written
    bool isText = false;
};

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ScriptError for a malformed TEXT.
std::vector<Token> tokenize(const std::string& line);

}  // namespace script
