#pragma once
// Small levels for play-field tests: a plain picture of a chosen size and rectangular item shapes in a
// chosen mask order, defined as art classes in code; the font and colours of the number pops; and a
// receiver that logs the commands a level sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "../../../engine/display/DisplayTest.h"
#include "UI.h"
#include "UIColours.h"
#include "main/objects/sendreceive/Command.h"
#include "main/objects/sendreceive/OReceiver.h"
#include "rt/ArtRegistry.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Rectangle.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"

// An item shape of the fixture's mask: its instance name and its box in picture pixels.
struct FixtureShape {
    std::string name;
    rt::Rectangle box;
};

class FieldFixture : public DisplayTest {
protected:
    using Commands = std::vector<std::string>;

    FieldFixture() {
        UI::OFont = Font();
        UI::iGameColor = UIColours::Game();
        for (auto name : {Command::ChangeTime, Command::TimeEnd, Command::DecreaseTime, Command::AddScoreSound,
                          Command::RemoveObject, Command::CurrentObjectSound, Command::WrongObjectSound}) {
            receiver.AddListener(name, [this, name](std::span<const rt::Value> args) {
                log.push_back(std::string(name) + (args.empty() ? "" : " " + args[0].toString()));
            });
        }
    }
    ~FieldFixture() override {
        UI::OFont = nullptr;
        UI::iGameColor = nullptr;
    }

    // A level record over a pictureWidth x pictureHeight picture whose mask holds the shapes in the
    // order given; its item list has one row per shape, [number, name], the number read from the name
    // ("n12" is 12), in ascending order of number.
    static rt::Value Level(int pictureWidth, int pictureHeight, const std::vector<FixtureShape>& shapes) {
        static int made = 0;
        const std::string id = "FieldFixture" + std::to_string(++made);
        auto& registry = rt::ArtRegistry::instance();
        registry.define(id + "_Picture", [pictureWidth, pictureHeight] {
            return std::make_shared<rt::Bitmap>(
                std::make_shared<rt::BitmapData>(pictureWidth, pictureHeight, false, 0xFF8899AA));
        });
        registry.define(id + "_Mask", [shapes] {
            auto mask = std::make_shared<rt::Sprite>();
            for (const auto& [name, box] : shapes) {
                auto shape = std::make_shared<rt::Shape>();
                shape->setName(name);
                shape->graphics().beginFill(0x000000);
                shape->graphics().drawRect(box.x, box.y, box.width, box.height);
                shape->graphics().endFill();
                mask->addChild(shape);
            }
            return mask;
        });
        std::vector<std::pair<int, std::string>> rows;
        for (const auto& shape : shapes) rows.emplace_back(std::stoi(shape.name.substr(1)), shape.name);
        std::sort(rows.begin(), rows.end());
        rt::Value items = rt::Value::array();
        for (const auto& [number, name] : rows) items.asArray().push(rt::Value::array({number, name}));
        return rt::Value::array({rt::Value(registry.find(id + "_Mask")), rt::Value(registry.find(id + "_Picture")),
                                 items, static_cast<int>(rows.size())});
    }

    Commands take() { return std::exchange(log, {}); }

    OReceiver receiver;
    Commands log;
};
