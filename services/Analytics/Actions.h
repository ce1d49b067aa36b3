#pragma once
// The publisher's actions and metadata keys. GameCompleted and PackageName carry the numbers the
// game sends them by.
#include <string>

namespace QuayDemo::Analytics {

enum class Actions {
    ApplicationOpened = 0,
    ApplicationBackgrounded = 1,
    ApplicationClosed = 2,
    ApplicationInstalled = 3,
    ApplicationUpdated = 4,
    GameStarted = 5,
    GameOnboarding = 6,
    GameCompleted = 23,
    InGameReviewClicked = 30,
    InGameReviewViewed = 31,
    InGameReviewSubmitted = 32,
};

enum class MetaDataKeyNames {
    GameName = 0,
    GameId = 1,
    Timestamp = 2,
    UserName = 3,
    FromBackground = 4,
    Version = 5,
    EventSource = 6,
    PackageName = 24,
};

// "GameStarted", as the member is named (for logs).
std::string ActionMemberName(Actions action);

}  // namespace QuayDemo::Analytics
