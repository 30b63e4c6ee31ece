/*
 * Draws whole numbers from one engine, seeded with two system draws joined into 64 bits.
 */
#include "platform/random_source.h"

namespace {

quint64 SystemSeed() {
    std::random_device device;
    return (quint64(device()) << 32) ^ quint64(device());
}

}  // namespace

RandomSource::RandomSource() : engine_(SystemSeed()) {}

int RandomSource::uniform(int low, int high) {
    // A range of one number, or a reversed one, leaves the engine's sequence where it was.
    if (high <= low)
        return low;
    return std::uniform_int_distribution<int>(low, high)(engine_);
}
