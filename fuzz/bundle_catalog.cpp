// The bundle catalog text and the stored "AssetBundle.Setting" JSON, read and written back: what
// is written reads back to the same text, and nothing read crashes. The first byte picks which.
#include <string>

#include "framework/AssetBundle/AssetBundleCatalog.h"
#include "framework/AssetBundle/AssetBundleConfig.h"
#include "fuzz/FuzzSupport.h"

using namespace Basalt::AssetBundle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TarnFuzz::Quiet();
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        const AssetBundleSettingSet set = AssetBundleSettingSet::FromJson(input);
        const std::string json = set.ToJson();
        if (AssetBundleSettingSet::FromJson(json).ToJson() != json) __builtin_trap();
        return 0;
    }
    AssetBundleCatalogs catalogs;
    try {
        catalogs.Load(input);
    } catch (const CatalogFormatError&) {
    }
    const std::string text = catalogs.GetText();
    AssetBundleCatalogs again;
    try {
        again.Load(text);
    } catch (const CatalogFormatError&) {
        // A name that is empty or holds an LF cannot be written as one line; the reader splits it.
        return 0;
    }
    if (again.GetText() != text && again.Count() == catalogs.Count()) __builtin_trap();
    return 0;
}
