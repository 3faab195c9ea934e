#include "app/program_start.h"

#include "app/config_keys.h"
#include "app/stat_templates.h"
#include "base/atomic_file.h"

namespace cf::app {

namespace {

base::ProgramFolder usableFolder(const std::filesystem::path& wanted) {
    try {
        base::ProgramFolder folder(wanted);
        if (!std::filesystem::is_directory(folder.root())) throw ProgramFolderError("不是文件夹");
        return folder;
    } catch (const std::exception& e) {
        throw ProgramFolderError("无法使用程序文件夹“" + wanted.string() + "”：" + e.what());
    }
}

}  // namespace

ProgramEnvironment startProgram(std::optional<std::filesystem::path> homeOption) {
    const auto sources = base::processProgramFolderSources(std::move(homeOption));
    base::ProgramFolder folder = usableFolder(base::resolveProgramFolder(sources));
    base::removeStaleTemporaries(folder.root());
    // A statistics page whose template is missing is shown empty, so a
    // folder the templates cannot be written to still starts.
    static_cast<void>(installStatTemplates(folder, sources.executableFolder / kStatTemplateSource));
    auto config = std::make_unique<base::TExtIniFile>(folder.path(kConfigFileName));
    return ProgramEnvironment{std::move(folder), std::move(config)};
}

}  // namespace cf::app
