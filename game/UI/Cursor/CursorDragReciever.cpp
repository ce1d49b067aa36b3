/*
 * Turns two domain events into one flag: a camera drag sets IsDragging and the end of a drag
 * clears it. The flag holds between events, so CursorHandler can poll it each frame.
 */
#include "game/UI/Cursor/CursorDragReciever.h"

#include "game/Controller/Camera/DomainEvents/CameraDragEvent.h"
#include "game/Input/DomainEvents/DragEndEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::UI {

using Utilities::DomainEvents;

CursorDragReciever::CursorDragReciever() {
    DomainEvents::Register<&CursorDragReciever::OnCameraDrag>(this);
    DomainEvents::Register<&CursorDragReciever::OnDragEnd>(this);
}

CursorDragReciever::~CursorDragReciever() {
    // Handlers are bound to this object's address, so both must go before it does.
    DomainEvents::Unregister<&CursorDragReciever::OnCameraDrag>(this);
    DomainEvents::Unregister<&CursorDragReciever::OnDragEnd>(this);
}

void CursorDragReciever::OnCameraDrag(const Controllers::CameraDragEvent&) {
    IsDragging = true;
}

void CursorDragReciever::OnDragEnd(const std::shared_ptr<Inputs::DragEndEvent>&) {
    IsDragging = false;
}

}  // namespace Tarn::UI
