#pragma once

#include "components/DRoot.h"

// The root layer of the splash, login and game scenes. The back key quits.
class BaseScenes : public DRoot {
public:
    bool init();
    void keyBackClicked() override;
};
