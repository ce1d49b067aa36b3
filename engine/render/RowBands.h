#pragma once
// Splits the rows of a frame into bands and fills them on a small pool of worker threads, the
// calling thread taking the first band. Only pixel work runs here: what to draw is decided on
// the main thread before, and each band writes its own rows only, so a frame comes out byte for
// byte the same whatever the number of bands. A band that asks for bands again runs inline.
#include <memory>
#include <type_traits>

namespace Engine {

class RowBands {
public:
    // How many bands a frame is split into (1: everything on the calling thread). Defaults to
    // the machine's cores, at most kMaxBands.
    static int count();
    static void SetCount(int bands);
    static constexpr int kMaxBands = 4;

    // Calls fill(first, end) for bands of [0, rows) in order of rows, and returns when all are
    // done. Fewer bands than set when the rows are few (at least `minRows` a band).
    template <class F>
    static void Run(int rows, F&& fill, int minRows = 16) {
        using Fill = std::remove_reference_t<F>;
        RunBands(rows, minRows, const_cast<void*>(static_cast<const void*>(std::addressof(fill))),
                 [](void* f, int first, int end) { (*static_cast<Fill*>(f))(first, end); });
    }

    // The rows [first, end) of band `index` of `bands` over `rows` rows.
    static void BandRows(int rows, int bands, int index, int& first, int& end);

private:
    using Call = void (*)(void*, int, int);
    static void RunBands(int rows, int minRows, void* fill, Call call);
};

}  // namespace Engine
