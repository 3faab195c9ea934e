#pragma once
// Filters that live in plug-in libraries. TDllFilterBase calls the
// plug-in's exports for the filter operations; TDllFilter loads the library.
// A library that does not load, or lacks an export, leaves that entry point
// empty: the filter still exists, passes every code and counts as prepared.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/filters/filter.h"
#include "core/filters/plugin_abi.h"
#include "core/filters/plugin_library.h"

namespace cf::filters {

inline constexpr std::string_view kPluginFilterName = "过滤插件";
inline constexpr std::string_view kPluginNotLoaded = "过滤插件没有成功装入!\r\n";

// Told the message of a library that did not load.
using PluginNotice = std::function<void(const std::string& message)>;

class TDllFilterBase : public TFilter {
public:
    TDllFilterBase(std::string_view name, std::filesystem::path libraryFile);
    ~TDllFilterBase() override;

    const std::filesystem::path& libraryFile() const { return libraryFile_; }
    bool loaded() const { return library_ != nullptr; }
    bool hasExecute() const { return execute_ != nullptr; }

    int CountFailures(std::string_view code) const override;
    void DebugCheck(std::string_view code, bool showAll, TDebugResult& result) const override;
    bool ParseSettings(const FilterContext& context) override;
    // The plug-in's own settings dialog ("Open"); true when the user accepted,
    // and Settings then holds the plug-in's new text.
    bool EditSettings();

protected:
    // Loads the library and looks up its entry points; false when it did not load.
    virtual bool LoadPlugin() = 0;
    void bind(std::unique_ptr<PluginLibrary> library);

private:
    void handOverSettings() const;

    std::filesystem::path libraryFile_;
    std::unique_ptr<PluginLibrary> library_;
    CfExecuteFn execute_ = nullptr;
    CfDebugFn debug_ = nullptr;
    CfOpenFn open_ = nullptr;
    CfPrepareFn prepare_ = nullptr;
    CfGetTextFn getFilterStr_ = nullptr;
    CfSetFilterStrFn setFilterStr_ = nullptr;
    CfFltDebugFn fltDebug_ = nullptr;
};

class TDllFilter : public TDllFilterBase {
public:
    // `notice` hears of a library that does not load.
    TDllFilter(std::string_view name, std::filesystem::path libraryFile, const PluginNotice& notice = {});

protected:
    bool LoadPlugin() override;
};

}  // namespace cf::filters
