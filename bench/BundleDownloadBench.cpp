// Bundle downloads and the AES helper against plain baselines.
//
// Download: a packed version of 20 bundles (about 30 MB, made at start-up in a temporary folder)
// fetched from the loopback server through the download service (its window of transfers, CRC
// checks, moves into the download folder and the catalog rewritten after each file), against
// fetching the same files with plain sequential web-layer transfers in the same run (limit 1.2).
// Encrypt: AesEncryptionUtility::Encrypt of 1 MiB against bare OpenSSL EVP calls on the same bytes
// with a fresh IV (limit 1.1); "allocs/1MiB" and "allocs/1KiB" count allocations per call, which
// do not grow with the size beyond the output.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
#include "engine/app/Application.h"
#include "engine/app/DeviceInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "engine/net/WebRequest.h"
#include "framework/AssetBundle/AssetBundleDownloadService.h"
#include "framework/Security/AesEncryptionUtility.h"
#include "framework/Security/SHAUtility.h"
#include "tests/TempFolder.h"
#include "tests/loopback/LoopbackServer.h"

namespace {

using Basalt::AssetBundle::AssetBundleDownloadService;

struct Version {
    TarnTest::TempFolder data;
    TarnTest::LoopbackServer server;
    std::vector<std::string> names;
    size_t bytes = 0;
    AssetBundleDownloadService* service = nullptr;

    Version() {
        Engine::Debug::SetEcho(false);
        Engine::FileSystem::SetPersistentDataPath(data.Path());
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
        std::mt19937 random(7);
        std::string catalog;
        for (int i = 0; i < 20; ++i) {
            const std::string name = "pack/bundle" + std::to_string(i);
            std::string body(static_cast<size_t>(600'000 + 90'000 * i), '\0');
            for (auto& c : body) c = static_cast<char>(random());
            const auto digest = Basalt::Security::SHAUtility::ComputeHash(body);
            const uint32_t crc = static_cast<uint32_t>(
                crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
            catalog += name + "\n0\n" + Basalt::Security::SHAUtility::ToHex(std::span(digest).first(16)) +
                       "\n" + std::to_string(crc) + "\n" + std::to_string(body.size()) + "\n";
            bytes += body.size();
            server.Reply("GET", "/v1/StandaloneLinux/" + name,
                         TarnTest::LoopbackReply::Of(200, std::move(body)));
            names.push_back(name);
        }
        server.Reply("GET", "/v1/StandaloneLinux/catalog.txt", TarnTest::LoopbackReply::Of(200, catalog));
        server.Reply("GET", "/v1/StandaloneLinux/StandaloneLinux",
                     TarnTest::LoopbackReply::Of(200, "manifest"));
        auto* go = Engine::GameObject::Create("Downloads");
        service = go->AddComponent<AssetBundleDownloadService>();
        Engine::World::Get().Tick();
        std::optional<bool> loaded;
        service->StartCoroutine(service->DownloadCatalogs(
            {server.Url("/"), "v1", Basalt::AssetBundle::AssetBundleLoadType::Network},
            [&](bool ok) { loaded = ok; }));
        while (!loaded) Engine::World::Get().Tick();
        if (!*loaded) std::abort();
    }

    // One whole download into an emptied download folder.
    void ThroughService() {
        service->ClearDownloadCaches();
        service->PrepareDownload(Basalt::AssetBundle::AssetBundlePackageType::Initial, {});
        std::optional<bool> done;
        service->StartDownload([&](bool ok) { done = ok; },
                               [](const Basalt::AssetBundle::IDownloadProgress&) {});
        while (!done) Engine::World::Get().Tick();
        if (!*done) std::abort();
    }

    // The same files one after another, straight into a folder of their own.
    void Sequential() {
        const auto folder = data.Path() / "plain";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::WebOptions options;
        options.maxBodyBytes = size_t(1) << 30;
        int i = 0;
        for (const auto& name : names) {
            auto request = Engine::WebRequest::GetToFile(server.Url("/v1/StandaloneLinux/" + name),
                                                         folder / std::to_string(i++), options);
            while (!request->IsDone()) Engine::WebPump::Pump();
            if (!request->Result().Succeeded()) std::abort();
        }
    }
};

Version& TheVersion() {
    static Version v;
    return v;
}

void BM_BundleDownload(benchmark::State& state) {
    Version& v = TheVersion();
    for (auto _ : state) {
        auto paired = Bench::Measure([&] { v.ThroughService(); }, [&] { v.Sequential(); }, 5, 1e-3);
        Bench::ReportTimeRatio(state, paired, 1.2);
        state.counters["MB"] = static_cast<double>(v.bytes) / 1e6;
        state.counters["window"] = v.service->MaxDownloadRequest();
    }
}
BENCHMARK(BM_BundleDownload)->Iterations(1)->Unit(benchmark::kMillisecond);

std::vector<uint8_t> BareEncrypt(const std::vector<uint8_t>& key, const std::vector<uint8_t>& plain) {
    std::vector<uint8_t> out(16 + plain.size() + 16);
    RAND_bytes(out.data(), 16);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0, m = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, key.data(), out.data());
    EVP_EncryptUpdate(ctx, out.data() + 16, &n, plain.data(), static_cast<int>(plain.size()));
    EVP_EncryptFinal_ex(ctx, out.data() + 16 + n, &m);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<size_t>(16 + n + m));
    return out;
}

void BM_AesEncrypt(benchmark::State& state) {
    // A throwaway password for the measurement.
    Basalt::Security::AesEncryptionUtility::Initialize("bench only, not a key");
    const auto key = Basalt::Security::AesEncryptionUtility::CreateKeyBytes("bench only, not a key");
    const std::vector<uint8_t> keyBytes(key.begin(), key.end());
    std::vector<uint8_t> big(1 << 20), small(1 << 10);
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 31);
    size_t sink = 0;
    auto allocsOf = [&](const std::vector<uint8_t>& bytes) {
        const long before = g_allocations.load();
        sink += Basalt::Security::AesEncryptionUtility::Encrypt(bytes).size();
        return static_cast<double>(g_allocations.load() - before);
    };
    for (auto _ : state) {
        auto paired =
            Bench::Measure([&] { sink += Basalt::Security::AesEncryptionUtility::Encrypt(big).size(); },
                           [&] { sink += BareEncrypt(keyBytes, big).size(); }, 9, 20e-3);
        Bench::ReportTimeRatio(state, paired, 1.1);
        state.counters["allocs/1MiB"] = allocsOf(big);
        state.counters["allocs/1KiB"] = allocsOf(small);
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_AesEncrypt)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
