#pragma once
// The astrolabe in the panorama: its rings follow the dial rows, and of its results the first
// whose conditions hold is shown (at most one).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/NPs/AstrolabeResult.h"
#include "game/NPs/AstrolabeTarget.h"

namespace Tarn::Common {
class ActionEvent;
}
namespace Tarn::Datatable {
class DatatableEvent;
}

namespace Tarn::NPs {

class NPO_DatatableGetter_Astrolabe : public Engine::MonoBehaviour {
public:
    std::vector<AstrolabeTarget> m_targets;
    std::vector<AstrolabeResult> m_answers;

    // Turns the ring of key to its row's dial position (position 1 is the base rotation).
    void RefreshValue(const std::string& key);
    // Hides every result, then shows the first one that holds.
    void CheckAnswer();

    static void Reflect(Engine::TypeBuilder<NPO_DatatableGetter_Astrolabe>& t);

protected:
    // Two rings of one key are a content fault: throws Engine::ArgumentException.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDatatableEvent(const std::shared_ptr<Datatable::DatatableEvent>& e);
    void OnActionEvent(const std::shared_ptr<Common::ActionEvent>& e);
    bool Holds(const AstrolabeResult& result) const;

    std::map<std::string, AstrolabeTarget, std::less<>> m_mapping;
};

}  // namespace Tarn::NPs
