#pragma once
// A plug-in's shared object, opened by path and closed with this object.

#include <filesystem>
#include <memory>
#include <string>

namespace cf::filters {

class PluginLibrary {
public:
    // Nothing when the file cannot be loaded (missing, not a shared object
    // of this machine, unresolved symbols). Only absolute paths load, so
    // the loader never searches its own folders for a bare name.
    static std::unique_ptr<PluginLibrary> open(const std::filesystem::path& file);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    // The export of that name, cast to its function type; null when missing.
    template <typename Function>
    Function entry(const char* name) const {
        return reinterpret_cast<Function>(symbol(name));
    }

private:
    explicit PluginLibrary(void* handle) : handle_(handle) {}
    void* symbol(const char* name) const;
    void* handle_;
};

}  // namespace cf::filters
