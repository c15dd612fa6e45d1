/*
 * Refuses an artwork that loads but lacks something that the frame actions or the props rely on.
 * The demands come from the scene's and props' own tables, so a new row there is checked without a
 * change here. The main symbol's presence and length come first, since the later checks look for
 * placements on its frames. The first lack found throws, so one run names one fault.
 */
#include "game/artwork_fit.h"

#include "artwork/artwork_loader.h"
#include "props/prop_table.h"
#include "scene/location_table.h"
#include "scene/main_scene.h"
#include "scene/story_frames.h"

#include <algorithm>
#include <string_view>

namespace game {

namespace {

using artwork::PlacementKind;

// Only what is placed on this very frame counts. A control may be of any kind but Picture, so a
// text field passes as a control too.
bool placedOn(const artwork::Symbol& symbol, int frame, std::string_view name, bool textField)
{
    const auto& onFrame = symbol.onFrame(frame);
    return std::any_of(onFrame.begin(), onFrame.end(), [&](std::size_t i) {
        const artwork::Placement& p = symbol.placements[i];
        const bool kindFits = textField ? p.kind == PlacementKind::TextField : p.kind != PlacementKind::Picture;
        return p.name == name && kindFits;
    });
}

}  // namespace

void checkArtworkFitsGame(const artwork::Artwork& artwork, const std::string& path)
{
    const std::string mainName = scene::MainScene::kClassName;
    const artwork::Symbol* main = artwork.find(mainName);
    if (!main)
        throw artwork::ArtworkError(path + ": no symbol \"" + mainName + "\" for the main scene");
    if (main->frameCount < scene::kLastActionFrame)
        throw artwork::ArtworkError(path + ": symbol \"" + mainName + "\" has " + std::to_string(main->frameCount) +
                                    " frames; the game needs at least " + std::to_string(scene::kLastActionFrame));

    auto require = [&](int frame, std::string_view name, bool textField) {
        if (!placedOn(*main, frame, name, textField))
            throw artwork::ArtworkError(path + ": symbol \"" + mainName + "\", frame " + std::to_string(frame) +
                                        ": no " + (textField ? "text field" : "control") + " \"" + std::string(name) +
                                        "\", which the frame's action needs");
    };
    // Story frames and map places share one record type, so one loop checks both.
    for (const auto* records : {&scene::storyHeldFrames(), &scene::locationTable()}) {
        for (const scene::HeldFrame& record : *records) {
            for (const scene::Binding& b : record.bindings)
                require(record.frame, b.control, false);
        }
    }
    require(scene::kDoorFrame, scene::kDoorButton, false);
    require(scene::kDoorFrame, scene::kDoorField, true);

    for (const props::PropRow& prop : props::propTable()) {
        const artwork::Symbol* symbol = artwork.find(std::string(prop.className));
        // The floor of 2 holds even where the row gives no end frame: none or 1 needs 2 frames, 30
        // needs 30. A prop whose symbol the artwork lacks is passed over, not refused.
        const int needed = std::max(2, prop.endFrame.value_or(2));
        if (symbol && symbol->frameCount < needed)
            throw artwork::ArtworkError(path + ": symbol \"" + symbol->name + "\" has " +
                                        std::to_string(symbol->frameCount) + " frames; the prop needs at least " +
                                        std::to_string(needed));
    }
}

}  // namespace game
