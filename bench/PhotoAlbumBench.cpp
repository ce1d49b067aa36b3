// Opening the landscape album with 80 photos on disk: the cold opening (every picture decoded
// into the texture cache, the papers and pages built and the slots filled) against decoding the
// same 80 PNG files alone in the same run (x_base, limit 1.3), and a reopening with the cache
// warm against the same cold decode (x_warm, limit 0.1).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/PairedRatio.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageCurlBook.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Controller/Book/AutoFlip_Tarn.h"
#include "game/Controller/Book/BookPageNumberGroup.h"
#include "game/Photo/Photo.h"
#include "game/UI/Common/PhotoCollection/LandscapeBookController.h"
#include "game/UI/Common/PhotoCollection/PhotoCollection_Page.h"
#include "game/UI/Common/PhotoCollection/PhotoCollection_Photo.h"

namespace {

using Tarn::Common::DeviceCacher;
using Tarn::UI::LandscapeBookController;
using Tarn::UI::PhotoBookControllerBase;
using Tarn::UI::PhotoCollection_Page;
using Tarn::UI::PhotoCollection_Photo;

// The same 80 is written as landscapeCapacity in the PhotoSetting text below, so change both
// together.
constexpr int kPhotos = 80;

// The caller owns the new folder and has to remove it. mkdtemp overwrites the six X characters in
// place, which is why it gets the string's own writable buffer and why the same string is then
// returned as the path.
std::filesystem::path TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarn-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

Engine::GameObject* Rect(const std::string& name, Engine::Transform* parent) {
    return Engine::GameObject::Create<Engine::RectTransform>(name, parent);
}

// Builds one page with four photo slots in code, in place of a prefab. The album gets one such
// page for each side and uses them as its page prefabs.
PhotoCollection_Page* PageTemplate(Engine::Transform* parent, Tarn::Controllers::BookPageType side) {
    auto* go = Rect("Page", parent);
    auto* page = go->AddComponent<PhotoCollection_Page>();
    page->m_type = side;
    for (int i = 0; i < 4; ++i) {
        // Distinct names: a copy finds its own slots by their paths.
        auto* slotObject = Rect("Slot" + std::to_string(i), go->transform());
        auto* slot = slotObject->AddComponent<PhotoCollection_Photo>();
        slot->m_photoBG = slotObject->AddComponent<Engine::Image>();
        // The canvas group and the raw image share this child, while the background image stays on
        // the slot object above it.
        auto* photo = Rect("Photo", slotObject->transform());
        slot->m_canvas = photo->AddComponent<Engine::CanvasGroup>();
        slot->m_rawImage = photo->AddComponent<Engine::RawImage>();
        page->m_slots.emplace_back(slot);
    }
    return page;
}

// A save holding 80 landscape photos of 480 x 270 pixels and the album built in code.
struct Album {
    // The order matters: save path and pack first, then the device cacher, then the photos written
    // through it, and the album last, once there is something for it to show.
    Album() {
        Engine::Debug::SetEcho(false);
        Engine::FileSystem::SetPersistentDataPath(save);
        // Maps each address to its JSON. The assets reach each other by address: GameSetting
        // refers to Debugger, BranchSetting gives the path Production, and that BranchInfo refers
        // to Photo.
        const std::map<std::string, std::string> assets = {
            {"Settings/Game/GameSetting.asset",
             R"({"$type": "GameSetting", "Debugger": {"$ref": "Debugger"}})"},
            {"Debugger", R"({"$type": "DebuggerSetting", "Mode": "Production"})"},
            {"Settings/BranchSetting.asset",
             R"({"$type": "BranchSetting", "Infos": [{"Branch": "Production", "Path": "Production"}]})"},
            {"Production", R"({"$type": "BranchInfo", "Photo": {"$ref": "Photo"}})"},
            {"Photo", R"({"$type": "PhotoSetting", "landscapeCapacity": 80, "Groups": []})"}};
        std::string catalog = R"({"assets": [)";
        int n = 0;
        for (const auto& [address, json] : assets) {
            // The counter has already moved on when the comma is chosen. The first asset is
            // written to a0.json with n now 1 and gets no comma; the second goes to a1.json with n
            // at 2 and gets one in front.
            const std::string path = "a" + std::to_string(n++) + ".json";
            std::ofstream(pack / path) << json;
            catalog += (n > 1 ? "," : "") + std::string(R"({"address": ")") + address + R"(", "path": ")" +
                       path + R"("})";
        }
        // The stream is a temporary, closed at the end of this statement, so the catalog is
        // complete on disk before Mount reads it.
        std::ofstream(pack / "catalog.json") << catalog << "]}";
        if (!Engine::ContentPack::Mount(pack.string())) std::abort();
        DeviceCacher::Init(Tarn::Branchs::Branch::Production, Tarn::Common::BuildEnvironment::Release, true);
        DeviceCacher::SetFlowData(Tarn::Branchs::Branch::Production,
                                  std::make_shared<Tarn::Common::FlowData>(Tarn::Common::Chapter::Ch1), true);
        Engine::Texture2D picture(480, 270);
        // Red and green are smooth ramps, while blue changes from pixel to pixel in 32 steps: at x
        // = 5, y = 3 the xor is 6, giving 6/31 or about 0.19. This leaves the PNG decoder fine
        // detail to work through and not a flat area.
        for (int y = 0; y < 270; ++y)
            for (int x = 0; x < 480; ++x)
                picture.SetPixel(x, y, Engine::Color(x / 480.0f, y / 270.0f, ((x ^ y) & 31) / 31.0f, 1));
        picture.Apply();
        // One picture is saved 80 times, so every file costs about the same to decode. The list
        // read back afterwards is what DecodeAlone walks through.
        for (int i = 0; i < kPhotos; ++i) DeviceCacher::SaveLandscape(&picture);
        photos = DeviceCacher::GetAllLandscape();

