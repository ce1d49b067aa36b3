#pragma once
// The active view's camera controller, asked only of a view manager that exists (looking must
// not make one); null when there is none.
namespace Tarn::Controllers {

class CameraController;

CameraController* ActiveCameraController();

}  // namespace Tarn::Controllers
