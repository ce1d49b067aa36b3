#pragma once
// Spreadsheet row: the interactive points related to the close-up named by the row's name.
#include <string>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "framework/MasterData/MasterModel.h"

namespace Tarn::Masterdata {

class CloseupRelationsBase : public MasterModel {
public:
    const std::vector<std::string>& NPs() const { return nps; }
    void SetNPs(std::vector<std::string> value) { nps = std::move(value); }

    static void Reflect(Engine::TypeBuilder<CloseupRelationsBase>& t);

protected:
    std::vector<std::string> nps;
};

}  // namespace Tarn::Masterdata
