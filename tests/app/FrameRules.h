#pragma once
// The rules a kept frame must keep, read from its draw list (the `shot` JSON), its picture and
// the script's taps. Each rule returns one line per fault, naming the element; none: it holds.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace TarnTest::FrameRules {

using Faults = std::vector<std::string>;

// The frame's picture: RGBA bytes, top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// A PNG file's picture; an empty one when it does not decode.
Picture ReadPicture(const std::filesystem::path& file);

// The faults, one indented line each, for a failure's message.
std::string Lines(const Faults& faults);

// Elements a player can see: some alpha, a clip with room, not under an opaque mask or image
// drawn later that covers them.
std::vector<nlohmann::json> Visible(const nlohmann::json& list);

// No two visible texts' glyphs overlap (a text's own drop shadow aside).
Faults TextsApart(const nlohmann::json& list);
// No visible text lies on a visible button other than its own label.
Faults TextsOffButtons(const nlohmann::json& list);
// Every visible element lies within the screen.
Faults WithinScreen(const nlohmann::json& list);
// Every visible image has a sprite, unless it is a plain colour on purpose.
Faults SpritesDrawn(const nlohmann::json& list);
// While a mask is at alpha 1 its pixels (outside what is drawn over it) are its colour.
Faults MaskColour(const nlohmann::json& list, const Picture& picture);
// Every panorama drawn shows `picture`.
Faults PanoramaIs(const nlohmann::json& list, const std::string& picture);
// Each option is a visible text of the frame.
Faults OptionsDrawn(const nlohmann::json& list, const std::vector<std::string>& options);
// Each tap of taps.json lands on what it reaches: the top visible element at its point is the
// object hit (a part or label of it, or a picture of its panel that is not a button), or, for a
// hit in the world, the panorama itself.
Faults TapsLand(const nlohmann::json& taps);

}  // namespace TarnTest::FrameRules
