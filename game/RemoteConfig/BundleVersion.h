#pragma once
// A three-part version number "major.version.number". Anything but three dot-separated pieces
// reads as 0.0.0; a piece that is not a decimal integer reads as 0.
#include <cstdint>
#include <string_view>

#include "game/RemoteConfig/CompareResult.h"

namespace Tarn::RemoteConfig {

class BundleVersion {
public:
    BundleVersion() = default;
    explicit BundleVersion(std::string_view text);

    int32_t Major = 0;
    int32_t Version = 0;
    int32_t Number = 0;

    bool IsEmpty() const { return Major == 0 && Version == 0 && Number == 0; }
    // Larger when this version is the greater one.
    CompareResult Compare(const BundleVersion& target) const;

    // One piece as a decimal integer (blanks around it and a sign allowed); 0 when it is not one.
    static int32_t ParsePiece(std::string_view piece);
};

}  // namespace Tarn::RemoteConfig
