#include "core/filters/plugin_library.h"

#include <dlfcn.h>

namespace cf::filters {

std::unique_ptr<PluginLibrary> PluginLibrary::open(const std::filesystem::path& file) {
    if (!file.is_absolute()) return nullptr;
    // Local symbols: two plug-ins exporting the same names must not see each other's.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    return std::unique_ptr<PluginLibrary>(new PluginLibrary(handle));
}

PluginLibrary::~PluginLibrary() {
    dlclose(handle_);
}

void* PluginLibrary::symbol(const char* name) const {
    return dlsym(handle_, name);
}

}  // namespace cf::filters
