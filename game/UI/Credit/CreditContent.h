#pragma once
// One laid-out row of the credits: a title label and a member label.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/UI/Credit/CreditInfo.h"

namespace Engine {
class Text;
}

namespace Tarn::UI {

class CreditContent : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Text> m_title;
    Engine::Ref<Engine::Text> m_member;

    void SetText(const CreditInfo& info);

    static void Reflect(Engine::TypeBuilder<CreditContent>& t);
};

}  // namespace Tarn::UI
