#pragma once

#include <memory>
#include <set>

#include "engine/layout/LayoutScopes.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TimelinePlayer.h"

namespace engine {

// Builds the nodes of a layout and binds their names. Every fault is a logged error that names the layout. A reader
// serves one read, with the files nested in it.
class LayoutReader {
public:
    using Document = std::shared_ptr<const LayoutDocument>;
    using Bindings = std::function<void(LayoutBinder&)>;

    // A node with the member or callback name that the layout gives it.
    struct Outlet {
        std::string name;
        RefPtr<Node> node;
    };

    explicit LayoutReader(const LoaderLibrary& library = LoaderLibrary::shared()) : m_library(library) {}
    virtual ~LayoutReader() = default;

    // The root, or null for a layout that is missing or damaged. The owner may be null; the parent's size is the
    // window's unless given.
    Node* readNodeGraphFromFile(const std::string& name, LayoutTarget* owner = nullptr,
                                std::optional<Size> parentSize = {});
    Node* readNodeGraphFromData(std::string_view bytes, LayoutTarget* owner = nullptr,
                                std::optional<Size> parentSize = {});

    // What a layout names that can be loaded ahead: the picture files that exist, and the value of `key` in each
    // element of `type` (such as the animations that it shows). A layout that cannot be read is logged.
    struct Named {
        std::vector<std::string> pictures, values;
    };
    Named namedIn(const std::string& name, std::string_view type = {}, std::string_view key = {});
    // The size that a layout's root declares when it is a plain node, read without building the layout; nothing for a
    // root of another type, one without both sides, or a layout that cannot be read.
    std::optional<Size> declaredSize(const std::string& name, std::optional<Size> parentSize = {});
    // Makes and lays out the TrueType labels of a layout as it would, unplaced and for the window, so that their glyphs
    // are painted ahead; a label that the game fills is laid out with the digits, which it most often shows. Each
    // layout is done once, since glyphs stay in the atlas.
    void paintTextsAhead(const std::string& name);

    // Used in place of the owner's `bind`.
    void setBindings(Bindings bindings) { m_bindings = std::move(bindings); }
    // For scripts: names that nothing binds are no errors, and gather in the two lists.
    void setScriptControlled(bool controlled) { m_scriptControlled = controlled; }
    const std::vector<Outlet>& getOwnerOutlets() const { return m_outlets; }
    const std::vector<Outlet>& getOwnerCallbacks() const { return m_callbacks; }

    // Of the outermost layout. A root whose layout has timelines also holds its player as its user object.
    TimelinePlayer* getAnimationManager() const { return m_player; }
    bool hasFailed() const { return m_failed; }

    // For loaders.
    Node* readNested(const std::string& name, Size parentSize);
    virtual std::string localize(const std::string& key) const { return key; }

protected:
    // Null when there is no such layout, or it is damaged.
    virtual Document loadDocument(const std::string& name);
    static Document decode(std::string_view bytes);

private:
    struct Source;
    struct Part;
    // What `namedIn` looks for and has found, with the layouts that it has read.
    struct Search {
        std::string_view type, key;
        Named& named;
        std::set<std::string>& read;
    };

    void addNamed(const LayoutElement& element, const LayoutDocument& document, const Search& search);

    void paintTextAhead(const LayoutElement& element, Size windowSize);
    Node* read(const std::string& name, const Document& document, LayoutTarget* owner, std::optional<Size> parentSize);
    Node* buildDocument(const std::string& name, const Document& document, Size parentSize);
    Node* build(const LayoutElement& element, Size parentSize, Source& source);
    Node* buildWidget(const LayoutElement& element, const std::string& file, Size parentSize, Source& source);
    Node* assemble(std::span<const Part> parts, const LayoutValues& values, Size parentSize);
    bool addChildren(Node* node, const Part& part, Size innerSize, std::vector<Node*>& children);
    void openScope(LayoutTarget* target, const LayoutValues& values, const Source& source);
    void closeScope(const std::string& layout);
    void bindNames(Node* node, const LayoutProperties& properties, const Source& source);
    template <class Button>
    void bindCallback(Node* node, const std::string& name, const Source& source);
    NodeLoader* loaderFor(const std::string& type);
    bool isUsable(const std::string& name, const Document& document);
    void fail(const std::string& layout, const std::string& fault);

    const LoaderLibrary& m_library;
    std::map<std::string, RefPtr<NodeLoader>> m_loaders;
    LayoutScopes m_scopes;
    Bindings m_bindings;
    std::vector<Outlet> m_outlets, m_callbacks;
    RefPtr<TimelinePlayer> m_player;
    int m_openFiles = 0;
    bool m_scriptControlled = false, m_failed = false;
};

}  // namespace engine