        auto* root = Rect("Landscape", nullptr);
        auto* bookObject = Rect("Book", root->transform());
        album = root->AddComponent<LandscapeBookController>();
        album->m_book = bookObject->AddComponent<Engine::PageCurlBook>();
        album->m_flipper = bookObject->AddComponent<AutoFlip_Tarn>();
        album->m_rootBook = bookObject;
        auto* row = Rect("PageNumbers", root->transform());
        auto* group = row->AddComponent<Tarn::Controllers::BookPageNumberGroup>();
        auto* button = Rect("Button", row->transform())->AddComponent<Tarn::Controllers::BookPageNumber>();
        button->gameObject()->SetActive(false);
        group->m_prefab = button;
        album->m_pageNumber = group;
        auto* templates = Rect("Templates", root->transform());
        album->m_prefabLeftPage =
            PageTemplate(templates->transform(), Tarn::Controllers::BookPageType::LeftPage);
        album->m_prefabRightPage =
            PageTemplate(templates->transform(), Tarn::Controllers::BookPageType::RightPage);
        templates->SetActive(false);
        // Called only when the book, flipper, page numbers and both page templates have been
        // assigned.
        album->Init();
    }
    // Lets go of the cached textures, the cacher and the pack before deleting the folders their
    // files lie in.
    ~Album() {
        PhotoBookControllerBase::ClearTextureCache();
        DeviceCacher::Reset();
        Engine::ContentPack::Unmount();
        std::filesystem::remove_all(save);
        std::filesystem::remove_all(pack);
    }

    // What the collection does when it shows the album.
    void Open() {
        album->LoadData();
        album->CreatePaper();
        album->InitPage(Tarn::Controllers::BookState::Content, false, 0);
        // GetResult takes the finished result here, so loading the pictures falls inside the timed
        // call.
        album->LoadCurrentPhotos(false).GetResult();
    }
    // Without the clearing, only the first opening would decode anything and later rounds would
    // measure the warm case.
    void OpenCold() {
        PhotoBookControllerBase::ClearTextureCache();
        Open();
    }
    // The common baseline of both benchmarks: it loads each photo directly, with no album, pages
    // or slots involved.
    void DecodeAlone() {
        for (const auto& photo : photos) benchmark::DoNotOptimize(photo->Load().GetResult());
    }

    // These initializers run before the constructor's body, so both folders already exist when it
    // writes to them.
    std::filesystem::path save = TempFolder();
    std::filesystem::path pack = TempFolder();
    std::vector<DeviceCacher::PhotoPtr> photos;
    LandscapeBookController* album = nullptr;
};

void BM_OpenColdAgainstDecoding(benchmark::State& state) {
    Album a;
    // With fewer photos both sides would shrink, and the ratio would no longer describe an album
    // of 80.
    if (a.photos.size() != kPhotos) state.SkipWithError("the photos were not saved");
    for (auto _ : state) a.OpenCold();
    const Bench::Paired p = Bench::Measure([&] { a.OpenCold(); }, [&] { a.DecodeAlone(); }, 7, 0.05);
    Bench::ReportTimeRatio(state, p, 1.3);
}
// A fixed count spares the search for a suitable one, in which the function is called again with
// growing counts and each call would build the album and save its photos anew.
BENCHMARK(BM_OpenColdAgainstDecoding)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReopenWarmAgainstDecoding(benchmark::State& state) {
    Album a;
    // Fills the texture cache outside the timed loop, so that each opening timed below finds it
    // warm.
    a.OpenCold();
    for (auto _ : state) a.Open();
    const Bench::Paired p = Bench::Measure([&] { a.Open(); }, [&] { a.DecodeAlone(); }, 7, 0.05);
    // Reported by hand because the counter is x_warm and not x_base. If decoding takes 400 ms, a
    // reopening of 30 ms gives 0.075 and met is 1; one of 60 ms gives 0.15 and met is 0. The limit
    // stands in both lines below and must be changed in both.
    state.counters["x_warm"] = p.Ratio();
    state.counters["limit"] = 0.1;
    state.counters["met"] = p.Ratio() <= 0.1 ? 1 : 0;
    // Shows how many textures the cache held after the measurement, to confirm that the openings
    // really were warm.
    state.counters["cached"] = static_cast<double>(PhotoBookControllerBase::CachedCount());
}
BENCHMARK(BM_ReopenWarmAgainstDecoding)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
