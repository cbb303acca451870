#pragma once

namespace zkx::sat {

class SatReader;

/// Reads past one law: an expression as text, and the geometry that it names. The model evaluates no laws.
void skipLaw(SatReader& in);

} // namespace zkx::sat
