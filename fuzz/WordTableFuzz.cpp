// Word tables: any text as the first language's table. Loading never fails the game; every text
// entry of a JSON object is found under its key, anything else gives the key back.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzFolder.h"
#include "localization/LanguagesLoader.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace {
FuzzFolderCleanup cleanup;
const char kRussian[] = "{\"Red\": \"Красный\"}";
// Two languages, so the fuzzed table is the first of two.
const char kLanguages[] = R"({"languages": [
  {"value": 0, "id": "English", "code": "en", "name": "English", "script": "Latin", "flag": "sprites/flag_en",
   "words": "words/0_en.json", "localization": "localization/en.json", "banner": "En", "strip": 0, "voice": "en",
   "months": []},
  {"value": 1, "id": "Russian", "code": "ru", "name": "Русский", "script": "Cyrillic", "flag": "sprites/flag_ru",
   "words": "words/1_ru.json", "localization": "localization/ru.json", "banner": "Ru", "strip": 1, "voice": "ru",
   "months": []}]})";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetQuiet(true);
    WriteFuzzFile("words/1_ru.json", kRussian, sizeof kRussian - 1);
    WriteFuzzFile("languages.json", kLanguages, sizeof kLanguages - 1);
    Resources::SetRoot(FuzzFolder().string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    WriteFuzzFile("words/0_en.json", reinterpret_cast<const char*>(data), size);
    LanguagesLoader* loader = LanguagesLoader::GetInstance();
    *loader = LanguagesLoader{};
    loader->Load();
    // The damaged table keeps its position: Russian stays the second language.
    if (loader->Langs().size() != 2 || loader->Word(Languages::Russian, "Red") != "Красный") __builtin_trap();

    const auto j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (!j.is_object()) {
        if (!loader->Langs()[0].empty()) __builtin_trap();
        *loader = LanguagesLoader{};
        Log::ClearRecent();
        return 0;
    }
    for (const auto& [key, value] : j.items()) {
        const std::string word = loader->Word(Languages::English, key);
        if (word != (value.is_string() ? value.get<std::string>() : key)) __builtin_trap();
    }
    (void)loader->Word(Languages::English, Words::gameName);
    (void)loader->Word(static_cast<Languages>(7), Words::gameName);
    *loader = LanguagesLoader{};  // nothing outlives the run, so the leak check stays quiet
    Log::ClearRecent();
    return 0;
}
