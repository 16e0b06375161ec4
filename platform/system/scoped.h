#pragma once

#include <type_traits>
#include <utility>

namespace platform {

/// Gives a variable another value until the end of the scope: `const Scoped loading(_LOADINGFILE, true);`
template <class T>
class Scoped {
public:
    Scoped(T& variable, std::type_identity_t<T> value)
        : variable(variable), saved(std::exchange(variable, std::move(value))) {}
    ~Scoped() { variable = std::move(saved); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

private:
    T& variable;
    T saved;
};

}  // namespace platform
