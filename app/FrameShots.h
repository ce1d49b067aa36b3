#pragma once
// A scripted run's kept moments, for the frame checks and for a reader of the run: `shot NAME`
// writes DIR/NAME.png and DIR/NAME.json (the frame's draw list), and every tap of the script is
// added to DIR/taps.json with what was drawn at its point and what it reached. Made only for a
// run with --frames-dir; the frames it draws for this are drawn with the draw list on.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"

namespace Tarn::App {

class FrameShots {
public:
    explicit FrameShots(std::filesystem::path folder);
    ~FrameShots();
    FrameShots(const FrameShots&) = delete;
    FrameShots& operator=(const FrameShots&) = delete;

    // The frame as the world stands now, drawn and written with its draw list; false (reported
    // on standard error) when the files cannot be written.
    bool Shot(std::string_view name);
    void Tapped(Engine::Vector2 point, std::string_view target, int line);

    // The frame drawn now with its draw list recorded; the screen's RGBA bytes, top row first.
    static std::vector<Engine::DrawnElement> Record(int& width, int& height, std::vector<uint8_t>& rgba);
    // The screen buffer as it stands, as RGBA bytes with the top row first.
    static void ScreenRgba(int& width, int& height, std::vector<uint8_t>& rgba);
    // The draw list as the JSON file holds it.
    static std::string DrawListJson(const std::vector<Engine::DrawnElement>& elements, int width, int height);

private:
    bool WriteText(const std::filesystem::path& file, const std::string& text);

    std::filesystem::path m_folder;
    std::string m_taps;  // the JSON records so far, comma separated
    bool m_failed = false;
};

}  // namespace Tarn::App
