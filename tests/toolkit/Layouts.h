#pragma once

#include "components/layout/DCCBReader.h"
#include "tests/support/Packing.h"
#include "tests/toolkit/Toolkit.h"

// Packs small layouts and shows them.
struct Layouts : Toolkit {
    // As "ui/ccb/main", beside the other sources, a text "Hi" and a white picture "p.png" of 40 x 20.
    void provide(const std::string& xml, test::Sources sources = {}) {
        sources["t/ui/ccb/main.xml"] = xml;
        sources["t/data/local.tsv"] = "key\ttext\nHi\tHello";
        sources["t/p.png"] = engine::Image(40, 20, {255, 255, 255, 255}).encodePng();
        test::provideContent(sources);
    }

    engine::Node* show(const std::string& xml, test::Sources sources = {}) {
        provide(xml, std::move(sources));
        reader.setScriptControlled(true);
        return add(reader.readNodeGraphFromFile("ui/ccb/main"));
    }

    template <class T = engine::Node>
    T& member(const std::string& name) {
        for (const auto& outlet : reader.getOwnerOutlets()) {
            if (outlet.name == name) return dynamic_cast<T&>(*outlet.node);
        }
        throw std::runtime_error("no member " + name);
    }

    // Left, bottom, width and height in the world.
    std::vector<float> box(const std::string& name) {
        engine::Rect rect = member(name).worldBoundingBox();
        return {std::round(rect.minX()), std::round(rect.minY()), std::round(rect.size.width),
                std::round(rect.size.height)};
    }

    DCCBReader reader;
};
