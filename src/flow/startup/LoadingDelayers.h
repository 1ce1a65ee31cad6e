/// Start-up steps that keep a loading screen up long enough to be read.
#pragma once

#include "core/startup/InitialisationObject.h"

/// Finishes a set time after it starts.
class LoadingScreenDelayer : public InitialisationObject {
public:
    static void Describe(engine::Type<LoadingScreenDelayer>& type);

    void startInitialising() override;

private:
    engine::Routine Wait();

    float _waitingTime = 1;  // real seconds
};

/// Finishes a set time after the loading-to-game screen was shown.
class LoadingToGameDelayer : public InitialisationObject {
public:
    static void Describe(engine::Type<LoadingToGameDelayer>& type);

    void startInitialising() override;

private:
    engine::Routine Wait();

    float _waitingTime = 1;  // real seconds
};
