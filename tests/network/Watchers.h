/*
 * Gathers what happens during a test as plain texts, so that a whole sequence can be compared in
 * one check. Diary puts events and replies into one list in the order they come, and ShownTips
 * reads the labels out of the tips' node tree. Taking the texts also clears them, so a check sees
 * what is new since the last one.
 */
#pragma once

#include <string>
#include <vector>

#include "components/BaseTips.h"
#include "engine/widget/Label.h"
#include "network/HttpClient.h"
#include "tests/support/Network.h"
#include "utils/Notification.h"

using Texts = std::vector<std::string>;

// Writes down events and replies as they come.
class Diary : public engine::Object {
public:
    static RefPtr<Diary> create() { return engine::construct<Diary>(); }

    // An entry is the event's name, then the text or number that it carried.
    void watch(Notification* source, const Texts& events) {
        for (const std::string& event : events) {
            // The name is captured by value, since the loop's reference is gone by the time an
            // event arrives.
            auto note = [this, event](engine::Object*, engine::Object* object) {
                entries.push_back(event);
                // A cast of null gives null, so an event that carries nothing is noted by its name
                // alone.
                if (auto* text = dynamic_cast<engine::String*>(object)) entries.back() += ": " + text->getValue();
                if (auto* number = dynamic_cast<engine::Integer*>(object)) {
                    entries.back() += fmt::format(": {}", number->getValue());
                }
            };
            source->addObserver(this, note, event);
        }
    }

    ReplyCallback callback() {
        return {this, [this](JsonView sentArgs, JsonView answer) {
                    entries.push_back("reply " + answer["code"].asString());
                    // Both hold the latest answer only; the list above keeps the codes of the
                    // earlier ones.
                    args = JsonDocument(sentArgs);
                    reply = JsonDocument(answer);
                }};
    }

    Texts take() { return std::exchange(entries, {}); }

    Texts entries;
    JsonDocument args, reply;
};

class ShownTips {
public:
    ShownTips() { tips()->setParent(m_root); }

    // Those that appeared since the last call.
    Texts take() {
        Texts texts;
        collect(m_root, texts);
        m_root->cleanup();
        return texts;
    }

private:
    // Goes depth first, a node before its children, and descends through nodes that are no labels.
    static void collect(engine::Node* node, Texts& texts) {
        if (auto* label = dynamic_cast<engine::Label*>(node)) texts.push_back(label->getPlainText());
        for (engine::Node* child : node->getChildren()) collect(child, texts);
    }

    RefPtr<engine::Node> m_root = engine::Node::create();
};
