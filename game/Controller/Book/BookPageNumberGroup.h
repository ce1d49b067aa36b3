#pragma once
// A book's row of page-number buttons, one per paper, made from a template on demand and
// kept for good: it marks the spread on show and tells its owner which one was left.
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Controller/Book/BookPageNumber.h"
#include "game/Controller/Book/BookPageNumberData.h"

namespace Tarn::Controllers {

class BookPageNumberGroup : public Engine::MonoBehaviour {
public:
    Engine::Ref<BookPageNumber> m_prefab;
    // Runs with the paper that stops being shown.
    Engine::ListenerList<int> ResetRedPointEvent;
    // The paper on show (a paper number, whatever the name says); -1 before any.
    int CurrentPageNumber = -1;

    void SetActive(bool active);
    void SwitchPageNumber(int paperNumber);
    BookPageNumber* CreateOrGetPageNumber(const BookPageNumberData& data);
    BookPageNumber* AddPageTextNumber(const BookPageNumberData& data, Engine::Callback<int> goTo);
    BookPageNumber* AddPageImageNumber(const BookPageNumberData& data, Engine::Callback<int> goTo);
    int GetPageNumber(int paperNumber) const { return 2 * paperNumber - 1; }
    // The key recorded when the paper's button was first made; empty without one.
    std::string GetTargetKey(int paperNumber) const;
    // Hides (never destroys) the buttons from that paper on.
    void RemovePageNumber(int paperNumber);
    // The button for a paper, none when it was never made.
    BookPageNumber* Get(int paperNumber) const;

    template <class T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> found;
        for (Engine::Transform* child : transform()->Children())
            if (child->gameObject()->activeSelf())
                if (T* c = child->gameObject()->GetComponent<T>()) found.push_back(c);
        return found;
    }

    static void Reflect(Engine::TypeBuilder<BookPageNumberGroup>& t);

private:
    std::map<int, Engine::Ref<BookPageNumber>> m_numbers;
    std::map<int, std::string> m_keys;
};

}  // namespace Tarn::Controllers
