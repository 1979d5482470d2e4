/*
 * Reads the game's colours from a data module, checks them and hands them out. The accessors share
 * one palette, which Loaded keeps, and load has it read anew.
 */
#include "game/const/Color.h"

#include "game/const/Config.h"
#include "game/const/Loaded.h"
#include "platform/storage/DataModule.h"

namespace quillmora::Color {

namespace {

struct Palette {
    std::map<double, Rgba> health;
    std::vector<Rgba> heroPages;
    Rgba closedLevel;
};

std::uint8_t readChannel(const DataValue& value) {
    if (value.integer() < 0 || value.integer() > 255)
        value.fail("must lie between 0 and 255");
    return static_cast<std::uint8_t>(value.integer());
}

Rgba readColour(const DataValue& value) {
    const auto channels = value.items(4);
    return {readChannel(channels[0]), readChannel(channels[1]), readChannel(channels[2]),
            readChannel(channels[3])};
}

Palette readPalette() {
    return readDataModule("game.data.ColorData", [](const DataValue& module) {
        Palette palette{.closedLevel = readColour(module["chapterColor"])};
        for (const DataValue& entry : module["hpColor"].items())
            palette.health[entry["multiplier"].number()] = readColour(entry["color"]);
        // The multiplier 1 is what hpColor falls back on, so a module without it is refused here.
        if (!palette.health.contains(1))
            module["hpColor"].fail("lacks the multiplier 1");
        for (const DataValue& tint : module["BgColor2"].items(Config::DATA_PETTYPE_COUNT))
            palette.heroPages.push_back(readColour(tint));
        return palette;
    });
}

} // namespace

Rgba hpColor(double multiplier) {
    const auto& colours = Loaded<readPalette>::get().health;
    // A multiplier must match a key exactly: with entries for 1 and 2, 1.5 gets the colour of 1.
    return colours.at(colours.contains(multiplier) ? multiplier : 1);
}

Rgba BgColor2(int type) {
    // Types count from 1 and the list from 0, so type 1 reads entry 0. Type 0 wraps round to a
    // huge index, for which at throws.
    return Loaded<readPalette>::get().heroPages.at(static_cast<std::size_t>(type - 1));
}

Rgba chapterColor() {
    return Loaded<readPalette>::get().closedLevel;
}

void load() {
    Loaded<readPalette>::reload();
}

} // namespace quillmora::Color
