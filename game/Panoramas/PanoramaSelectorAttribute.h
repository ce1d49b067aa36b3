#pragma once
// Marks a string field that holds a panorama key (an authoring picker; no run-time effect).
namespace Tarn::Panoramas {

struct PanoramaSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

}  // namespace Tarn::Panoramas
