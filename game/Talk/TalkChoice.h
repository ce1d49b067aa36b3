#pragma once
// The answers of a choice, on a canvas under an interactive point: Show puts one button per
// answer under m_root and activates the panel; an answer raises (Flag, End, its flag key), hides
// the panel, then runs the callback (for a talk: its end). Hidden at creation.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "game/Talk/TalkChoiceOption.h"
#include "game/Talk/TalkOption.h"

namespace Tarn {

class TalkChoice : public Engine::MonoBehaviour {
public:
    // The answer button copied for each answer.
    Engine::Ref<TalkChoiceOption> m_prefab;
    Engine::Ref<Engine::Transform> m_root;
    // How far each answer sits below the one before it (0: where the template puts them).
    float m_optionSpacing = 0;

    void Awake() override;
    void Show(const std::vector<TalkOption>& options, std::function<void()> callback);
    void Hide();

    static void Reflect(Engine::TypeBuilder<TalkChoice>& t);

private:
    void OnAnswer(const std::string& flagKey, const std::function<void()>& callback);

    Engine::Ref<Engine::Canvas> m_canvas;
};

}  // namespace Tarn
