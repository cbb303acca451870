#pragma once

namespace zkx {

/// Gives every entity its `worldDraw`, `explode` and `transformBy`, but for solids, bodies and regions, which the
/// modeler draws. Multiline texts, leaders, multilines, tolerances and dimensions explode; any other class answers
/// OdResult::NotApplicable. Installing twice does no harm.
void installEntityShapes();
/// Takes them away again: entities then draw nothing, and explode and transform answer OdResult::NotApplicable.
void uninstallEntityShapes();

} // namespace zkx
