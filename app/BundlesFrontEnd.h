#pragma once
// `tarn --bundles [URL]`: enters the Bundles scene, whose download service fetches the demo bundle
// version's catalog (from the packaged folder, or a server's version folder), prepares the
// FirstDownload stage for one variant, downloads into the data folder and prints the service's
// lines, the progress, the local catalog and the SHA-256 of every stored bundle. The scene's
// progress bar and labels follow the download. With --script, the key space runs it again and v
// runs it for the other variant (en and ja). After each download the asset-bundle services open
// the version and load from it (app/BundlesLoadDemo.h); l switches the text language and u closes
// every bundle.
#include "app/Options.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarn::App {

// The Bundles scene's progress bar (the fill's right edge follows the progress) and labels.
class BundlesPanel : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::RectTransform> m_fill;
    Engine::Ref<Engine::Text> m_status;
    Engine::Ref<Engine::Text> m_detail;
    Engine::Ref<Engine::RawImage> m_picture;
    Engine::Ref<Engine::Text> m_greeting;

    void Show(float progress, const std::string& status, const std::string& detail);
    // The picture loaded from the "ui" bundle and its greeting.
    void ShowPicture(std::shared_ptr<Engine::Texture2D> picture, const std::string& greeting);
    static void Reflect(Engine::TypeBuilder<BundlesPanel>& t);
};

inline const Engine::RegisterComponent<BundlesPanel> kBundlesPanelComponent;

// 0 when every run ended as it should (and the script, if any, ran out); 1 on a fault.
int RunBundles(const Options& options);

}  // namespace Tarn::App
