/*
 * Marks a model as initialised before announcing it, so observers find it ready.
 */
#include "model/Model.h"

bool Model::init() {
    if (!Notification::init()) return false;
    m_inited = true;
    postNotification(kInitModel);
    return true;
}
