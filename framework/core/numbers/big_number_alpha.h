#pragma once

namespace Zentha::Common {

/// A number too large for a float: `ReadableValue()` times ten to the `Pow()`. The power stays 0
/// until the readable value needs more than twelve digits.
class BigNumberAlpha {
public:
    /// A value that is not finite is kept as it is, with a power of 0.
    explicit BigNumberAlpha(float value, int power = 0);

    float ReadableValue() const { return readableValue; }
    int Pow() const { return pow; }

    /// The digits of the readable value before its decimal point; 1 for zero.
    int ValueLength() const { return valueLength; }

private:
    float readableValue;
    int pow = 0;
    int valueLength = 1;
};

namespace BigNumberAlphaExtension {

inline BigNumberAlpha ToBigNumber(float value) { return BigNumberAlpha(value); }

}  // namespace BigNumberAlphaExtension

}  // namespace Zentha::Common
