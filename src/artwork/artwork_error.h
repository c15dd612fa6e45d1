// What reading an artwork file throws: a message that names the file and, where they apply, the
// symbol, the frame and what is wrong.
#pragma once

#include <stdexcept>

namespace artwork {

class ArtworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace artwork
