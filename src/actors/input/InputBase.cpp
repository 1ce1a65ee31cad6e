/*
 * Hands out the pending action and leaves NONE in its place.
 */
#include "actors/input/InputBase.h"

#include <utility>

InputBase::EAction InputBase::ExtractCurrentAction() { return std::exchange(_currentAction, EAction::NONE); }
