#include "platform/TextWrap.h"

namespace {
// Letters, not bytes: UTF-8 continuation bytes do not count.
size_t Letters(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
constexpr size_t kShortWord = 3;  // "у.", "I", "5." and the like, with their punctuation
}  // namespace

void AvoidLoneShortLastWord(std::vector<std::string>& lines, size_t first,
                            const std::function<bool(const std::string&)>& fits) {
    if (lines.size() < first + 2) return;
    std::string& last = lines.back();
    std::string& before = lines[lines.size() - 2];
    if (last.find(' ') != std::string::npos || Letters(last) > kShortWord || last.empty()) return;
    const size_t cut = before.rfind(' ');
    if (cut == std::string::npos) return;  // the line above would be left empty
    std::string moved = before.substr(cut + 1) + ' ' + last;
    if (!fits(moved)) return;
    before.erase(cut);
    last = std::move(moved);
}
