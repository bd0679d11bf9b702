#include "components/gui/DMenuItemImageSound.h"

#include "engine/base/Boxed.h"
#include "engine/base/EventCenter.h"
#include "utils/SoundEvents.h"

void DMenuItemImageSound::activate() {
    if (!isEnabled()) return;
    engine::RefPtr<MenuItem> held = this;
    engine::EventCenter::shared()->postNotification(kPlaySfx, engine::String::create(m_sound));
    MenuItemImage::activate();
}
