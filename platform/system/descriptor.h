/*
 * Ties closing a descriptor to the life of one owner; -1 marks an owner with nothing to close.
 */
#pragma once

#include <utility>

namespace platform {

/// Owns an open file descriptor.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(other.release()) {}
    // The swap leaves the old number in `other`, whose destructor closes it.
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor();

    int get() const { return number; }
    int release() { return std::exchange(number, -1); }
    explicit operator bool() const { return number >= 0; }

private:
    int number;
};

}  // namespace platform
