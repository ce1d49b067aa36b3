#pragma once
// Cut-scene clips. Minimal for now: each request is recorded and its callback runs at once;
// the cinemas work adds the player, the clips and their sounds.
#include <functional>
#include <string>
#include <vector>

#include "framework/Utilities/MonoSingleton.h"

namespace Tarn::Cinemas {

class CinemaManager : public Basalt::ManagerBase<CinemaManager> {
public:
    void Load(const std::string& key, const std::function<void()>& onLoaded);
    void Prepare(const std::string& key, const std::function<void()>& onPrepared);
    void PreloadCinemaSounds(const std::string& key);

    // "Load <key>", "Prepare <key>", "PreloadCinemaSounds <key>", in call order.
    const std::vector<std::string>& Requests() const { return m_requests; }

private:
    std::vector<std::string> m_requests;
};

}  // namespace Tarn::Cinemas
