// Writing and reading back a save: a full photo index (80 landscape photos, 40 easter eggs), a
// flow record and a game record of ten completed chapters, stored the way the game stores them
// (records encoded as Base64 JSON, the whole file written atomically after the change), against
// writing the same file bytes with one write call (the limit). The limit is given twice: without
// and with the flush to the device that the atomic write does, so the cost of the encoding and
// of the durability can be told apart. The write case also prints x_base, its wall time against
// a durable replace of the same bytes timed in the same run (write, flush, rename, flush of the
// folder so that the rename itself survives a crash; limit 1.5), x_cpu, the same in CPU time,
// kernel time included (limit 3), x_no_folder_flush and x_cpu_no_folder_flush, the wall and CPU
// time against the replace without the folder's flush (for comparison only: a save without it
// is not durable), and x_cpu_encoding, the CPU time of the same save with the file write left
// out (the records' encoding and the file's bytes) against the durable replace's.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "bench/PairedRatio.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "engine/prefs/FileBasedPrefs.h"
#include "game/Common/DeviceCacher/DeviceRecordHelper.h"
#include "game/Common/DeviceCacher/FileBaseDeviceCache.h"

namespace {

using Tarn::Branchs::Branch;
using Tarn::Common::BuildEnvironment;
using Tarn::Common::DeviceRecordHelper;
using Tarn::PhotographySystem::Photo;
using Tarn::PhotographySystem::PhotoData;
using Tarn::PhotographySystem::PhotoType;

constexpr Branch kBranch = Branch::Production;
constexpr BuildEnvironment kEnv = BuildEnvironment::Release;

struct Save {
    Save() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarn-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        Engine::Debug::SetEcho(false);
        Engine::FileSystem::SetPersistentDataPath(folder);

        auto add = [this](PhotoType type, std::string key, std::string np, int chapter) {
            auto p = std::make_shared<Photo>();
            p->Type = type;
            p->gameMeta = {np, "Ch" + std::to_string(chapter)};
            p->gameMeta.sceneName = "Panorama/Ch" + std::to_string(chapter) + "/Hall";
            p->miscMeta = {"1714564800", "v1.0.0_07_Develop", "Android"};
            std::string name = key;
            for (char& c : name)
                if (c == '/') c = '_';
            p->SetFileName(name);
            photos.photoes.push_back(p);
        };
        for (int i = 0; i < 40; ++i)
            add(PhotoType::EasterEgg, "Photo/Ch" + std::to_string(i % 10 + 1) + "/Egg" + std::to_string(i),
                "NPO/Ch" + std::to_string(i % 10 + 1) + "/Egg" + std::to_string(i), i % 10 + 1);
        for (int i = 0; i < 80; ++i)
            add(PhotoType::Landscape,
                "photo/landscape/Ch" + std::to_string(i % 10 + 1) + "/" + std::to_string(i), "", i % 10 + 1);
        photos.lastLandscapeSerialNumber = 80;

        flow.RecordId = std::make_shared<Tarn::GameFlow::GameFlowId>(Tarn::Common::Chapter::Ch10, 4, 1, 0);
        flow.PassGroups = {100402, 100403, 100404};
        for (int c = 1; c <= 10; ++c) game.PassChapter.push_back(static_cast<Tarn::Common::Chapter>(c));
        game.GameTime = 12345.5f;

