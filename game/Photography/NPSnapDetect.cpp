/*
 * Judges each handler against the detection rectangle in two passes over its targets, penalties
 * first and detect points second. A handler can leave several entries, one for each target tried,
 * so a failed entry may precede its captured one. Order in the result follows the order of the
 * handlers given.
 */
#include "game/Photography/NPSnapDetect.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/Photography/Detection/PhotographyDetectTargetBase.h"
#include "game/Photography/PhotographySnapDebug.h"

namespace Tarn::PhotographySystem {

using Detection::DetectPoint;
using Detection::PhotographyDetectTargetBase;

namespace {
// Shared by both passes so that a null debug view needs no check at the call sites.
void Log(PhotographySnapDebug* debug, const std::string& line) {
    if (debug)
        debug->Log(line);
    else
        Engine::Debug::Log(line);
}
}  // namespace

std::vector<NPDetectResult> NPSnapDetect::GetNPDetectResult(const Engine::Camera& camera,
                                                            const Engine::Rect& detectRect,
                                                            const std::vector<NPHandlerBase*>& handlers,
                                                            PhotographySnapDebug* debug) const {
    std::vector<NPDetectResult> results;
    for (NPHandlerBase* handler : handlers) {
        if (!handler) continue;
        const auto targets =
            handler->gameObject()->GetComponentsInChildren<PhotographyDetectTargetBase>(false);
        // A handler without targets leaves no entry at all, which differs from a failed one:
        // NPsCheckAction counts failed entries as points in the shot.
        if (targets.empty()) continue;

        bool penalised = false;
        // This pass must finish before any detect point is judged; otherwise a first target could
        // capture the handler although a second one has a penalty point in the picture.
        for (PhotographyDetectTargetBase* target : targets) {
            std::vector<DetectPoint> framed;
            target->GetVisiblePenaltyPoints(camera, detectRect, framed);
            if (framed.empty()) continue;
            results.emplace_back(handler, false);
            Log(debug, handler->Key() + "'s " + target->gameObject()->name() +
                           " :<b> <color=red> has penalty points</color> </b>, discard the picture.");
            penalised = true;
            break;
        }
        if (penalised) continue;

        for (PhotographyDetectTargetBase* target : targets) {
            std::vector<DetectPoint> framed;
            target->GetVisibleDetectPoints(camera, detectRect, framed);
            const size_t n = framed.size();
            const size_t m = target->detectPoints.size();
            // Two targets framed 1 / 3 and 3 / 3 add a false and then a true entry. A target with
            // no detect points gives 0 == 0 and counts as captured.
            results.emplace_back(handler, n == m);
            Log(debug, handler->Key() + "'s " + target->gameObject()->name() + " : " + std::to_string(n) +
                           " / " + std::to_string(m));
            // Stopping here keeps it to one captured entry for each pass over a handler.
            if (n == m) break;
        }
    }
    return results;
}

}  // namespace Tarn::PhotographySystem
