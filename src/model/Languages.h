#pragma once
// The interface language. Its value is the position of the language's row in the language
// table (model/LanguageTable.h), which holds everything else about it.
#include <cstdint>
#include <string>

enum class Languages : std::int32_t { English = 0, Russian = 1, Ukrainian = 2 };

// The number of rows in the language table.
int LanguageCount();

// The row's locale code; the fallback language's for a value the table lacks (a stored number
// we do not know).
std::string LocaleCode(Languages language);

bool IsKnownLanguage(Languages language);
