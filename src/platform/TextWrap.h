#pragma once
// Line-breaking rules of the text renderer that do not depend on a font: used by SdlRenderer's
// word wrap, tested on their own.
#include <functional>
#include <string>
#include <vector>

// A paragraph that ends in a lone short word or letter ("у.", "a", "5.") looks broken off:
// when `lines[first..]` (one wrapped paragraph) would end so, the word before it goes down to
// keep it company, as long as the new last line still `fits`.
void AvoidLoneShortLastWord(std::vector<std::string>& lines, size_t first,
                            const std::function<bool(const std::string&)>& fits);
