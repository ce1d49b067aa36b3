/*
 * Fills the inherited controller slots with the four universal controllers, all working on the
 * context's one volume.
 */
#include "game/Photography/PhysicalCamera/PCCameraEffectController.h"

#include "engine/render/volume/Volume.h"
#include "game/Photography/PhysicalCamera/UniversalDoFController.h"
#include "game/Photography/PhysicalCamera/UniversalExposureController.h"
#include "game/Photography/PhysicalCamera/UniversalFilmGrainController.h"
#include "game/Photography/PhysicalCamera/UniversalLongExposureController.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

// Depth of field and exposure also keep references to the context's parameter records, so a change
// to a record takes effect at their next SetParam; film grain and long exposure need the volume
// alone.
PCCameraEffectController::PCCameraEffectController(CameraEffectContext& context) {
    m_depthOfFieldController = std::make_unique<UniversalDoFController>(context.ppVolume, context.dofParam);
    m_exposureController =
        std::make_unique<UniversalExposureController>(context.ppVolume, context.exposureParam);
    m_filmGrainController = std::make_unique<UniversalFilmGrainController>(context.ppVolume);
    m_longExposureController = std::make_unique<UniversalLongExposureController>(context.ppVolume);
}

}  // namespace Tarn::PhotographySystem::PhysicalCamera