        DeviceRecordHelper::SaveDeviceData(kBranch, kEnv, device);
        DeviceRecordHelper::SaveFlowData(kBranch, kEnv, flow);
        DeviceRecordHelper::SaveGameData(kBranch, kEnv, game);
        DeviceRecordHelper::SavePhotoData(kBranch, kEnv, photos);
    }
    ~Save() {
        Tarn::Common::FileBaseDeviceCache::CloseAll();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::filesystem::path folder;
    Tarn::Common::DeviceData device;
    Tarn::Common::FlowData flow;
    Tarn::Common::GameData game;
    PhotoData photos;
};

Save& TheSave() {
    static Save save;
    return save;
}

void ReadBack() {
    // A fresh start: the file is read and every record decoded.
    Tarn::Common::FileBaseDeviceCache::CloseAll();
    benchmark::DoNotOptimize(DeviceRecordHelper::GetDeviceData(kBranch, kEnv));
    benchmark::DoNotOptimize(DeviceRecordHelper::GetFlowData(kBranch, kEnv));
    benchmark::DoNotOptimize(DeviceRecordHelper::GetGameData(kBranch, kEnv));
    benchmark::DoNotOptimize(DeviceRecordHelper::GetPhotoData(kBranch, kEnv));
}

void SetBytes(benchmark::State& state) {
    auto size = std::filesystem::file_size(TheSave().folder / "Record" / "Production" /
                                           "TARN_Record_Production_Release");
    state.counters["file_bytes"] = static_cast<double>(size);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

// The same file bytes written the way a durable atomic replace must: write, flush, rename, and
// (unless `folderFlush` is false) flush the folder, without which the rename may be lost.
bool WriteFlushRename(const std::string& bytes, const std::string& path, bool folderFlush) {
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ::fsync(fd) == 0 && ok;
    ::close(fd);
    ok = ::rename(temp.c_str(), path.c_str()) == 0 && ok;
    if (!folderFlush) return ok;
    const std::string folder = std::filesystem::path(path).parent_path().string();
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    ok = ::fsync(dir) == 0 && ok;
    ::close(dir);
    return ok;
}

void BM_SaveStore_WritePhotoIndex(benchmark::State& state) {
    Save& save = TheSave();
    for (auto _ : state) DeviceRecordHelper::SavePhotoData(kBranch, kEnv, save.photos);
    SetBytes(state);
    // Wall time against a durable replace of the same bytes, timed in the same run.
    const std::string bytes = DeviceRecordHelper::GetStore(kBranch, kEnv).Serialize();
    const std::string path = (save.folder / "limit").string();
    auto subject = [&] { DeviceRecordHelper::SavePhotoData(kBranch, kEnv, save.photos); };
    auto baseline = [&] { benchmark::DoNotOptimize(WriteFlushRename(bytes, path, true)); };
    auto withoutFolderFlush = [&] { benchmark::DoNotOptimize(WriteFlushRename(bytes, path, false)); };
    Bench::ReportTimeRatio(state, Bench::Measure(subject, baseline, 9, 2e-2), 1.5);
    Bench::ReportCpuRatio(state, Bench::Measure<Bench::Detail::CpuClock>(subject, baseline, 9, 2e-2), 3.0);
    state.counters["x_no_folder_flush"] = Bench::Measure(subject, withoutFolderFlush, 9, 2e-2).Ratio();
    state.counters["x_cpu_no_folder_flush"] =
        Bench::Measure<Bench::Detail::CpuClock>(subject, withoutFolderFlush, 9, 2e-2).Ratio();
    Engine::FileBasedPrefs::SetWriter(
        [](const std::filesystem::path&, std::string_view written, std::string*) {
            benchmark::DoNotOptimize(written.data());
            return true;
        });
    state.counters["x_cpu_encoding"] =
        Bench::Measure<Bench::Detail::CpuClock>(subject, baseline, 9, 2e-2).Ratio();
    Engine::FileBasedPrefs::SetWriter(nullptr);
}
BENCHMARK(BM_SaveStore_WritePhotoIndex)->Unit(benchmark::kMicrosecond);

void BM_SaveStore_ReadBack(benchmark::State& state) {
    TheSave();
    for (auto _ : state) ReadBack();
    SetBytes(state);
}
BENCHMARK(BM_SaveStore_ReadBack)->Unit(benchmark::kMicrosecond);

void BM_SaveStore_WriteAndReadBack(benchmark::State& state) {
    Save& save = TheSave();
    for (auto _ : state) {
        DeviceRecordHelper::SavePhotoData(kBranch, kEnv, save.photos);
        ReadBack();
    }
    SetBytes(state);
}
BENCHMARK(BM_SaveStore_WriteAndReadBack)->Unit(benchmark::kMicrosecond);

// The limit: the same file bytes, one write call.
void WriteOnce(benchmark::State& state, bool flush) {
    Save& save = TheSave();
    const std::string bytes = DeviceRecordHelper::GetStore(kBranch, kEnv).Serialize();
    const std::string path = (save.folder / "limit").string();
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            state.SkipWithError("write");
        if (flush) ::fsync(fd);
        ::close(fd);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void BM_Limit_OneWrite(benchmark::State& state) {
    WriteOnce(state, false);
}
BENCHMARK(BM_Limit_OneWrite)->Unit(benchmark::kMicrosecond);

void BM_Limit_OneWriteAndFlush(benchmark::State& state) {
    WriteOnce(state, true);
}
BENCHMARK(BM_Limit_OneWriteAndFlush)->Unit(benchmark::kMicrosecond);

}  // namespace
