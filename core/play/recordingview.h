#pragma once

#include "recordinghost.h"
#include "windowlessview.h"

// The screen of a run without a window: what the mid-end shows is kept in a
// RecordingHost (the tile on every cell, the first message, the timer, the
// field's place), which the state dump prints. Screens and the program's end
// mean nothing here.
class RecordingView : public WindowlessView {
public:
    explicit RecordingView(RecordingHost& host) : host_(host) {}

    void drawCell(int col, int row, int x, int y) override { host_.drawitem(col, row, x, y); }
    void placeField(int left, int top) override { host_.placeField(left, top); }
    void showStatus(const StatusValues&) override { host_.countersChanged(); }
    void showLevelCaption(const std::string& text) override { host_.setLevelCaption(text, text); }
    void showMessagePanel(const std::string& text) override { host_.showmessageimage(text, text); }
    void hideMessagePanel() override { host_.hideMessage(); }
    void runTimer(bool running) override { host_.setSimulationTimer(running); }
    void setTimerPeriod(int) override {}
    void showPlayback(int) override {}
    void exitProgram() override {}

private:
    RecordingHost& host_;
};
