/*
 * Evaluates a sum of power terms and writes the same sum as text. Run works through the segments
 * in their stored order and leaves its running values in members, while the description sorts the
 * list it is given and builds one piece of text per term.
 */
#include "core/math/FunctionOfX.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Text.h"
#include "engine/reflection/Type.h"

using namespace engine;

void FunctionOfX::FunctionSegment::Describe(Type<FunctionSegment>& type) {
    type.Field("_multiplier", &FunctionSegment::_multiplier)
        .Field("_powerInt", &FunctionSegment::_powerInt)
        .Field("_doUsePowerFloat", &FunctionSegment::_doUsePowerFloat)
        .Field("_powerFloat", &FunctionSegment::_powerFloat);
}

void FunctionOfX::Describe(Type<FunctionOfX>& type) {
    type.Field("_segments", &FunctionOfX::_segments)
        .Field("_functionDescriptionString", &FunctionOfX::_functionDescriptionString)
        .State("returnValue", &FunctionOfX::returnValue)
        .State("tempPow", &FunctionOfX::tempPow)
        .State("x", &FunctionOfX::x)
        .State("y", &FunctionOfX::y);
}

std::string FunctionOfX::MakeFunctionDescriptionString(std::vector<FunctionSegment>& segments) {
    if (segments.empty()) return "0";
    // The sort is stable, so terms of equal power keep their order.
    std::ranges::stable_sort(segments, [](const auto& a, const auto& b) { return sortSegmentByPower(a, b) < 0; });
    std::vector<std::string> terms;
    for (const FunctionSegment& segment : segments) {
        const float power = segment.Power();
        std::string term = !terms.empty() && segment._multiplier >= 0 ? "+ " : "";
        // A multiplier of 1 is left out before x, but a constant 1 must be written or its term
        // would be blank. Negative multipliers bring their own sign: 2, -3 and 1 for powers 2, 1
        // and 0 give "2x^2 -3x + 1".
        if (segment._multiplier != 1 || power == 0) term += ToText(segment._multiplier);
        if (power != 0) term += "x";
        if (power != 0 && power != 1)
            term += "^" + (segment._doUsePowerFloat ? ToText(power) : ToText(segment._powerInt));
        terms.push_back(term);
    }
    return Join(terms, " ");
}

int FunctionOfX::sortSegmentByPower(const FunctionSegment& segA, const FunctionSegment& segB) {
    return segA.Power() == segB.Power() ? 0 : segA.Power() < segB.Power() ? 1 : -1;
}

float FunctionOfX::Run(float forX) {
    returnValue = 0;
    for (x = 0; x < std::ssize(_segments); ++x) {
        const FunctionSegment& segment = _segments[x];
        if (segment._doUsePowerFloat) {
            tempPow = std::pow(forX, segment._powerFloat);
        } else {
            tempPow = 1;
            // A power of 0 skips the loop and leaves 1, which makes the term a constant.
            for (y = 0; y < segment._powerInt; ++y) tempPow *= forX;
        }
        returnValue += segment._multiplier * tempPow;
    }
    return returnValue;
}
