/*
 * Builds trees of nodes from compiled layouts. A read opens a scope for the owner's names, then
 * builds the elements depth first: a loader makes the node and sets its properties, and children,
 * placement, tracks and names follow. An element that names a file, or whose type has a layout, is
 * assembled from two parts, the root of that file and the element itself. Faults are logged and
 * remembered; some give up the tree, others only leave a name unbound. The same documents can also
 * be searched for the names they hold, without building nodes.
 */
#include "engine/layout/LayoutReader.h"

#include <set>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/layout/Placement.h"
#include "engine/layout/StandardLoaders.h"
#include "engine/render/BitmapFont.h"
#include "engine/scene/Director.h"
#include "engine/widget/Menu.h"
#include "engine/widget/TtfLabel.h"

namespace engine {
namespace {

// A layout nested deeper than this is taken to contain itself; without a bound such a read would
// recurse until the stack runs out.
constexpr int kMostOpenFiles = 16;
constexpr std::string_view kCustomPrefix = "custom.";

// Where a widget's layout puts its root says nothing about where another layout wants the widget.
constexpr std::array kPlacement{"x", "y", "left", "right", "top", "bottom", "anchor", "member"};

// Depth first and the node itself before its children, so a callback given to a container goes to
// the first button inside it.
template <class T>
T* firstWithin(Node* node) {
    if (auto* match = dynamic_cast<T*>(node)) return match;
    for (Node* child : node->getChildren()) {
        if (T* match = firstWithin<T>(child)) return match;
    }
    return nullptr;
}

// The pictures and the values that one element names, without its children.
void addNamedValues(const LayoutElement& element, std::string_view type, std::string_view key,
                    LayoutReader::Named& named) {
    for (const auto& [name, value] : element.values) {
        const std::string& file = value.text;
        // Nothing marks a value as a file name, so its ending and the file's existence decide.
        if ((file.ends_with(".png") || file.ends_with(".jpg")) && FileUtils::shared().isFileExist(file)) {
            named.pictures.push_back(file);
        } else if (file.ends_with(".fnt") && FileUtils::shared().isFileExist(file)) {
            if (const BitmapFont* font = BitmapFont::load(file)) named.pictures.push_back(font->getPictureFile());
        }
    }
    // With an empty type only pictures are collected.
    if (!type.empty() && element.type == type) {
        if (auto value = element.values.find(key); value != element.values.end() && !value->second.text.empty())
            named.values.push_back(value->second.text);
    }
}

// A node can collect several names, parted by spaces: a member "a" with the callback "b" ends up
// as "a b".
void addName(Node* node, const std::string& name) {
    node->setName(node->getName().empty() ? name : node->getName() + " " + name);
}

// An item outside a menu gets one of its own, without size and at the origin.
Node* withMenu(Node* child, Node* parent) {
    auto* item = dynamic_cast<MenuItem*>(child);
    if (!item || dynamic_cast<Menu*>(parent)) return child;
    Menu* menu = Menu::createWithItem(item);
    menu->setContentSize({});
    menu->setPosition({});
    // The menu stands among the siblings in the item's stead, so it takes over the item's order,
    // and it passes colour and opacity on to the item.
    menu->setZOrder(item->getZOrder());
    menu->setCascadeColorEnabled(true);
    menu->setCascadeOpacityEnabled(true);
    return menu;
}

}  // namespace

// One file that is being read.
struct LayoutReader::Source {
    Source(LayoutReader& reader, const std::string& name, const LayoutDocument& document, Size parentSize)
        : reader(reader), name(name), document(document), player(TimelinePlayer::create(document)) {
        ++reader.m_openFiles;
        player->setRootContainerSize(parentSize);
    }
    // Lowering the count here covers the ways out on which a build fails, too.
    ~Source() { --reader.m_openFiles; }

    // Called when the tree is complete, so that a timeline that plays at once has its nodes and
    // tracks. A failed build passes its null through.
    Node* start(Node* root) const {
        if (!root) return nullptr;
        player->setRootNode(root);
        if (!document.timelines.empty()) root->setUserObject(player);
        player->runAnimationsForSequenceId(player->getAutoPlaySequenceId());
        return root;
    }

