/*
 * Bridges the filter operations to a plug-in's C exports: bind looks each export up by name, and
 * each operation calls the one it needs, or does nothing or passes when it is absent. Text crosses
 * the boundary in GBK: settings go in converted from UTF-8 and every string from the plug-in is
 * converted back. For the detailed check the plug-in gets a record holding the TDebugResult and
 * two callbacks that write rows and texts into it; the record's counters are copied back
 * afterwards.
 */
#include "core/filters/dll_filter.h"

#include "base/gbk.h"
#include "core/filters/settings_text.h"

namespace cf::filters {

namespace {

// A null string from the plug-in becomes an empty one.
std::string fromPlugin(const char* gbk) {
    return gbk ? base::gbkToUtf8(gbk) : std::string();
}

// Called back by the plug-in; host is the TDebugResult DebugCheck placed in the record. Rows go in
// directly, not through add, so the counters change only through the record's fields.
void addRow(CfDebugRecord* record, const char* condition, const char* value, int32_t judge) {
    auto& result = *static_cast<TDebugResult*>(record->host);
    result.Items.push_back({fromPlugin(condition), fromPlugin(value), judge});
}

// An unknown text id is ignored. A non-empty ErrRange set here makes Diagnose keep the plug-in's
// own verdict and counters.
void setText(CfDebugRecord* record, int32_t which, const char* text) {
    auto& result = *static_cast<TDebugResult*>(record->host);
    switch (which) {
        case CF_TEXT_FILTER_NAME: result.FltName = fromPlugin(text); break;
        case CF_TEXT_DEBUG: result.DebugText = fromPlugin(text); break;
        case CF_TEXT_ERR_RANGE: result.ErrRange = fromPlugin(text); break;
        default: break;
    }
}

}  // namespace

// An empty name falls back to kPluginFilterName.
TDllFilterBase::TDllFilterBase(std::string_view name, std::filesystem::path libraryFile)
    : TFilter(name.empty() ? std::string(kPluginFilterName) : std::string(name)),
      libraryFile_(std::move(libraryFile)) {}

TDllFilterBase::~TDllFilterBase() = default;

void TDllFilterBase::bind(std::unique_ptr<PluginLibrary> library) {
    library_ = std::move(library);
    // A null library returns before any lookup.
    if (!library_) return;
    execute_ = library_->entry<CfExecuteFn>("Execute");
    debug_ = library_->entry<CfDebugFn>("Debug");
    open_ = library_->entry<CfOpenFn>("Open");
    prepare_ = library_->entry<CfPrepareFn>("Prepare");
    getFilterStr_ = library_->entry<CfGetTextFn>("GetFilterStr");
    setFilterStr_ = library_->entry<CfSetFilterStrFn>("SetFilterStr");
    fltDebug_ = library_->entry<CfFltDebugFn>("FltDebug");
}

// A plug-in always sees its lines ending in CR LF, also for a text read from a file.
void TDllFilterBase::handOverSettings() const {
    // The converted buffer lives only until the call returns, so the plug-in must copy the text
    // during SetFilterStr.
    if (setFilterStr_) setFilterStr_(base::utf8ToGbk(toMemoryForm(Settings)).c_str());
}

int TDllFilterBase::CountFailures(std::string_view code) const {
    // Without Execute every code counts zero failures and passes.
    if (!execute_) return 0;
    return execute_(std::string(code).c_str());
}

void TDllFilterBase::DebugCheck(std::string_view code, bool showAll, TDebugResult& result) const {
    const std::string text(code);
    if (fltDebug_) {
        // The record starts from the result's current counters, so the plug-in can add to them
        // rather than set them.
        CfDebugRecord record{&result, addRow, setText, result.ErrCount, result.SupErrCount, result.TotalErr};
        fltDebug_(&record, text.c_str(), showAll ? 1 : 0);
        result.ErrCount = record.err_count;
        result.SupErrCount = record.sup_err_count;
        result.TotalErr = record.total_err;
    } else if (debug_) {
        // A plug-in with only Debug gives free text and leaves the counters as Diagnose cleared
        // them, so its verdict there is a pass.
        result.DebugText = fromPlugin(debug_(text.c_str(), showAll ? 1 : 0));
    }
}

// The plug-in reads no "E|" line of the host: every failure counts as one.
bool TDllFilterBase::ParseSettings(const FilterContext&) {
    handOverSettings();
    // No Prepare export counts as valid; a Prepare returning 0 makes the filter invalid.
    return prepare_ ? prepare_() != 0 : true;
}

bool TDllFilterBase::EditSettings() {
    handOverSettings();
    const bool accepted = open_ && open_(0) != 0;
    // Settings change only when the user accepted and GetFilterStr exists; otherwise the old text
    // stays.
    if (accepted && getFilterStr_) Settings = fromPlugin(getFilterStr_());
    return accepted;
}

TDllFilter::TDllFilter(std::string_view name, std::filesystem::path file, const PluginNotice& notice)
    : TDllFilterBase(name, std::move(file)) {
    // A failed load still builds the filter; the notice gets the message with the library path
    // appended.
    if (!LoadPlugin() && notice) notice(std::string(kPluginNotLoaded) + libraryFile().string());
}

bool TDllFilter::LoadPlugin() {
    bind(PluginLibrary::open(libraryFile()));
    return loaded();
}

}  // namespace cf::filters
