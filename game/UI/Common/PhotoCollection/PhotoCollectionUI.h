#pragma once
// The photo-collection book. Minimal for now: it records what it is asked (set up, opened, the
// album reloaded) until the book's own work comes; it is open while its component is active and
// enabled.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::UI {

class PhotoCollectionUI : public Engine::MonoBehaviour {
public:
    // One-time set-up after the screen is instantiated.
    void Init();
    // Opens the book.
    void Show();
    // Reloads the album and raises the badge updates.
    void LoadDataAndUpdateRedPoints();

    int InitCount() const { return m_initCount; }
    int ShowCount() const { return m_showCount; }
    int ReloadCount() const { return m_reloadCount; }

    static void Reflect(Engine::TypeBuilder<PhotoCollectionUI>& t);

private:
    int m_initCount = 0;
    int m_showCount = 0;
    int m_reloadCount = 0;
};

}  // namespace Tarn::UI
