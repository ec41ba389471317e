#pragma once
// Names of the localization service's string tables that screens look texts up in.
struct LocalizationTablesName {
    static constexpr const char* ON_BOARDING = "On boarding";
    static constexpr const char* MENU_SETTINGS = "Menu settings";
    static constexpr const char* APP_INFORMATION = "App information";
    static constexpr const char* FIELD_SCENE = "Field scene";
    static constexpr const char* LEVELS = "Levels";
    static constexpr const char* MAIN_MENU = "Main menu";
};
