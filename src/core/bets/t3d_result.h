#pragma once
// T3DResult: the bet set, an ordered list of codes with a sort direction,
// mirrored in the working file "~CurTZ.3d". Its extra codes (the
// absolute-keep codes) are merged back by MergeExtra.

#include <filesystem>
#include <string>
#include <vector>

#include "base/status.h"
#include "core/bets/code_conversions.h"
#include "core/bets/working_files.h"

namespace cf::bets {

class T3DResult {
public:
    explicit T3DResult(WorkingFiles files) : files_(std::move(files)) {}

    const WorkingFiles& files() const { return files_; }
    const CodeList& codes() const { return codes_; }
    const CodeList& extra() const { return extra_; }
    void setCodes(CodeList codes) { codes_ = std::move(codes); }
    void clear() { codes_.clear(); }
    int size() const { return static_cast<int>(codes_.size()); }
    bool empty() const { return codes_.empty(); }

    // Deletes the first occurrence of each listed code; the number deleted.
    int RemoveCodes(const CodeList& list);
    // Keeps the first occurrence of each code and rewrites "~CurTZ.3d".
    base::Status RemoveDuplicates();

    // Clears the extra codes and reads them from `file`; false when missing.
    bool LoadExtra(const std::filesystem::path& file);
    // Appends the extra codes not yet present, then sorts ascending.
    void MergeExtra();

    // Replaces the codes by the file's lines; false (codes unchanged) when
    // the file is missing.
    bool Load(const std::filesystem::path& file);
    base::Status Save(const std::filesystem::path& file, const std::vector<std::string>& trailer) const;
    base::Status SaveTagged(const std::filesystem::path& file) const;
    base::Status SavePlain(const std::filesystem::path& file) const;
    // Writes the set to "~CurTZ.3d".
    base::Status SaveCurrent() const { return SavePlain(files_.current); }

    bool ascending() const { return ascending_; }
    void SetAscending() { ascending_ = true; }
    void SetDescending() { ascending_ = false; }
    void Sort() { sortCodes(codes_, ascending_); }

    void ToGroup3Box() { codes_ = toGroup3Box(codes_, ascending_); }
    void ToGroup6Box() { codes_ = toGroup6Box(codes_, ascending_); }
    void Group3ToStraight() { codes_ = group3ToStraight(codes_, ascending_); }
    void Group6ToStraight() { codes_ = group6ToStraight(codes_, ascending_); }

    // The list rows: "N=" and the three digits separated by blanks.
    static CodeList NumberedDisplay(const CodeList& lines);

private:
    WorkingFiles files_;
    CodeList codes_;
    CodeList extra_;
    bool ascending_ = true;
};

}  // namespace cf::bets
