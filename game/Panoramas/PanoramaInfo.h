#pragma once
// A row of the panorama settings table. Minimal for now: the settings work defines its fields
// (and its base row type); events refer to rows owned by the table.
namespace Tarn {

class PanoramaInfo {
public:
    virtual ~PanoramaInfo() = default;
};

}  // namespace Tarn
