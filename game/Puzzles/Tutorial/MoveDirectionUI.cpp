/*
 * Turns a direction vector into one visible arrow in two stages: a new direction picks the
 * dominant side, and a change of side switches the arrow objects.
 */
#include "game/Puzzles/Tutorial/MoveDirectionUI.h"

#include <cmath>

namespace Tarn::Puzzles::Tutorial {

void MoveDirectionUI::Reflect(Engine::TypeBuilder<MoveDirectionUI>& t) {
    t.Field("left", &MoveDirectionUI::left);
    t.Field("right", &MoveDirectionUI::right);
    t.Field("up", &MoveDirectionUI::up);
    t.Field("down", &MoveDirectionUI::down);
}

void MoveDirectionUI::Awake() {
    // The callbacks hold a Ref and look it up on each call, so they do nothing once the component
    // is gone.
    Engine::Ref<MoveDirectionUI> self(this);
    direction
        .Subscribe([self](Engine::Vector2 v) {
            if (MoveDirectionUI* ui = self.get()) ui->ChangeDir(v);
        })
        .AddTo(this);
    m_dir
        .Subscribe([self](Dir d) {
            if (MoveDirectionUI* ui = self.get()) ui->ChangeActivation(d);
        })
        .AddTo(this);
}

void MoveDirectionUI::ChangeDir(Engine::Vector2 v) {
    // The larger component wins and a tie goes to the vertical: (0.5, -0.2) gives Right, (0.5,
    // 0.5) gives Up.
    if (std::fabs(v.x) > std::fabs(v.y))
        m_dir.SetValue(v.x > 0 ? Dir::Right : Dir::Left);
    else
        m_dir.SetValue(v.y > 0 ? Dir::Up : Dir::Down);
}

void MoveDirectionUI::ChangeActivation(Dir d) {
    // The order must match the values of Dir, which index this array.
    const Engine::Ref<Engine::GameObject>* arrows[] = {&left, &right, &up, &down};
    for (const auto* arrow : arrows)
        if (Engine::GameObject* go = arrow->get()) go->SetActive(false);
    if (Engine::GameObject* go = arrows[static_cast<int>(d)]->get()) go->SetActive(true);
}

}  // namespace Tarn::Puzzles::Tutorial
