#pragma once

#include <type_traits>
#include <utility>

namespace vireo {

/// Gives a variable another value until the end of the scope: `const Scoped loading(_LOADINGFILE, true);`
template <class T>
class Scoped {
public:
    Scoped(T& changed, std::type_identity_t<T> value) : variable(changed), previous(std::exchange(changed, value)) {}
    ~Scoped() { variable = std::move(previous); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

private:
    T& variable;
    T previous;
};

}  // namespace vireo
