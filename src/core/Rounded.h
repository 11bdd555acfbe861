#pragma once

namespace tremio {

/// A number worked out in double, with a bound on what rounding may have added to it: half a unit in the last place
/// of each typed number that it comes from and of each result on the way. Two values that differ by no more than
/// rounding may be equal in exact arithmetic, and are then taken as equal; a value that differs by more is never
/// taken as equal, however large the other numbers of the problem.
class Rounded {
public:
    /// A typed number, which double holds to within half a unit in its last place.
    Rounded(double value = 0);  // NOLINT(google-explicit-constructor): typed numbers mix freely with worked ones.
    /// A number that double holds as it is, like a count.
    static Rounded exact(double value);

    double value() const { return value_; }
    /// How far the value may lie from the exact result.
    double error() const { return error_; }

    /// Whether the value is 0 but for rounding. What is not finite never is.
    bool vanishes() const;

    friend Rounded operator+(const Rounded& a, const Rounded& b);
    friend Rounded operator-(const Rounded& a, const Rounded& b);
    friend Rounded operator*(const Rounded& a, const Rounded& b);
    friend Rounded operator/(const Rounded& a, const Rounded& b);
    friend Rounded operator-(const Rounded& a);
    friend Rounded sqrt(const Rounded& a);
    friend Rounded abs(const Rounded& a);
    friend Rounded pow(const Rounded& base, int exponent);
    /// Centre's value, known only to within `spread` of it on either side.
    friend Rounded plusOrMinus(const Rounded& centre, const Rounded& spread);

private:
    Rounded(double value, double error) : value_(value), error_(error) {}

    double value_ = 0;
    double error_ = 0;
};

/// Whether a and b differ by no more than rounding.
bool equalButForRounding(const Rounded& a, const Rounded& b);
/// Whether a is greater than b by more than rounding.
bool exceeds(const Rounded& a, const Rounded& b);

}  // namespace tremio
