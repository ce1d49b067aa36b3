#pragma once
// Every event type of the bus declares its kind, and the kind picks its handler list:
//
//   struct OnPuzzlePend {                              // a value event: a plain record, copied
//       static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
//       std::string PuzzleKey;
//   };
//   class LayoutEvents : public Tarn::Utilities::ClassEvent {   // a class event: an object,
//       ...                                                     // raised as std::shared_ptr
//   };
//
// Value events are held strongly and copied to each handler; class events are held weakly and
// passed as the raiser's object. Fields of value events that refer to objects are shared
// references (std::shared_ptr, Engine::Ref), so every copy refers to the same object.
#include <concepts>
#include <type_traits>

namespace Tarn::Utilities {

enum class DomainEventKind { Value, Class };
inline constexpr DomainEventKind ValueEventKind = DomainEventKind::Value;

// Base of class events (directly or through a base event type).
class ClassEvent {
public:
    static constexpr DomainEventKind kDomainEventKind = DomainEventKind::Class;
    virtual ~ClassEvent() = default;

protected:
    ClassEvent() = default;
    ClassEvent(const ClassEvent&) = default;
    ClassEvent& operator=(const ClassEvent&) = default;
};

// The marker every event type carries; the bus accepts only such types.
template <class T>
concept IDomainEvent = std::is_class_v<T> && requires {
    { T::kDomainEventKind } -> std::convertible_to<DomainEventKind>;
} &&((T::kDomainEventKind == DomainEventKind::Class) == std::is_base_of_v<ClassEvent, T>);

template <class T>
concept ValueDomainEvent =
    IDomainEvent<T> && T::kDomainEventKind == DomainEventKind::Value&& std::copyable<T>;

template <class T>
concept ClassDomainEvent = IDomainEvent<T> && T::kDomainEventKind == DomainEventKind::Class;

}  // namespace Tarn::Utilities
