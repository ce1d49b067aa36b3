#include "framework/Types/Identity.h"

#include <cxxabi.h>

namespace Basalt::detail {

bool DerivesDirectlyFrom(const std::type_info& type, const std::type_info& base) {
    // The Itanium C++ ABI (GCC and clang) records a class's direct bases in its type information:
    // one public non-virtual base in __si_class_type_info, any other list in __vmi_class_type_info.
    if (auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return *single->__base_type == base;
    if (auto* many = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        for (unsigned i = 0; i < many->__base_count; ++i)
            if (*many->__base_info[i].__base_type == base) return true;
    }
    return false;
}

}  // namespace Basalt::detail
