#pragma once
// Where bundles come from, and the delivery stage of a bundle (stages are cumulative: a download
// for a stage takes every bundle of that stage and the ones below it).
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Basalt::AssetBundle {

enum class AssetBundleLoadType : int32_t {
    Simulate = 0,
    Streaming = 1,
    Network = 2,
};

enum class AssetBundlePackageType : int32_t {
    Initial = 0,
    FirstDownload = 1,
    Remain = 2,
    Future = 3,
};

}  // namespace Basalt::AssetBundle

namespace Engine {
template <>
struct EnumInfo<Basalt::AssetBundle::AssetBundleLoadType> {
    using enum Basalt::AssetBundle::AssetBundleLoadType;
    static constexpr EnumEntry<Basalt::AssetBundle::AssetBundleLoadType> entries[] = {
        {"Simulate", Simulate}, {"Streaming", Streaming}, {"Network", Network}};
};
template <>
struct EnumInfo<Basalt::AssetBundle::AssetBundlePackageType> {
    using enum Basalt::AssetBundle::AssetBundlePackageType;
    static constexpr EnumEntry<Basalt::AssetBundle::AssetBundlePackageType> entries[] = {
        {"Initial", Initial}, {"FirstDownload", FirstDownload}, {"Remain", Remain}, {"Future", Future}};
};
}  // namespace Engine
