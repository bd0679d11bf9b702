#pragma once

#include "engine/base/Array.h"
#include "engine/base/Boxed.h"
#include "engine/base/Callback.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

// The engine's vocabulary that game code writes without its namespace.
using engine::ArrayOf;
using engine::Callback;
using engine::DictionaryOf;
using engine::logError;
using engine::logWarning;
using engine::RefPtr;
using engine::WeakRef;
