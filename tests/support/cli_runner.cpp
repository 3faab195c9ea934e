/*
 * Builds a shell command that runs the CLI binary at CF_CLI_PATH, with every argument
 * single-quoted. It redirects the CLI's standard input from a temporary file holding `input` and
 * its standard error to another file in the same folder, then reads standard output through popen.
 * The temporary folder lives only for the call, so the error file is read back before returning.
 */
#include "support/cli_runner.h"

#include <sys/wait.h>

#include <cstdio>

#include "support/temp_dir.h"

namespace cf::test {

namespace {

// Wraps an argument in single quotes for the shell; each embedded quote becomes '\'' (close,
// escaped quote, reopen), so it's turns into 'it'\''s'.
std::string quoted(const std::string& arg) {
    std::string text = "'";
    for (char c : arg) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

}  // namespace

CliRun runCli(const std::vector<std::string>& args, const std::string& input) {
    const TempDir dir;
    writeBytes(dir / "in", input);
    std::string command = quoted(CF_CLI_PATH);
    for (const auto& arg : args) command += " " + quoted(arg);
    command += " <" + quoted((dir / "in").string()) + " 2>" + quoted((dir / "err").string());
    CliRun result;
    FILE* pipe = popen(command.c_str(), "r");
    // When popen fails, the result keeps status -1 and empty output and error text.
    if (!pipe) return result;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
    const int status = pclose(pipe);
    // A CLI that did not exit normally, such as one killed by a signal, reports -1 rather than an
    // exit code.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = readBytes(dir / "err");
    return result;
}

// A final line end adds no empty line: "a\nb\n" gives {"a","b"}, while "a\n\nb" keeps the empty
// middle line.
std::vector<std::string> outputLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace cf::test
