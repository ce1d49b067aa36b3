#pragma once
// The payload of a sound entry: an audio key.
#include <string>

namespace Tarn::Common {

class ISoundData {
public:
    virtual ~ISoundData() = default;
    virtual const std::string& soundKey() const = 0;
};

}  // namespace Tarn::Common
