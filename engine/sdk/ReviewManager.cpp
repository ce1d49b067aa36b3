/*
 * Plays an in-app review flow from a script instead of showing one. A request or launch reads its
 * outcome and length in frames from the shared script, counts itself, and returns an operation
 * that finishes by frame count. Outcomes must be set before the call they are meant for, since
 * each operation is built from the script as it stands then.
 */
#include "engine/sdk/ReviewManager.h"

#include "engine/core/Time.h"
#include "engine/loop/WorldReset.h"

namespace Engine::Sdk {

namespace {
// By default both steps succeed one frame after they start.
struct Script {
    ReviewErrorCode request = ReviewErrorCode::NoError;
    int requestFrames = 1;
    ReviewErrorCode launch = ReviewErrorCode::NoError;
    int launchFrames = 1;
    int requests = 0;
    int launches = 0;
};
Script& S() {
    static Script s;
    // A world reset restores the default outcomes and also zeroes both counters.
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { s = Script(); });
    return s;
}
}  // namespace

std::string ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
        case ReviewErrorCode::NoActiveReviewFlow:
            return "NoActiveReviewFlow";
        case ReviewErrorCode::ErrorRequestingFlow:
            return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow:
            return "ErrorLaunchingFlow";
    }
    // Reached for a number that matches no case, which comes back as its decimal digits.
    return std::to_string(static_cast<int>(code));
}

template <class T>
bool ReviewOperation<T>::IsDone() const {
    // Started at frame 100 with a length of 1, the operation is done from frame 101; with a length
    // of 0 it is done at once.
    return Time::frameCount() - m_startFrame >= m_frames;
}

std::shared_ptr<ReviewOperation<PlayReviewInfo>> ReviewManager::RequestReviewFlow() {
    auto& s = S();
    // Counted before the info is built, so the first request carries 1.
    ++s.requests;
    return std::make_shared<ReviewOperation<PlayReviewInfo>>(Time::frameCount(), s.requestFrames, s.request,
                                                             PlayReviewInfo{s.requests});
}

// The info is not examined, so a launch does not depend on which request it came from.
std::shared_ptr<ReviewOperation<ReviewLaunched>> ReviewManager::LaunchReviewFlow(const PlayReviewInfo&) {
    auto& s = S();
    ++s.launches;
    return std::make_shared<ReviewOperation<ReviewLaunched>>(Time::frameCount(), s.launchFrames, s.launch,
                                                             ReviewLaunched{});
}

void ReviewManager::SetRequestOutcome(ReviewErrorCode code, int frames) {
    S().request = code;
    S().requestFrames = frames;
}
void ReviewManager::SetLaunchOutcome(ReviewErrorCode code, int frames) {
    S().launch = code;
    S().launchFrames = frames;
}
int ReviewManager::Requests() {
    return S().requests;
}
int ReviewManager::Launches() {
    return S().launches;
}

// IsDone is defined in this source file, so both result types are instantiated here for other
// files to link against; a new result type needs its own line.
template class ReviewOperation<PlayReviewInfo>;
template class ReviewOperation<ReviewLaunched>;

}  // namespace Engine::Sdk
