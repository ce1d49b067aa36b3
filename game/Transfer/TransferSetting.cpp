/*
 * Neither type adds fields here: registering the base template is what exposes the groups and
 * rows.
 */
#include "game/Transfer/TransferSetting.h"

namespace Tarn {

void TransferGroup::Reflect(Engine::TypeBuilder<TransferGroup>& t) {
    t.Base<Settings::GroupBase<TransferInfo>>();
}

void TransferSetting::Reflect(Engine::TypeBuilder<TransferSetting>& t) {
    t.Base<Settings::SettingBase<TransferGroup, TransferInfo>>();
}

}  // namespace Tarn
