/*
 * Reads a picture's title from its level file and uses it as the key of the localized name; an
 * empty title skips the lookup.
 */
#include "localization/PictureName.h"

#include "content/CompositionsLoader.h"
#include "localization/LocalizationManager.h"

std::string PictureName(Level level, int number) {
    CompositionsLoader loader;
    if (!loader.LoadLevelFromJSON2(level, number)) return {};
    return PictureNameOfTitle(loader.title);
}

std::string PictureNameOfTitle(const std::string& title) {
    return title.empty() ? std::string() : LocalizationManager::GetLocalizedTaskTitle(title);
}
