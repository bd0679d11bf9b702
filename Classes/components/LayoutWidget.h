#pragma once

#include "components/LayoutOwner.h"
#include "engine/layout/NodeLoader.h"

// Makes a node class an element of layouts, from one line of its source file:
//     const LayoutWidget<ItemBox> kWidget{"ItemBox", "ui/ccb/common/itemBox"};
// The element is then read from that layout, whose root is an <ItemBox>. Without a layout, its nodes come from its
// style or from its own `init`.
template <class T>
using LayoutWidget = engine::LayoutType<engine::PlainLoader<T>>;
