#pragma once
// An image that shows a blurred copy of what a camera renders (its source), tinted by its colour.
#include "engine/core/Ref.h"
#include "engine/render/TranslucentImageSource.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class TranslucentImage : public Graphic {
public:
    TranslucentImageSource* source() const { return m_source.get(); }
    void SetSource(TranslucentImageSource* source) { m_source = Ref<TranslucentImageSource>(source); }

    static void Reflect(TypeBuilder<TranslucentImage>& t);

private:
    Ref<TranslucentImageSource> m_source;
};

}  // namespace Engine
