// make_artwork OUT.json: writes the shipped artwork, built from the same tables the game runs on
// (the location map, the story's held frames, the props), so that every control a frame's action
// binds is placed on that frame.
#include "artwork/artwork_loader.h"
#include "artwork_writer.h"
#include "location_art.h"
#include "props/prop_table.h"
#include "scene/location_table.h"
#include "scene/main_scene.h"
#include "scene/story_frames.h"
#include "story_art.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

namespace {

artwork::Artwork shippedArtwork()
{
    const auto& locations = scene::locationTable();
    const auto& propRows = props::propTable();
    const art::MapNames names(locations);
    const art::PropPlan plan = art::planProps(propRows, locations, art::kCabinetLocation, art::kPropScreens);

    std::vector<artwork::Placement> mainScene;
    art::addStory(mainScene, scene::kLastActionFrame, names, plan);
    art::addLocations(mainScene, locations, names, plan, scene::kDoorCode);

    artwork::Artwork artwork;
    artwork.ticksPerSecond = art::kTicksPerSecond;
    artwork.canvasWidth = art::kCanvasWidth;
    artwork.canvasHeight = art::kCanvasHeight;
    const auto add = [&](artwork::Symbol symbol) {
        const std::string name = symbol.name;
        if (!artwork.symbols.emplace(name, std::move(symbol)).second)
            throw std::runtime_error("two symbols named " + name);
    };
    add(art::makeSymbol(scene::MainScene::kClassName, scene::kLastActionFrame, std::move(mainScene)));
    add(art::enemySymbol());
    add(art::countdownSymbol());
    add(art::stormSymbol());
    add(art::cabinetSymbol(*plan.inCabinet));
    for (const props::PropRow& row : propRows)
        add(art::propSymbol(row));
    return artwork;
}

// Writes beside the target and renames, so that a failed run never leaves half a file.
void writeFile(const std::filesystem::path& path, const std::string& text)
{
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::filesystem::path partial = path;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush())
            throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, path);
}

}  // namespace

int main(int argc, char** argv)
{
    constexpr const char* kUsage = "usage: make_artwork OUT.json\nWrites the game's artwork as a JSON file.\n";
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << kUsage;
        return 0;
    }
    if (argc != 2) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        const std::string text = art::artworkJson(shippedArtwork());
        artwork::parseArtwork(text, argv[1]);  // what the game could not load must never ship
        writeFile(argv[1], text);
    } catch (const std::exception& error) {
        std::cerr << "make_artwork: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
