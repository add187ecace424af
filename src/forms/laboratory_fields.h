#pragma once

#include <array>
#include <cstddef>

#include "data/sample_record.h"
#include "print/page_toolkit.h"

namespace kvr {

// A form's header block: the laboratory fields every form opens with (lab name
// and contract on the first line; lab code, case, modification reference and
// SDG 0.275 inch below), then the form's own fields.
template <std::size_t N>
constexpr std::array<LabelledFieldLayout, 6 + N> WithLaboratoryFields(
    double firstLine, const std::array<LabelledFieldLayout, N>& own) {
    const double second = firstLine + 0.275;
    std::array<LabelledFieldLayout, 6 + N> fields{{
        {"Lab Name:", labName, 0.9, firstLine, 2.3},
        {"Contract:", contract, 4.8, firstLine, 2.1},
        {"Lab Code:", labCode, 0.9, second, 0.575},
        {"Case No.:", caseNo, 2.45, second, 0.5},
        {"Mod. Ref No.:", modRefNo, 3.9, second, 0.7},
        {"SDG No.:", sdgNo, 5.8, second, 1.05},
    }};
    for (std::size_t i = 0; i < N; ++i) fields[6 + i] = own[i];
    return fields;
}

}  // namespace kvr
