#pragma once
// A photo slot asks the collection screen for a preview or a delete.
#include "engine/core/Object.h"
#include "game/UI/Common/PhotoCollection/PhotoCollectionEventType.h"
#include "game/UI/Common/PhotoCollection/PhotoCollection_Photo.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::UI {

class PhotoCollectionEvent : public Tarn::Utilities::ClassEvent {
public:
    PhotoCollectionEvent(PhotoCollectionEventType type, Engine::Ref<PhotoCollection_Photo> photo)
        : Type(type), Photo(photo) {}

    PhotoCollectionEventType Type;
    Engine::Ref<PhotoCollection_Photo> Photo;
};

}  // namespace Tarn::UI
