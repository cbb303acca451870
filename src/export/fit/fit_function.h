#pragma once

#include "export/fit/fit_object.h"
#include "export/fit/status.h"

#include <memory>

namespace zkx::fit {

struct ValueAndDerivative {
    double value = 0;
    double derivative = 0;
};

/// A scalar function over the domain [lo, hi], to be integrated or solved.
class FitFunction : public FitObject {
public:
    /// The ends of the domain to which the previous step was clamped.
    struct DomainHits {
        bool low = false;
        bool high = false;
    };

    double lo() const { return lo_; }
    double hi() const { return hi_; }

    virtual std::unique_ptr<FitFunction> clone() const = 0;
    virtual double period() const { return 0; }
    virtual Result<double> value(double) const { return Status::Unsupported; }
    virtual Result<ValueAndDerivative> valueAndDerivative(double) const { return Status::Unsupported; }

    /// A root, by at most 20 Newton steps. `NoResult`, with the last iterate, when the value there exceeds `kZero`.
    Result<double> newtonSolve(double seed) const;

    /// Wraps t into a periodic domain, and clamps it to any other. False when the search should stop: t is not finite,
    /// or has left through the same end twice running.
    bool keepInDomain(double& t, DomainHits& hits) const;

protected:
    FitFunction(double lo, double hi) : lo_(lo), hi_(hi) {}

private:
    double lo_;
    double hi_;
};

/// The six-point Gauss-Legendre rule over [a, b]: exact for polynomials up to the eleventh degree.
Result<double> gaussLegendre(const FitFunction& function, double a, double b);

} // namespace zkx::fit
