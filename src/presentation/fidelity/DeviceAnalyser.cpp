/*
 * Scores the processor count and the two memory sizes separately against the Android table, then
 * averages them with equal weight.
 */
#include "presentation/fidelity/DeviceAnalyser.h"

#include "engine/platform/DeviceInfo.h"

namespace {

using Benchmark = DeviceAnalyser::Benchmark;

/// A straight line between neighbouring rows; outside the table, through the origin.
float Score(int value, int Benchmark::*column) {
    // Starts as a row of zeros, which makes the first stretch run from the origin: 1 processor
    // scores 125.
    Benchmark below{};
    for (const Benchmark& row : DeviceAnalyser::ANDROID_BENCHMARKS) {
        if (value <= row.*column) {
            // For 6 processors, halfway from 4 to 8, the score is 500 + 500 * 0.5 = 750.
            const float fraction = static_cast<float>(value - below.*column) / (row.*column - below.*column);
            return below._benchmarkScore + (row._benchmarkScore - below._benchmarkScore) * fraction;
        }
        below = row;
    }
    // Here below is the last row, and the score has no ceiling: 16 processors give 2000.
    return static_cast<float>(value) / below.*column * below._benchmarkScore;
}

}  // namespace

void DeviceAnalyser::CalculateScores() {
    const engine::DeviceInfo& device = engine::Device();
    _processorScore = Score(device.processorCount, &Benchmark::_numProcessors);
    _ramScore = Score(device.systemMemory, &Benchmark::_systemMemory);
    _graphicsRamScore = Score(device.graphicsMemory, &Benchmark::_graphicsMemory);
    _overallScore = (_processorScore + _ramScore + _graphicsRamScore) / 3;
}
