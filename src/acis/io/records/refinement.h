#pragma once

#include "acis/io/base_object.h"

namespace zkx::ACIS {

/// How finely another program is to facet a body. From version 107 it is stored as keywords with their values, in any
/// order; an unknown keyword ends them.
class Refinement final : public ENTITY {
public:
    std::int32_t grid = 1, tri = 3, surf = 0, adj = 0, grad = 0, postcheck = 0;
    double stol = 0, ntol = 3.05551815032959, hmax = 0, gridar = 0;
    std::int32_t mgrid = 512, ugrid = 0, vgrid = 0;
    double dsil = 0, flatness = 0, pixarea = 0;

    std::string_view typeName(std::int32_t version) const override;
    void transfer(FieldIo& io) override;

private:
    void readKeywords(FieldIo& io);
    void writeKeywords(FieldIo& io);

    /// What only the versions without keywords store, the rest of the record as text.
    std::array<std::int32_t, 2> leadingIntegers_{};
    std::int32_t trailingInteger_ = 4;
    RawText rest_{" 0"};
};

} // namespace zkx::ACIS
