/// A random payout of studs, with both ends of its range included.
#pragma once

struct StudsReward {
    StudsReward() = default;
    StudsReward(int min, int max) : _minStuds(min), _maxStuds(max) {}

    int _minStuds = 2;
    int _maxStuds = 5;
};
