#pragma once
// Conversions between the program's UTF-8 std::string texts and Qt's.

#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

namespace cf::ui {

inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string utf8(const QString& text) {
    return text.toStdString();
}

inline QString qpath(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

}  // namespace cf::ui
