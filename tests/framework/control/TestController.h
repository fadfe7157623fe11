#pragma once

#include "framework/control/controller/AbstractController.h"
#include "framework/control/controller/ControllerFeature.h"

/// A controller with two buttons and one axis, as a game would declare one.
class TestController : public framework::AbstractController {
public:
    framework::ControllerFeature jump;
    framework::ControllerFeature fire;
    framework::ControllerFeature stickX{false};

    TestController() { setFeatures({{"jump", &jump}, {"fire", &fire}, {"stickX", &stickX}}); }
};
