#pragma once
// The interactive points of the loaded scenes. Minimal for now: the registry of live handlers
// by key and the camera turn to a point; the interactive-points work adds the kind managers,
// states, clicks and animations.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/Utilities/Singleton.h"

namespace Tarn {

class NPHandlerBase;

class NPManager : public Basalt::Singleton<NPManager> {
public:
    // A second handler for a key replaces the first (the scene that enabled it last wins).
    void Register(NPHandlerBase* handler);
    // Only removes the entry when it is this handler.
    void Unregister(NPHandlerBase* handler);
    // The live handler of key, else null (logged).
    NPHandlerBase* GetHandler(std::string_view key) const;

    // Turns the panorama camera to the point's look-at position, then calls fnComplete. With
    // isTween and time -1 the turn runs at the settings' focus speed with rotation input held
    // off; otherwise over time seconds (at once when !isTween). A key without a handler calls
    // fnComplete at once and gives an empty tween.
    Engine::Tween DoFocus(std::string_view key, bool isTween, float time,
                          std::function<void()> fnComplete = {});

private:
    friend class Basalt::Singleton<NPManager>;
    NPManager() = default;
    std::map<std::string, Engine::Ref<NPHandlerBase>, std::less<>> m_handlers;
};

}  // namespace Tarn
