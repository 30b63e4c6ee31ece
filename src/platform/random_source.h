#pragma once

#include <QtGlobal>
#include <random>

// The program's one source of chance: every random pick (tickets, sets, numbers to play) draws
// from it. The program seeds it once from the system; tests install one with a fixed seed.
class RandomSource {
public:
    // Seeded from the system's entropy.
    RandomSource();
    explicit RandomSource(quint64 seed) : engine_(seed) {}
    virtual ~RandomSource() = default;

    // A whole number from low to high, both included, each equally likely; low when high < low.
    virtual int uniform(int low, int high);

    // Starts the sequence again from a seed.
    void seed(quint64 seed) { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
};
