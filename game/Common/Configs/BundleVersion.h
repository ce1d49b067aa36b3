#pragma once
// The common-namespace twin of the remote check's version number: the same parse and
// comparison. Nothing uses it.
#include <cstdint>
#include <string_view>

#include "game/Common/Configs/CompareResult.h"
#include "game/RemoteConfig/BundleVersion.h"

namespace Tarn::Common {

class BundleVersion {
public:
    BundleVersion() = default;
    explicit BundleVersion(std::string_view text) {
        RemoteConfig::BundleVersion v(text);
        Major = v.Major;
        Version = v.Version;
        Number = v.Number;
    }

    int32_t Major = 0;
    int32_t Version = 0;
    int32_t Number = 0;

    bool IsEmpty() const { return Major == 0 && Version == 0 && Number == 0; }
    CompareResult Compare(const BundleVersion& target) const {
        RemoteConfig::BundleVersion self, other;
        self.Major = Major, self.Version = Version, self.Number = Number;
        other.Major = target.Major, other.Version = target.Version, other.Number = target.Number;
        return static_cast<CompareResult>(self.Compare(other));
    }
};

}  // namespace Tarn::Common
