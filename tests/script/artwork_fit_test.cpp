// An artwork file that loads but cannot carry the game stops the game with a clear message and
// exit code 2, before anything runs.
#include "frontends/script/script_driver.h"
#include "support/own_temp_path.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

using nlohmann::json;

// Each case damages its own copy of the shipped artwork in one way, writes it to a temporary file
// and runs a one-tick script on that file in process. Misfit pairs the edit with the text the
// refusal must contain. A case passes when the run returns 2, the trace stays empty and the error
// output holds both the file's path and the misfit.
struct Misfit {
    const char* what;
    std::function<void(json&)> change;
    const char* message;
};

TEST(ArtworkFit, AnArtworkThatCannotCarryTheGameIsRefusedWithAMessage)
{
    json shipped;
    std::ifstream(ESCAPE_ARTWORK_PATH) >> shipped;
    // Returns right after the erase, because erasing invalidates the iterator. A name that is not
    // found leaves the artwork whole, and the expected refusal would then not come.
    auto dropPlacement = [](json& a, const char* name) {
        auto& placements = a["symbols"]["Символ1_1"]["placements"];
        for (auto it = placements.begin(); it != placements.end(); ++it) {
            if (it->value("name", "") == name) {
                placements.erase(it);
                return;
            }
        }
    };
    const Misfit cases[] = {
        {"a location's control missing", [&](json& a) { dropPlacement(a, "q7_btn"); },
         "symbol \"Символ1_1\", frame 98: no control \"q7_btn\", which the frame's action needs"},
        {"the door's text field missing", [&](json& a) { dropPlacement(a, "txtPas10"); },
         "frame 349: no text field \"txtPas10\""},
        {"no main scene", [](json& a) { a["symbols"].erase("Символ1_1"); }, "no symbol \"Символ1_1\""},
        {"a prop shorter than its animation",
         [](json& a) {
             // The placements are cut to frame 1 as well, so that none reaches past the shortened
             // 20 frames.
             auto& prop = a["symbols"]["Символ100_278"];
             prop["frames"] = 20;
             for (auto& p : prop["placements"])
                 p["frames"] = json::array({1, 1});
         },
         "symbol \"Символ100_278\" has 20 frames; the prop needs at least 26"},
    };
    for (const Misfit& c : cases) {
        json artwork = shipped;
        c.change(artwork);
        const std::string path = testing_support::ownTempPath("misfit_artwork.json");
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the run opens it.
        std::ofstream(path) << artwork.dump();
        script::DriverOptions options;
        options.artworkPath = path;
        std::istringstream in("tick\n");
        std::ostringstream out, err;
        EXPECT_EQ(script::runScript(in, out, err, options), 2) << c.what;
        EXPECT_EQ(out.str(), "") << c.what << ": nothing runs";
        EXPECT_NE(err.str().find(path + ": "), std::string::npos) << c.what << ": " << err.str();
        EXPECT_NE(err.str().find(c.message), std::string::npos) << c.what << ": " << err.str();
    }
}

}  // namespace
