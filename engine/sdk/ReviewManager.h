#pragma once
// A local stand-in for the store's in-app review: requesting a flow and launching it are
// operations that finish after a scripted number of frames with a scripted outcome. Nothing is
// shown and nothing is sent; the stand-in counts what it was asked.
#include <memory>
#include <string>

namespace Engine::Sdk {

enum class ReviewErrorCode {
    NoError = 0,
    PlayStoreNotFound = 1,
    NoActiveReviewFlow = 2,
    ErrorRequestingFlow = 3,
    ErrorLaunchingFlow = 4,
};
std::string ReviewErrorCodeName(ReviewErrorCode code);

struct PlayReviewInfo {
    int id = 0;
};

template <class T>
class ReviewOperation {
public:
    ReviewOperation(int startFrame, int frames, ReviewErrorCode error, T result)
        : m_startFrame(startFrame), m_frames(frames), m_error(error), m_result(result) {}
    bool IsDone() const;
    ReviewErrorCode Error() const { return m_error; }
    const T& GetResult() const { return m_result; }

private:
    int m_startFrame;
    int m_frames;
    ReviewErrorCode m_error;
    T m_result;
};

struct ReviewLaunched {};

class ReviewManager {
public:
    std::shared_ptr<ReviewOperation<PlayReviewInfo>> RequestReviewFlow();
    std::shared_ptr<ReviewOperation<ReviewLaunched>> LaunchReviewFlow(const PlayReviewInfo& info);

    // The script, for the whole process: each call's outcome and the frames it takes.
    static void SetRequestOutcome(ReviewErrorCode code, int frames = 1);
    static void SetLaunchOutcome(ReviewErrorCode code, int frames = 1);
    static int Requests();
    static int Launches();
};

}  // namespace Engine::Sdk
