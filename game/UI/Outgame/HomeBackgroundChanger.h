#pragma once
// Picks the home screen's background material by the chapter of the stored record; once the
// last chapter has been passed and the record stands at the start of a new game, the last
// chapter's material. It also sets the chapter objects under it.
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "game/Common/Chapters/Chapter.h"
#include "game/Common/Datas/FlowData.h"

namespace Tarn::UI {

struct MaterialPair {
    Common::Chapter Chapter = Common::Chapter::Unknown;
    std::shared_ptr<Engine::Material> Mat;

    static void Reflect(Engine::TypeBuilder<MaterialPair>& t) {
        t.Field("Chapter", &MaterialPair::Chapter);
        t.Field("Mat", &MaterialPair::Mat);
    }
};

class HomeBackgroundChanger : public Engine::MonoBehaviour {
public:
    std::shared_ptr<Engine::Material> m_defaultMaterial;
    std::vector<MaterialPair> m_pairs;
    std::vector<Engine::Ref<Engine::Image>> m_targets;

    // Reads the current branch's record.
    void Init();
    void PerformChange();
    // The material PerformChange set last (null before).
    const std::shared_ptr<Engine::Material>& Applied() const { return m_applied; }

    static void Reflect(Engine::TypeBuilder<HomeBackgroundChanger>& t);

private:
    std::shared_ptr<Common::FlowData> m_flowData;
    std::shared_ptr<Engine::Material> m_applied;
};

}  // namespace Tarn::UI
