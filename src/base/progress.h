#pragma once
// The shared progress window of long operations ("进度条"): a text, a bar
// with a maximum, and a cancel button that sets a flag the loop polls.

#include <string_view>

namespace cf::base {

class Progress {
public:
    virtual ~Progress() = default;

    virtual void setMaximum(int maximum) = 0;
    virtual void setText(std::string_view text) = 0;
    // Position 0 shows the window and clears the cancel flag.
    virtual void setPosition(int position) = 0;
    virtual bool cancelled() const = 0;
    // Lets pending user-interface events run (the cancel button among them).
    virtual void pump() = 0;
    virtual void hide() = 0;
};

// For work nobody watches: never cancelled.
class NoProgress : public Progress {
public:
    void setMaximum(int) override {}
    void setText(std::string_view) override {}
    void setPosition(int) override {}
    bool cancelled() const override { return false; }
    void pump() override {}
    void hide() override {}
};

}  // namespace cf::base
