/// A still row that sums up how a mission went.
#pragma once

#include "progression/WidgetParts.h"

class AMission;

class MissionDebriefButtton : public engine::Component {
public:
    static void Describe(engine::Type<MissionDebriefButtton>& type);

    void Init(engine::Ref<AMission> mission);

private:
    engine::Ref<engine::Image> _completed;
    engine::Ref<engine::Image> _failed;
    engine::Ref<engine::Image> _progressLVL;
    engine::Ref<engine::Text> _name;
};
