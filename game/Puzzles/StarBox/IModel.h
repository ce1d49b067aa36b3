#pragma once
// A scene model of the star box: set up once by the handler, put back by its restart.
namespace Tarn::Puzzles::StarBox {

class IModel {
public:
    virtual ~IModel() = default;
    virtual void Init() = 0;
    virtual void Reset() = 0;
};

}  // namespace Tarn::Puzzles::StarBox
