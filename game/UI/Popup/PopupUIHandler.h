#pragma once
// The one registry of open popups. While any is open the screen behind is blurred; each popup is
// lifted under the blur root, drawn above the backdrop, and put back where it was on removal.
// The blur fades in with the first popup and out after the last.
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/UI/Blur/TarnTranslucentBlurImage.h"
#include "game/UI/Popup/PopupObjectContext.h"

namespace Tarn::UI {

class PopupUIHandler : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Transform> blurObjectRoot;
    Engine::Ref<TarnTranslucentBlurImage> blurImageController;
    Engine::Ref<Engine::Canvas> drawCanvas;
    // Fade time when a caller passes a negative override.
    float blurredTime = 0.5f;

    void Init();
    // Drops popups destroyed while registered; when that empties the registry the blur fades out.
    void Update() override;
    // Lifts the popup above the backdrop; true when this call started the blur (and it is in).
    Engine::Task<bool> Add(Engine::GameObject* popupObject, float blurTimeOverride = -1);
    // Puts the popup back; true when it was the last one and this call faded the blur out (it
    // stays above the backdrop until then).
    Engine::Task<bool> Remove(Engine::GameObject* popupObject, float blurTimeOverride = -1);

    Engine::Task<void> ShowBlur_Internal(float duration);
    Engine::Task<void> HideBlur_Internal(float duration);

    bool IsAdded(const Engine::GameObject* popupObject) const;
    // Registered popups that still exist.
    int Count() const;

    static void Reflect(Engine::TypeBuilder<PopupUIHandler>& t);

private:
    // True when some entries were dropped.
    bool DropDestroyed();
    float FadeTime(float blurTimeOverride) const {
        return blurTimeOverride >= 0 ? blurTimeOverride : blurredTime;
    }

    // In the order the popups were added.
    std::vector<std::pair<Engine::Ref<Engine::GameObject>, PopupObjectContext>> popupObjDict;
};

}  // namespace Tarn::UI
