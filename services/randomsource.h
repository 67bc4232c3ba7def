#pragma once

// Uniform draws in [0, 1), seeded from the clock in the program and scripted in
// tests.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;

    // A draw over 1..n: floor(r * n + 1).
    int oneTo(int n);
    // A draw over 0..n-1: floor(r * n).
    int below(int n);
};
