#pragma once

// How the bindings read a script's number for an integer parameter.
#include <cmath>
#include <limits>
#include <type_traits>

namespace engine {

// A number for an integer of type T: finite, and within T's range once truncated toward zero; an unsigned type also
// takes the negative numbers of its signed counterpart, which wrap round as in a cast.
template <class T>
bool fitsInteger(double number) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    constexpr int bits = std::numeric_limits<T>::digits + (std::is_signed_v<T> ? 1 : 0);
    const double low = -std::ldexp(1.0, bits - 1);
    const double high = std::ldexp(1.0, std::is_signed_v<T> ? bits - 1 : bits);
    const double whole = std::trunc(number);
    return whole >= low && whole < high;  // false for NaN
}
// The integer of a number that fits.
template <class T>
T integerOf(double number) {
    const double whole = std::trunc(number);
    if constexpr (std::is_unsigned_v<T>) {
        if (whole < 0) return static_cast<T>(static_cast<std::make_signed_t<T>>(whole));
    }
    return static_cast<T>(whole);
}

}  // namespace engine
