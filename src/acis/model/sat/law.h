#pragma once

namespace zkx::sat {

class SatReader;

/// A law as a spline-surface subtype carries it: an expression as text, and the geometry that it names. The model
/// evaluates no laws, so a law is read only to pass over it, and keeps nothing.
class acis_Law {
public:
    acis_Law() = default;
    explicit acis_Law(SatReader& in) { readData(in); }
    virtual ~acis_Law() = default;

    /// Reads the expression and, unless it is "null_law", the counted data items. An item of an unknown tag is the
    /// tag alone.
    void readData(SatReader& in);
};

/// Reads past one law.
void skipLaw(SatReader& in);

} // namespace zkx::sat
