#pragma once

#include <optional>

#include "worldhost.h"

// A host that draws and shows nothing: it only keeps the simulation timer's
// state and hands out one external level picture for every level number.
class NullHost : public WorldHost {
public:
    explicit NullHost(std::optional<Bitmap> level = std::nullopt) : level_(std::move(level)) {}

    void drawitem(int, int, int, int) override {}
    void showmessageimage(const std::string&, const std::string&) override {}
    void setSimulationTimer(bool enabled) override { timerOn = enabled; }
    void placeField(int, int) override {}
    void setLevelCaption(const std::string&, const std::string&) override {}
    void countersChanged() override {}
    bool levelFileExists(std::uint32_t) override { return level_.has_value(); }
    const Bitmap* builtinLevel(std::uint32_t) override { return nullptr; }
    std::optional<Bitmap> loadLevelFile(std::uint32_t) override { return level_; }

    bool timerOn = false;

private:
    std::optional<Bitmap> level_;
};
