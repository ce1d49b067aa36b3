#pragma once
// What `tarn --bundles` does once a download has finished: the asset-bundle system opens the
// downloaded version (or the packaged one when the download does not fit), the resource system
// loads the "ui" variant of the text language, the media bundle and the resources folder's
// templates and sprites, and the transcript tells each open, load, cache hit and close, and the
// monitor's first-load times. The banner shows on the Bundles scene's panel.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/BundlesHooks.h"
#include "app/Options.h"
#include "engine/reflection/EnumInfo.h"
#include "framework/Resource/SpriteResource.h"

namespace Tarn::App {

// The templates of the resources folder's "BundleDemo/Templates", one per value.
enum class BundleDemoProp { Lantern, Compass, Key };

}  // namespace Tarn::App

namespace Engine {
template <>
struct EnumInfo<Tarn::App::BundleDemoProp> {
    using enum Tarn::App::BundleDemoProp;
    static constexpr EnumEntry<Tarn::App::BundleDemoProp> entries[] = {
        {"Lantern", Lantern}, {"Compass", Compass}, {"Key", Key}};
};
}  // namespace Engine

namespace Tarn::App {

class BundleDemoProps : public Basalt::BaseResource<BundleDemoProp> {
public:
    BundleDemoProps() { m_root = "BundleDemo/Templates"; }
};

class BundlesLoadDemo {
public:
    using Print = std::function<void(const std::string&)>;
    // Ticks frames until the predicate holds; false when the run is to end first.
    using Frames = std::function<bool(const std::function<bool()>&)>;

    BundlesLoadDemo(const Options& options, Print print, Frames frames);

    // Opens the version for the text language's variant and loads the demo's assets.
    bool Open();
    // Switches the text language: the "ui" bundle of the old variant closes, the other one opens
    // at the next load.
    void SwitchLanguage();
    // Closes every bundle (nothing kept) and forgets the cached assets.
    void CloseAll();
    void Frame();

private:
    template <class T>
    std::shared_ptr<T> Load(const std::string& bundle, const std::string& asset);
    void LoadUi();
    // Prints the bundles opened and closed since the last call.
    void TellChanges();
    void TellFirstLoads();

    const Options& m_options;
    Print m_print;
    Frames m_frames;
    BundlesStage m_stage;
    std::set<std::string> m_open;
    std::set<std::string> m_toldFirst;
};

}  // namespace Tarn::App
