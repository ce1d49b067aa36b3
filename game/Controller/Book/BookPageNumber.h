#pragma once
// One button of a book's page-number row: a look for its spread on show and one otherwise,
// an optional red point with a count, and a click that asks to turn to its page.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Tarn::Controllers {

class BookPageNumber : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::GameObject> m_rootCurrent;
    Engine::Ref<Engine::Text> m_textCurrent;
    Engine::Ref<Engine::Image> m_imgCurrent;
    Engine::Ref<Engine::GameObject> m_rootNotCurrent;
    Engine::Ref<Engine::Text> m_textNotCurrent;
    Engine::Ref<Engine::Image> m_imgNotCurrent;
    Engine::Ref<Engine::GameObject> m_objRedPoint;
    Engine::Ref<Engine::Text> m_textRedPoint;
    Engine::ListenerList<int> GoToPageEvent;
    int PageNumber = 0;

    bool IsCurrent() const { return m_isCurrent; }
    void SetIsCurrent(bool current);
    void SetText(const std::string& text);
    void SetImage(std::shared_ptr<Engine::Sprite> current, std::shared_ptr<Engine::Sprite> notCurrent);
    // The red point shows while the value is above 0.
    void SetChangeValue(int value);
    // Bound to the button's click.
    virtual void OnClick();

    static void Reflect(Engine::TypeBuilder<BookPageNumber>& t);

private:
    bool m_isCurrent = false;
};

}  // namespace Tarn::Controllers
