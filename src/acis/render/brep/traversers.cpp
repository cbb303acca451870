#include "acis/render/brep/traversers.h"

#include <unordered_set>

namespace zkx {

OdBrBrepFaceTraverser::OdBrBrepFaceTraverser(const OdBrBrep& brep)
{
    std::unordered_set<int> seen;
    const auto isNew = [&](const auto& element) { return seen.insert(element.recordIndex()).second; };
    for (const OdBrComplex& complex : OdBrBrepComplexTraverser(brep))
        for (OdBrComplexShellTraverser shells(complex); !shells.done() && isNew(*shells); shells.next())
            for (OdBrShellFaceTraverser faces(*shells); !faces.done() && isNew(*faces); faces.next())
                faces_.push_back(*faces);
}

} // namespace zkx
