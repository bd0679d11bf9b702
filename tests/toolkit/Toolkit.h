#pragma once

#include "components/DLayer.h"
#include "components/DRoot.h"
#include "engine/widget/Label.h"
#include "engine/widget/Menu.h"
#include "tests/support/Stage.h"

inline std::vector<std::string> textsIn(engine::Node* node) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) return {label->getString()};
    std::vector<std::string> texts;
    for (engine::Node* child : node->getChildren()) std::ranges::move(textsIn(child), std::back_inserter(texts));
    return texts;
}

// A stage with a scene root, which passes real touches on as it does in the game.
struct Toolkit : testing::Test {
    template <class T>
    T* add(T* node) {
        root->addChild(node);
        return node;
    }

    // A menu with a button of 100 x 100 around `centre`, which notes its name.
    engine::Menu* button(const std::string& name, engine::Point centre) {
        auto* item = engine::MenuItem::create({root, [this, name] { notes.push_back(name); }});
        item->setContentSize({100, 100});
        item->setPosition(centre);
        return engine::Menu::createWithItem(item);
    }

    // From right to left by that share of 400 points; then the pages come to rest.
    void swipe(float share) {
        stage.fling({200 + 200 * share, 100}, {200 - 200 * share, 100});
        stage.run(0.3);
    }

    test::Stage stage;
    DRoot* root = stage.add(DRoot::create());
    std::vector<std::string> notes;
};
