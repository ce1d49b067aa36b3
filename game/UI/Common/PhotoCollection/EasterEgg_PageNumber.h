#pragma once
// A page-number button of the easter-egg album: bound once to its photo group, it shows that
// group's red-point count from the photo updates.
#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "game/Controller/Book/BookPageNumber.h"

namespace Tarn::UI {

class PhotoUpdateEvent;

class EasterEgg_PageNumber : public Controllers::BookPageNumber {
public:
    std::string Group;

    // Only the first call binds the group.
    void Init(const std::string& group);
    void OnPhotoUpdate(const std::shared_ptr<PhotoUpdateEvent>& e);
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<EasterEgg_PageNumber>& t) {
        t.Base<Controllers::BookPageNumber>();
    }

private:
    bool m_isInit = false;
};

}  // namespace Tarn::UI
