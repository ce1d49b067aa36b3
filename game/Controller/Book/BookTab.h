#pragma once
// A tab on a book's edge: a click asks the book to turn to the tab's page.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Tarn::Controllers {

class BookTab : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
public:
    Engine::ListenerList<int> ClickEvent;
    int PageNumber = 0;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    // Into the first label among the tab's children, when there is one.
    void SetText(const std::string& text);

    static void Reflect(Engine::TypeBuilder<BookTab>& t);
};

}  // namespace Tarn::Controllers
