/*
 * Binds CinemaInfo rows to the generic group and setting bases, which the setting extends with a
 * format list and a type name.
 */
#pragma once
// The branch's cinemas, and the render-texture formats the video should use, best first.
#include <string_view>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "engine/render/RenderTexture.h"
#include "game/Cinemas/CinemaInfo.h"
#include "game/Settings/GroupBase.h"
#include "game/Settings/SettingBase.h"

namespace Tarn::Cinemas {

class CinemaGroup : public Settings::GroupBase<CinemaInfo> {
public:
    static void Reflect(Engine::TypeBuilder<CinemaGroup>& t);
};

class CinemaSetting : public Settings::SettingBase<CinemaGroup, CinemaInfo> {
public:
    std::string_view GetTypeName() const override { return "CinemaSetting"; }
    void SyncData() override { SyncGroupNames(); }

    std::vector<Engine::RenderTextureFormat> preferredFormats;

    static void Reflect(Engine::TypeBuilder<CinemaSetting>& t);
};

// Being inline, this is one object however many source files include the header, so the type is
// registered through a single instance.
inline const Engine::AutoRegister<CinemaSetting> kCinemaSettingType;

}  // namespace Tarn::Cinemas
