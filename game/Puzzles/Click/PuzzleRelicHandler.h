#pragma once
// The relic puzzle: three relics to drag onto their places; once all are set, the diary can be
// tapped open and paged with the shoulder buttons. Back closes the diary first; once it has been
// opened, the next back completes the puzzle.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Puzzles/PuzzleBase.h"

namespace Engine {
class GameObject;
}

namespace Tarn::Puzzles {

class DiaryHandler;
class RelicObject;

class PuzzleRelicHandler : public PuzzleBase {
public:
    std::vector<Engine::Ref<RelicObject>> m_relics;
    Engine::Ref<DiaryHandler> m_diary;
    Engine::Ref<Engine::GameObject> m_diaryCollider;
    std::string m_clickDiarySound;

    bool isSetUpAll() const { return m_isSetUpAll; }
    bool isOpenDiary() const { return m_isOpenDiary; }

    void Init() override;
    Engine::Task<bool> ReqeustToBack() override;
    void OnLeftButtonPress() override;
    void OnRightButtonPress() override;

    // Scene calls (the diary's tap).
    void TriggerToOpenDiary();
    void TriggerToCloseDiary();

    static void Reflect(Engine::TypeBuilder<PuzzleRelicHandler>& t);

private:
    void OnSetUp();
    void OnDiaryClosed();
    static void SetBookFlag(bool open);

    bool m_isSetUpAll = false;
    bool m_isOpenDiary = false;
};

}  // namespace Tarn::Puzzles
