#pragma once
// Shows a dynamic text on its image: fades the first picture in, switches to the next picture
// every TimeSwitch seconds (the pictures cycle), fades out and clears itself. All times are game
// time, the clock its waits and fades run on, so pauses and a headless run keep the timing.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/Cinemas/DynamicTextInfo.h"

namespace Tarn::Cinemas {

class CinemaDynamicText : public Engine::MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "CinemaDynamicText"; }
    void Awake() override;

    // Starts the sequence of the text. Nothing without an image or languages; a text language
    // with no entry, or an entry without pictures, shows nothing and logs.
    void Show(const DynamicTextInfo& info);

    Engine::Image* Image() const { return m_image.get(); }

    static void Reflect(Engine::TypeBuilder<CinemaDynamicText>& t);

private:
    void NextImage();
    static Engine::Routine Switch(CinemaDynamicText* self, float timeTotal, float timeSwitch, float timeExit);
    void StartSwitch(float timeTotal, float timeSwitch, float timeExit);
    void Hidden();

    Engine::Ref<Engine::Image> m_image;
    int m_pointer = 0;
    std::vector<std::shared_ptr<Engine::Sprite>> m_sprite;
    double m_time = 0;  // game time at which the switching started
};

}  // namespace Tarn::Cinemas
