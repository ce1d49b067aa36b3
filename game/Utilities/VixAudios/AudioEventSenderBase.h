#pragma once
// A named audio moment. Trigger raises the sender itself as an AudioEventSenderBase, whatever
// its kind, so only the AudioEventSenderBase handlers hear it (with the sender object). A
// sender is owned by a std::shared_ptr, since handlers receive the object itself.
#include <memory>
#include <string>
#include <utility>

#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Utilities {

class AudioEventSenderBase : public ClassEvent, public std::enable_shared_from_this<AudioEventSenderBase> {
public:
    // Throws Engine::NullReferenceException when the sender is not owned by a std::shared_ptr.
    void Trigger();

    std::string eventName;

protected:
    AudioEventSenderBase() = default;
    explicit AudioEventSenderBase(std::string name) : eventName(std::move(name)) {}
};

}  // namespace Tarn::Utilities
