#pragma once
// A row of the shared puzzle and world state changed; Info is the live row after the change.
#include <memory>
#include <utility>

#include "game/Datatable/DatatableInfo.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Datatable {

class DatatableEvent : public Tarn::Utilities::ClassEvent {
public:
    DatatableEvent() = default;
    explicit DatatableEvent(std::shared_ptr<DatatableInfo> info) : Info(std::move(info)) {}

    std::shared_ptr<DatatableInfo> Info;
};

}  // namespace Tarn::Datatable
