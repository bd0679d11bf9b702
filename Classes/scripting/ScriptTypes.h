#pragma once

// The script type names of what the hand-written modules bind, take and give, one line a class. The binders name
// their parameters and results by it (a class that is missing does not compile), both modules declare every name in
// it, and the layout proxy pushes an object under a name marked `byName`, once it has tested the class.
#include <tuple>
#include <type_traits>

struct lua_State;

namespace engine {
class Array;
class AtlasLabel;
class BitmapLabel;
class Control;
class ControlButton;
class Dictionary;
class HttpRequest;
class IntervalAction;
class Layer;
class LayerColor;
class LayerGradient;
class LayoutFile;
class LayoutReader;
class Menu;
class MenuItem;
class MenuItemImage;
class NineSlice;
class Node;
class Object;
class ParticleSystem;
class RenderTexture;
class RichLabel;
class ScrollView;
class ShaderProgram;
class Sprite;
class SpriteFrame;
class String;
class TableView;
class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;
class Timeline;
class TimelinePlayer;
class Touch;
class TtfLabel;
struct Color3B;
struct Point;
struct Rect;
struct Size;
}  // namespace engine
class CameraEyeAction;
class CSVDecoder;
class DButton;
class DProgressBar;
class DSprite;
class DTableView;
class LayoutProxy;
class LuaCallFuncInterval;
class LuaEventHandler;
class LuaTableView;
class UIUtil;

namespace glue {

// A type name that the host declares and no class of its has.
struct CursorTextField;

template <class T>
struct Type {
    using Class = T;
    const char* name;
    bool byName = false;
};
constexpr bool byName = true;

inline constexpr std::tuple kScriptTypes{
    // The engine's
    Type<engine::Object>{"Object"},
    Type<engine::Node>{"Node"},
    Type<engine::Layer>{"Layer", byName},
    Type<engine::LayerColor>{"LayerColor", byName},
    Type<engine::LayerGradient>{"LayerGradient", byName},
    Type<engine::Sprite>{"Sprite", byName},
    Type<engine::NineSlice>{"NineSlice", byName},
    Type<engine::TtfLabel>{"TtfLabel", byName},
    Type<engine::BitmapLabel>{"BitmapLabel", byName},
    Type<engine::AtlasLabel>{"AtlasLabel"},
    Type<engine::RichLabel>{"RichLabel", byName},
    Type<engine::Menu>{"Menu", byName},
    Type<engine::MenuItem>{"MenuItem", byName},
    Type<engine::MenuItemImage>{"MenuItemImage", byName},
    Type<engine::String>{"String", byName},
    Type<engine::ParticleSystem>{"ParticleSystem", byName},
    Type<engine::LayoutFile>{"LayoutFile", byName},
    Type<engine::LayoutReader>{"LayoutReader"},
    Type<engine::Control>{"Control"},
    Type<engine::ControlButton>{"ControlButton", byName},
    Type<engine::ScrollView>{"ScrollView", byName},
    Type<engine::TableView>{"TableView"},
    Type<engine::TableViewCell>{"TableViewCell"},
    Type<engine::TableViewDataSource>{"TableViewDataSource"},
    Type<engine::TableViewDelegate>{"TableViewDelegate"},
    Type<engine::Timeline>{"Timeline"},
    Type<engine::TimelinePlayer>{"TimelinePlayer"},
    Type<engine::IntervalAction>{"IntervalAction"},
    Type<engine::Array>{"Array"},
    Type<engine::Dictionary>{"Dictionary"},
    Type<engine::Touch>{"Touch"},
    Type<engine::SpriteFrame>{"SpriteFrame"},
    Type<engine::RenderTexture>{"RenderTexture"},
    Type<engine::ShaderProgram>{"ShaderProgram"},
    Type<engine::HttpRequest>{"HttpRequest"},
    Type<engine::Point>{"Point"},
    Type<engine::Size>{"Size"},
    Type<engine::Rect>{"Rect"},
    Type<engine::Color3B>{"Color3B"},
    // The game's
    Type<DProgressBar>{"DProgressBar", byName},
    Type<DSprite>{"DSprite", byName},
    Type<DButton>{"DButton", byName},
    Type<DTableView>{"DTableView"},
    Type<CSVDecoder>{"CSVDecoder"},
    // The host's
    Type<LayoutProxy>{"LayoutProxy"},
    Type<CameraEyeAction>{"CameraEyeAction"},
    Type<CursorTextField>{"CursorTextField"},
    Type<LuaCallFuncInterval>{"LuaCallFuncInterval"},
    Type<LuaEventHandler>{"LuaEventHandler"},
    Type<LuaTableView>{"LuaTableView"},
    Type<UIUtil>{"UIUtil"},
};

template <class T>
constexpr const char* nameOf() {
    return std::get<Type<std::remove_cv_t<T>>>(kScriptTypes).name;
}

// Declares every name of the list, so that tests and pushes work whatever is registered later.
void declareTypes(lua_State* state);
// Pushes the object under the type named, when that name is marked `byName` and the object is of its class (nil when
// it is not); under any other name, as a plain node, or nil when it is none.
void pushByName(lua_State* state, engine::Object* object, const char* type);

}  // namespace glue
