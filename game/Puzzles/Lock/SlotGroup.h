#pragma once
// A reel: images in cyclic order moving through a window one step at a time. The images are laid
// out in list order, each one m_offset further back than the one before; moving the image that
// leaves the window to the other end keeps the strip endless. Correct while the answer image is
// the one in the window. The optional buttons roll it forward and backward.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/Puzzles/Lock/SlotGroupBase.h"

namespace Tarn::Puzzles {

class IButton;

class SlotGroup : public SlotGroupBase {
public:
    std::vector<Engine::Ref<Engine::Image>> m_sprites;
    Engine::Ref<Engine::Image> m_default;
    Engine::Ref<Engine::Image> m_answer;
    Engine::Ref<Engine::GameObject> m_positiveBtnObj;
    Engine::Ref<Engine::GameObject> m_negtiveBtnObj;
    // Authoring data, not read at run time.
    int m_defaultIndex = 0;
    int m_answerIndex = 0;

    Engine::Image* Current() const { return current.get(); }
    bool IsCorrect() const override;
    Engine::Task<void> Roll(int direction) override;

    void Awake() override;
    void Start() override;

    static void Reflect(Engine::TypeBuilder<SlotGroup>& t);

private:
    int IndexOf(const Engine::Image* image) const;
    Engine::Image* Next(const Engine::Image* image) const;
    Engine::Image* Previous(const Engine::Image* image) const;
    // Shifts the image by the strip's whole length against (top) or along (bottom) m_offset on
    // the reel's axis.
    void MoveToTop(Engine::Image* image) const { Shift(image, -1.0f); }
    void MoveToBottom(Engine::Image* image) const { Shift(image, 1.0f); }
    void Shift(Engine::Image* image, float sign) const;

    Engine::Ref<Engine::Image> current;
};

}  // namespace Tarn::Puzzles
