#pragma once
// The rotation of the advertisement picture: the widget's one-second timer
// calls tick() and shows what it returns. Each advertisement stays for its
// stay time + 1 ticks; the index starts at the first, so with two or more the
// second one comes first. An advertisement whose picture file is missing
// ends its tick and the next tick tries the one after it.

#include <filesystem>
#include <functional>
#include <optional>

#include "online/ad_list.h"

namespace cf::app {

class AdRotation {
public:
    using FileExists = std::function<bool(const std::filesystem::path& file)>;

    explicit AdRotation(FileExists exists = [](const std::filesystem::path& file) {
        std::error_code ignored;
        return std::filesystem::exists(file, ignored);
    })
        : exists_(std::move(exists)) {}

    // The list the advertisement service handed over; the rotation goes on
    // from where it is.
    void setAds(online::AdList ads);
    const online::AdList& ads() const { return ads_; }

    // The advertisement to show from now on, or nothing when the shown one
    // stays (or the list is empty, or the picture is missing).
    std::optional<online::AdRecord> tick();

private:
    FileExists exists_;
    online::AdList ads_;
    size_t index_ = 0;
    int countdown_ = 0;
};

}  // namespace cf::app
