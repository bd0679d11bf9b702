#pragma once

// Everything that takes touches straight from the engine; lower numbers are asked first. All the rest gets them through
// DTouchDelegate.
enum TouchPriority {
    kTouchPriorityTips = -1000,  // hears every touch and claims none
    kTouchPriorityBusy = -999,   // and the loading screen
    kTouchPriorityMessageBox = -900,
    kTouchPriorityTutorial = -150,
    kTouchPriorityEffect = -130,
    kTouchPriorityModal = -128,
    kTouchPriorityBlocker = -120,
    kTouchPriorityHomeMenu = -1,
    kTouchPriorityRoot = 0,
};