    LayoutReader& reader;
    // The name and the document belong to the caller and must outlive this.
    const std::string& name;
    const LayoutDocument& document;
    TimelinePlayer* player;
};

// An element that contributes to a node. A widget has two: the root of its own layout, then the element that uses it.
struct LayoutReader::Part {
    const LayoutElement& element;
    Source& source;
};

Node* LayoutReader::readNodeGraphFromFile(const std::string& name, LayoutTarget* owner,
                                          std::optional<Size> parentSize) {
    // An empty name means that there is no layout, which is no fault and is not logged.
    return name.empty() ? nullptr : read(name, loadDocument(name), owner, parentSize);
}

Node* LayoutReader::readNodeGraphFromData(std::string_view bytes, LayoutTarget* owner, std::optional<Size> parentSize) {
    return read("in memory", decode(bytes), owner, parentSize);
}

LayoutReader::Named LayoutReader::namedIn(const std::string& name, std::string_view type, std::string_view key) {
    Named named;
    // Holds the names already followed, this one included, so that files that name each other in a
    // circle do not keep the search going.
    std::set<std::string> read{name};
    if (Document document = loadDocument(name); isUsable(name, document))
        addNamed(document->root, *document, {type, key, named, read});
    return named;
}

std::optional<Size> LayoutReader::declaredSize(const std::string& name, std::optional<Size> parentSize) {
    Document document = loadDocument(name);
    // The answer comes from the values alone, without making a node, so it is given only for a
    // plain Node with both sides known.
    if (!document || document->root.type != "Node") return std::nullopt;
    LayoutProperties properties(document->root.values, parentSize.value_or(Director::shared()->getWinSize()), *this);
    auto width = properties.extent(Axis::kHorizontal), height = properties.extent(Axis::kVertical);
    if (!width || !height) return std::nullopt;
    return Size(*width, *height);
}

// The widgets' own layouts are read too, each once, as they are when the layout is built.
void LayoutReader::addNamed(const LayoutElement& element, const LayoutDocument& document, const Search& search) {
    addNamedValues(element, search.type, search.key, search.named);
    std::vector<std::string> nested;
    if (const LoaderLibrary::Entry* entry = m_library.find(element.type)) {
        nested = loaderFor(element.type)->nestedLayouts({element.values, {}, *this});
        // The same choice as in build(), which this must match to list what a build would read: a
        // file on the element goes before its type's layout.
        if (auto file = element.values.find("file"); file != element.values.end()) {
            nested.push_back(file->second.text);
        } else if (!entry->layout.empty() && &element != &document.root) {
            nested.push_back(entry->layout);
        }
    }
    for (const std::string& name : nested) {
        if (!search.read.insert(name).second) continue;
        if (Document read = loadDocument(name); isUsable(name, read)) addNamed(read->root, *read, search);
    }
    for (const LayoutElement& child : element.children) addNamed(child, document, search);
}

void LayoutReader::paintTextsAhead(const std::string& name) {
    // Shared by all readers and kept for the whole run. A name is entered before its layout is
    // loaded, so one that could not be read is not tried again.
    static auto& done = *new std::set<std::string>;
    if (!done.insert(name).second) return;
    if (Document document = loadDocument(name); isUsable(name, document)) {
        paintTextAhead(document->root, Director::shared()->getWinSize());
    }
}

void LayoutReader::paintTextAhead(const LayoutElement& element, Size windowSize) {
    auto font = element.values.find("fontName");
    bool bitmap = font != element.values.end() && font->second.text.ends_with(".fnt");
    // The look-up comes first because loaderFor() needs a type that the library knows.
    if (m_library.find(element.type) && !bitmap && dynamic_cast<LabelLoader*>(loaderFor(element.type))) {
        // Shares are taken of the window at every depth, since the true parents are not built
        // here.
        LayoutProperties properties(element.values, windowSize, *this);
        NodeLoader* loader = loaderFor(element.type);
        if (auto* label = dynamic_cast<TtfLabel*>(loader->createNode(properties))) {
            loader->parseProperties(label, properties);
            // Without a text of its own the label gets the ten digits, so that there is something
            // to paint.
            if (label->getString().empty()) label->setString("0123456789");
            label->getContentSize();
        }
    }
    for (const LayoutElement& child : element.children) paintTextAhead(child, windowSize);
}

// Opens no scope for an owner, unlike read(), so the nested layout's names are offered to the
// scopes that are open already.
Node* LayoutReader::readNested(const std::string& name, Size parentSize) {
    return buildDocument(name, loadDocument(name), parentSize);
}

LayoutReader::Document LayoutReader::loadDocument(const std::string& name) {
    return decode(FileUtils::shared().getFileData(name).value_or(""));
}

LayoutReader::Document LayoutReader::decode(std::string_view bytes) {
    auto document = LayoutDocument::decode(bytes);
    return document ? std::make_shared<const LayoutDocument>(std::move(*document)) : nullptr;
}

Node* LayoutReader::read(const std::string& name, const Document& document, LayoutTarget* owner,
                         std::optional<Size> parentSize) {
    // Opened before anything is built, since elements look up their names while they are made.
    // Both ways out below close it again.
    LayoutBinder& binder = m_scopes.open(owner);
    if (m_bindings) {
        // Bindings given to the reader take the place of the owner's own bind().
        m_bindings(binder);
    } else if (owner) {
        owner->bind(binder);
    }
    Node* root = buildDocument(name, document, parentSize.value_or(Director::shared()->getWinSize()));
    if (root) {
        closeScope(name);
    } else {
        // Closed without reporting the members that are lacking: the fault that stopped the build
        // is logged already, and they would only follow from it.
        m_scopes.close();
    }
    return root;
}

// Logs the reason when a document cannot be entered. The count is of files open at this moment, so
// a widget used many times side by side does not add up.
bool LayoutReader::isUsable(const std::string& name, const Document& document) {
    if (!document) fail(name, "it is missing or damaged");
    if (m_openFiles >= kMostOpenFiles) fail(name, "it contains itself");
    return document && m_openFiles < kMostOpenFiles;
}

Node* LayoutReader::buildDocument(const std::string& name, const Document& document, Size parentSize) {
    if (!isUsable(name, document)) return nullptr;
    Source source(*this, name, *document, parentSize);
    // The source has counted itself by now, so 1 means the outermost file. Players of nested files
    // are not remembered here.
    if (m_openFiles == 1) m_player = source.player;
    return source.start(build(document->root, parentSize, source));
}

Node* LayoutReader::build(const LayoutElement& element, Size parentSize, Source& source) {
    const LoaderLibrary::Entry* entry = m_library.find(element.type);
    if (!entry) {
        fail(source.name, "it holds an element of no known type");
        return nullptr;
    }
    if (auto file = element.values.find("file"); file != element.values.end()) {
        return buildWidget(element, file->second.text, parentSize, source);
    }
    // A document's root is built from its own element even when its type has a layout. The
    // document may be that very layout, and going to it again would not end.
    if (!entry->layout.empty() && &element != &source.document.root) {
        return buildWidget(element, entry->layout, parentSize, source);
    }
    return assemble(std::array{Part{element, source}}, element.values, parentSize);
}

Node* LayoutReader::buildWidget(const LayoutElement& element, const std::string& file, Size parentSize,
                                Source& source) {
    Document document = loadDocument(file);
    if (!isUsable(file, document)) return nullptr;
    // Both parts share one node, made by one loader, so their types must agree.
    if (document->root.type != element.type) {
        fail(file, fmt::format("its root is no <{}>", element.type));
        return nullptr;
    }
    // The element's values go on top of the root's. A root with x 5 and width 100, used with x 20,
    // gives x 20 and width 100; used without an x it does not pass on its 5.
    LayoutValues values = document->root.values;
    for (const char* name : kPlacement) values.erase(name);
    for (const auto& [name, value] : element.values) values[name] = value;
    // The widget's file has a source and a player of its own, apart from those of the file that
    // uses it.
    Source own(*this, file, *document, parentSize);
    return own.start(assemble(std::array{Part{document->root, own}, Part{element, source}}, values, parentSize));
}

// Makes one node from one or two parts. The properties must be set before the children are built,
// because innerSize() gives the size that the children's shares are taken of.
Node* LayoutReader::assemble(std::span<const Part> parts, const LayoutValues& values, Size parentSize) {
    const Part &first = parts.front(), &last = parts.back();
    LayoutProperties properties(values, parentSize, *this);
    NodeLoader* loader = loaderFor(first.element.type);
    Node* node = loader->createNode(properties);
    if (!node) {
        fail(first.source.name, fmt::format("a <{}> cannot be made", first.element.type));
        return nullptr;
    }
    loader->parseProperties(node, properties);

    auto* target = dynamic_cast<LayoutTarget*>(node);
    Size innerSize = loader->innerSize(node, properties);
    std::vector<Node*> children;
    openScope(target, values, last.source);
    // Marks the inside of a widget that binds its own names: bindNames() does not pass on a name
    // unknown in there as an outlet.
    m_scopes.seal(target && parts.size() > 1);
    if (!addChildren(node, first, innerSize, children)) {
        m_scopes.close();
        return nullptr;
    }
    closeScope(first.source.name);
    // Children that the using file puts into the widget are read after the widget's scope has
    // closed, so their names go to the scopes around it.
    if (parts.size() > 1 && !addChildren(node, last, innerSize, children)) return nullptr;
    loader->childrenLoaded(node, children);

    // True for the root of the outer file alone. For a widget the element that uses it decides,
    // not the root of the widget's own layout.
    placeNode(node, properties, &last.element == &last.source.document.root);
    // A track names its timeline by an index into its own file, so each part's tracks go to that
    // file's player. Two players may thus move the same node.
    for (const Part& part : parts) part.source.player->addTracks(node, part.element.tracks);
    // The node's own scope is closed by now, so its names are looked up in the scope where the
    // element stands.
    bindNames(node, properties, last.source);
    if (target) target->onNodeLoaded();
    return node;
}

bool LayoutReader::addChildren(Node* node, const Part& part, Size innerSize, std::vector<Node*>& children) {
    for (const LayoutElement& element : part.element.children) {
        Node* child = build(element, innerSize, part.source);
        if (!child) return false;
        node->addChild(withMenu(child, node));
        // The loader gets the element's own node, not the menu that may have been put around it.
        children.push_back(child);
    }
    return true;
}

void LayoutReader::openScope(LayoutTarget* target, const LayoutValues& values, const Source& source) {
    LayoutBinder& binder = m_scopes.open(target);
    // Comes before the values below, which need the slots that this registers.
    if (target) target->bind(binder);
    for (const auto& [name, value] : values) {
        if (!name.starts_with(kCustomPrefix)) continue;
        // "custom.speed" is offered as "speed". A value that nobody takes is logged, but the build
        // goes on.
        if (!m_scopes.setProperty(name.substr(kCustomPrefix.size()), value.text))
            fail(source.name, "nothing takes one of its custom values");
    }
}

void LayoutReader::closeScope(const std::string& layout) {
    // A member that is lacking counts as a fault, yet the finished node is kept.
    for (const std::string& member : m_scopes.close()) fail(layout, fmt::format("it lacks the member \"{}\"", member));
}

void LayoutReader::bindNames(Node* node, const LayoutProperties& properties, const Source& source) {
    if (auto member = properties.find<std::string>("member")) {
        addName(node, *member);
        auto outcome = m_scopes.assignMember(*member, node);
        // A wrong type is a fault, while an unknown member is passed over, or kept as an outlet
        // when the read is script-controlled.
        if (outcome == LayoutScopes::Outcome::kWrongType) {
            fail(source.name, fmt::format("the member \"{}\" has the wrong type", *member));
        } else if (outcome == LayoutScopes::Outcome::kUnknown && m_scriptControlled && !m_scopes.isSealed()) {
            m_outlets.push_back({*member, node});
        }
    }
    if (auto name = properties.find<std::string>("menu")) bindCallback<MenuItem>(node, *name, source);
    if (auto name = properties.find<std::string>("control")) bindCallback<Control>(node, *name, source);
}

template <class Button>
void LayoutReader::bindCallback(Node* node, const std::string& name, const Source& source) {
    Button* button = firstWithin<Button>(node);
    if (!button) return fail(source.name, "it gives a callback to no button");
    addName(button, name);
    if (m_scopes.connect(name, button)) return;
    // Unlike an unknown member, a callback that leads nowhere is a fault, unless a script can take
    // it from the list below.
    if (!m_scriptControlled) return fail(source.name, "nothing has a callback that it names");
    m_callbacks.push_back({name, button});
}

NodeLoader* LayoutReader::loaderFor(const std::string& type) {
    // Made at the first use of a type, which must be in the library, and then kept. Nested
    // elements of one type share the loader between its calls for the outer one, so what it
    // remembers from createNode() may be another node's by childrenLoaded().
    RefPtr<NodeLoader>& loader = m_loaders[type];
    if (!loader) loader = m_library.find(type)->makeLoader();
    return loader;
}

// What the file itself holds stays out of the log; a fault names only the layout and what the code knows.
void LayoutReader::fail(const std::string& layout, const std::string& fault) {
    m_failed = true;
    logError("layout {}: {}", layout, fault);
}

}  // namespace engine
