/// Rates the device by its processors and memory, against a table of benchmarks.
#pragma once

// The scores read 0 until CalculateScores has run, and keep its results until it runs again.
class DeviceAnalyser {
public:
    struct Benchmark {
        int _benchmarkScore;
        int _numProcessors;
        int _systemMemory;  // megabytes
        int _graphicsMemory;
    };

    // Rows must rise strictly in every column: Score takes the first row that is not below the
    // value and divides by the step from the row before.
    static constexpr Benchmark ANDROID_BENCHMARKS[] = {{250, 2, 500, 128}, {500, 4, 2000, 512}, {1000, 8, 3000, 1024}};
    static constexpr Benchmark IOS_BENCHMARKS[] = {{250, 1, 500, 128}, {500, 2, 1000, 512}, {1000, 4, 2785, 1024}};

    void CalculateScores();
    float _pOverallScore() const { return _overallScore; }
    float _pProcessorScore() const { return _processorScore; }
    float _pRAMScore() const { return _ramScore; }
    float _pGraphicsRAMScore() const { return _graphicsRamScore; }

private:
    float _overallScore = 0;
    float _processorScore = 0;
    float _ramScore = 0;
    float _graphicsRamScore = 0;
};
