/// A tunable function of one variable: a sum of terms, each a multiple of a power of x.
#pragma once

#include <string>
#include <vector>

namespace engine {
template <class T>
class Type;
}

class FunctionOfX {
public:
    struct FunctionSegment {
        static void Describe(engine::Type<FunctionSegment>& type);

        float Power() const { return _doUsePowerFloat ? _powerFloat : static_cast<float>(_powerInt); }

        float _multiplier = 0;
        int _powerInt = 0;  // a negative one counts as 0 when run
        bool _doUsePowerFloat = false;
        float _powerFloat = 0;
    };

    static void Describe(engine::Type<FunctionOfX>& type);

    /// As "2x^2 + 3x + 1". Leaves the terms sorted by descending power.
    static std::string MakeFunctionDescriptionString(std::vector<FunctionSegment>& segments);
    /// Negative when segA has the higher power.
    static int sortSegmentByPower(const FunctionSegment& segA, const FunctionSegment& segB);

    float Run(float forX);

    std::vector<FunctionSegment> _segments;
    std::string _functionDescriptionString;

    // Left by the last run, for the inspector.
    float returnValue = 0;
    float tempPow = 0;  // the last power
    int x = 0;          // terms summed
    int y = 0;          // multiplications of the last whole power
};
