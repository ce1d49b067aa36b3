#pragma once
// What a page-number button is made from: the paper it stands for, a key its owner keeps for
// that paper, and the two icons of an image button.
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Tarn::Controllers {

class BookPageNumberData {
public:
    BookPageNumberData() = default;
    BookPageNumberData(std::string key, int paperNumber) : Key(std::move(key)), PaperNumber(paperNumber) {}

    std::string Key;
    int PaperNumber = 0;
    std::shared_ptr<Engine::Sprite> SpriteCurrent;
    std::shared_ptr<Engine::Sprite> SpriteNotCurrent;

    // The first is the current look, the second the other one.
    void SetSprites(const std::vector<std::shared_ptr<Engine::Sprite>>& sprites) {
        if (!sprites.empty()) SpriteCurrent = sprites[0];
        if (sprites.size() >= 2) SpriteNotCurrent = sprites[1];
    }
};

}  // namespace Tarn::Controllers
