#pragma once
// Reads the statistics pages' cell looks back from their style sheet, so
// tests can check a cell's colours, height and boldness.

#include <map>
#include <string>

namespace cf::test {

// Per class, its properties: "c0" → {"background-color" → "#FFECEC", ...}.
using CellStyleSheet = std::map<std::string, std::map<std::string, std::string>>;

// The "td.<class>{...}" rules of the page's "<style>" block; a class named
// twice fails the test.
CellStyleSheet parseCellStyles(const std::string& html);

// The page without its style block, each cell's class written out as the
// attributes and tags it stands for: <td class="c0" width="20">5</td> becomes
// <td align="center" height="12" bgcolor="#FFECEC" width="20" nowrap>
// <font color="#949392"><b>5</b></font></td> (one line). A class missing
// from the sheet fails the test.
std::string inlineCellStyles(const std::string& html);

}  // namespace cf::test
