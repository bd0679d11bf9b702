/*
 * Finds the icon in the content and hands it to SDL; when there is no file or it can't be read,
 * that is only logged.
 */
#include "host/desktop/app/WindowIcon.h"

#include <SDL_image.h>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/GlWindow.h"

namespace host {

void setWindowIcon(engine::GlWindow& window) {
    const std::string path = engine::FileUtils::shared().fullPathForFilename("images/app/icon.png");
    SDL_Surface* icon = path.empty() ? nullptr : IMG_Load(path.c_str());
    if (!icon) return engine::logInfo("the window has no icon: {}", IMG_GetError());
    SDL_SetWindowIcon(window.handle(), icon);
    // SDL keeps its own copy of the picture.
    SDL_FreeSurface(icon);
}

}  // namespace host
