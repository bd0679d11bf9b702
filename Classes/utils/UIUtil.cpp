#include "utils/UIUtil.h"

#include "engine/render/ShaderProgram.h"

engine::ShaderProgram* UIUtil::shaderForKey(const char* key, const char* vertexSource, const char* fragmentSource) {
    if (!key || !vertexSource || !fragmentSource) return nullptr;
    return engine::ShaderCache::shared()->define(key, vertexSource, fragmentSource);
}
