/*
 * Implements app::Dialogs and app::Progress for tests without showing any window. Each message or
 * question call appends a Shown record with its kind and text, and the file dialogs log their
 * request. Answers come from public deques that a test fills beforehand; they are consumed front
 * first and fall back to No or cancel once empty. FakeProgress keeps the last maximum, position
 * and texts, counts pumps, and raises its cancel flag once the position reaches cancelAt.
 */
#pragma once
// Test doubles of the user-facing interfaces: they record what the workflow
// showed and answer from scripted queues.

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/dialogs.h"
#include "app/progress.h"

namespace cf::test {

class FakeDialogs : public app::Dialogs {
public:
    struct Shown {
        std::string kind;  // "information", "warning", "error", "question"
        std::string text;
        bool operator==(const Shown&) const = default;
        // Lets gtest print a Shown as "kind: text" in failure messages.
        friend void PrintTo(const Shown& s, std::ostream* os) { *os << s.kind << ": " << s.text; }
    };

    std::vector<Shown> shown;
    std::deque<bool> answers;  // question answers; No when empty
    std::deque<std::optional<app::FileDialogAnswer>> files;  // open/save answers; cancel when empty
    std::deque<app::FilesDialogAnswer> fileSets;  // openFiles answers; cancel when empty
    std::deque<std::optional<std::filesystem::path>> folders;
    std::vector<app::FileDialogRequest> fileRequests;

    void information(std::string_view t) override { shown.push_back({"information", std::string(t)}); }
    void warning(std::string_view t) override { shown.push_back({"warning", std::string(t)}); }
    void error(std::string_view t) override { shown.push_back({"error", std::string(t)}); }
    // The captions of the boxes that name their own, in order.
    std::vector<std::string> captions;
    // Captioned boxes record the caption separately and then go through the plain call, so `shown`
    // holds them in order with the uncaptioned ones.
    void captionedInformation(std::string_view t, std::string_view caption) override {
        captions.emplace_back(caption);
        information(t);
    }
    void captionedError(std::string_view t, std::string_view caption) override {
        captions.emplace_back(caption);
        error(t);
    }
    bool question(std::string_view t) override {
        shown.push_back({"question", std::string(t)});
        return pop(answers, false);
    }
    std::optional<app::FileDialogAnswer> openFile(const app::FileDialogRequest& r) override {
        fileRequests.push_back(r);
        return pop(files, std::optional<app::FileDialogAnswer>{});
    }
    // Unlike openFile and saveFile, which share `files`, openFiles reads its own queue, so a test
    // can script both kinds independently.
    std::optional<app::FilesDialogAnswer> openFiles(const app::FileDialogRequest& r) override {
        fileRequests.push_back(r);
        if (fileSets.empty()) return std::nullopt;
        app::FilesDialogAnswer answer = std::move(fileSets.front());
        fileSets.pop_front();
        return answer;
    }
    std::optional<app::FileDialogAnswer> saveFile(const app::FileDialogRequest& r) override {
        fileRequests.push_back(r);
        return pop(files, std::optional<app::FileDialogAnswer>{});
    }
    // No request is recorded for folder choices; only the queued answer matters.
    std::optional<std::filesystem::path> chooseFolder(std::string_view, const std::filesystem::path&) override {
        return pop(folders, std::optional<std::filesystem::path>{});
    }

private:
    // Takes and removes the front of a queue, or returns `fallback` and leaves the queue alone
    // when it is empty.
    template <typename T>
    static T pop(std::deque<T>& queue, T fallback) {
        if (queue.empty()) return fallback;
        T value = std::move(queue.front());
        queue.pop_front();
        return value;
    }
};

// Records positions; cancels once the position reaches `cancelAt` (never when 0).
class FakeProgress : public app::Progress {
public:
    int maximum = 0;
    int position = 0;
    int cancelAt = 0;
    int pumps = 0;
    std::vector<std::string> texts;
    bool visible = false;

    void setMaximum(int m) override { maximum = m; }
    void setText(std::string_view t) override { texts.emplace_back(t); }
    void setPosition(int p) override {
        position = p;
        // Position 0 marks a new run: the progress becomes visible and an earlier cancel is
        // cleared, so one FakeProgress can serve several runs in a row.
        if (p == 0) {
            visible = true;
            cancelFlag_ = false;
        }
        // With cancelAt 3, positions 1 and 2 leave cancelled() false and position 3 or beyond sets
        // it; it stays set until the next position 0.
        if (cancelAt > 0 && p >= cancelAt) cancelFlag_ = true;
    }
    bool cancelled() const override { return cancelFlag_; }
    void pump() override { ++pumps; }
    void hide() override { visible = false; }

private:
    bool cancelFlag_ = false;
};

}  // namespace cf::test
