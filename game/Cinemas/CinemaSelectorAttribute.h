#pragma once
// Marks a string field that holds a cinema key (an authoring picker; no run-time effect).
namespace Tarn::Cinemas {

struct CinemaSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

}  // namespace Tarn::Cinemas
