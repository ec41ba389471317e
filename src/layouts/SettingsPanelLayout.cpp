#include "layouts/SettingsPanelLayout.h"

#include <algorithm>
#include <array>

#include "layouts/MenuScreenParts.h"
#include "localization/LocalizationTablesName.h"
#include "localization/UpdateText.h"
#include "menus/MenuSettings.h"
#include "model/LanguageTable.h"

using namespace menu_parts;

namespace {

// The language rows share this band of the panel: three rows of full height fill it, more rows
// grow thinner to fit.
constexpr float kLanguageBandTop = 180;
constexpr float kLanguageBandHeight = 500;
constexpr float kLanguageRowHeight = 140;
constexpr float kLanguageRowGap = 20;
constexpr float kLanguageRowStep = 180;
// Five switches share the height three language rows take.
constexpr float kSwitchY[5] = {185, 67, -51, -169, -287};
constexpr float kSwitchSize = 104;

// One switch row: a round button with the switch's icon and the cross shown while it is off,
// and the switch's name beside it; a tap on the name flips the switch too.
Node* SwitchRow(Node* group, const std::string& name, const std::string& icon, const std::string& key, float y,
                std::function<void()> onClick) {
    Button* b = IconButton(group, name, icon, ui::kCenter, {-200, y}, onClick, kSwitchSize);
    Node* cross = ui::Sprite(b->GetNode(), "Cross", "sprites/switch_cross", {94, 94})->GetNode();
    TextLabel* label = TableText(group, name + "Label", LocalizationTablesName::MENU_SETTINGS, key, 40, {360, 110},
                                 ui::kCenter, {100, y});
    label->align = TextAlign::Left;
    Button* byName = label->GetNode()->AddComponent<Button>();
    byName->pressAnimation = false;  // the text stays still; the icon shows the switch
    byName->onClick = std::move(onClick);
    return cross;
}

// One button per row of the language table: its flag, its name in itself and the mark of the
// language in use, `height` tall (everything in it scales with the height).
void LanguageButton(MenuSettings* menu, Node* group, const LanguageRow& row, float y, float height) {
    const float k = height / kLanguageRowHeight;
    Button* b = ui::MakeButton(group, row.id + "Button", {540, height}, ui::kCenter, {0, y}, "", nullptr, "", 44, kPaleButton);
    b->GetNode()->GetComponent<Image>()->cornerRadius = 40 * k;
    ui::Sprite(b->GetNode(), "Flag", row.flag, {130 * k, 88 * k}, ui::kLeft, {30 + 65 * k, 0});
    TextLabel* caption = ui::Text(b->GetNode(), "Caption", "", 44 * std::min(1.0f, k * 1.15f), {262, 110 * k},
                                  ui::kCenter, {34, 0}, kTextColor);
    caption->bold = true;
    Node* mark = ui::Sprite(b->GetNode(), "Selected", "sprites/check", {72 * k, 72 * k}, ui::kRight, {-30 - 36 * k, 0})->GetNode();
    menu->languageButtons.push_back(b);
    menu->languageTexts.push_back(caption);
    menu->languageMarks.push_back(mark);
}

void LanguageButtons(MenuSettings* menu, Node* group) {
    const auto& rows = LanguageTable::Current().Rows();
    const float n = static_cast<float>(rows.size());
    const float height = std::min(kLanguageRowHeight, (kLanguageBandHeight - kLanguageRowGap * (n - 1)) / n);
    const float step = n > 1 ? std::min(kLanguageRowStep, (kLanguageBandHeight - height) / (n - 1)) : 0;
    const float centre = kLanguageBandTop - kLanguageBandHeight / 2;
    for (size_t i = 0; i < rows.size(); ++i)
        LanguageButton(menu, group, rows[i], centre + ((n - 1) / 2 - static_cast<float>(i)) * step, height);
}

}  // namespace

SettingsPanel BuildSettingsPanel(Node* canvas, UpdateText* screen, const SettingsPanelOptions& options) {
    SettingsPanel out;
    // The button goes on the canvas itself, so it keeps to the screen's corner on every shape,
    // and before the panel, so the dimming covers it.
    Node* menuButton = IconButton(canvas, "MenuButton", "sprites/icon_settings", options.menuButtonAnchor,
                                  options.menuButtonPos, nullptr, options.menuButtonSize)
                           ->GetNode();
    out.menuButton = menuButton;
    Node* root = ui::Rect(canvas, "SettingsPanel", kSettingsPanelSize);
    out.root = root;
    auto* menu = root->AddComponent<MenuSettings>();
    out.menu = menu;
    menu->scriptForUpdateText = screen;
    menuButton->GetComponent<Button>()->Bind(menu, &MenuSettings::MenuShow);

    // Dims and catches every touch behind the panel.
    Node* dimmed = ui::Panel(root, "Dimmed", {1000, 3000}, ToColor(kDimColor, 170))->GetNode();
    dimmed->SetBlocksPointer(true);
    out.dimmed = dimmed;
    menu->dimmed = dimmed;

    Node* panel = ui::Rect(root, "MenuPanel", kSettingsPanelSize);
    panel->SetBlocksPointer(true);
    out.menuPanel = panel;
    menu->menuPanel = panel;
    auto* frame = ui::Sprite(panel, "Frame", "sprites/popup_frame", kSettingsPanelSize);
    frame->preserveAspect = false;

    IconButton(panel, "MenuCloseButton", "sprites/icon_close", ui::kTopRight, {-70, -70}, Bound(menu, &MenuSettings::MenuHide),
               104);
    Node* back = ui::Rect(panel, "ButtonsBack", kSettingsPanelSize);
    IconButton(back, "MenuBackButton", "sprites/icon_back", ui::kTopLeft, {70, -70}, Bound(menu, &MenuSettings::GroupBack), 104);
    back->SetActive(false);
    out.buttonsBack = back;
    menu->buttonsBack = back;

    // The three entries.
    Node* entries = ui::Rect(panel, "ButtonsMenu", kSettingsPanelSize);
    out.buttonsMenu = entries;
    menu->buttonsMenu = entries;
    Button* collection = WideButton(entries, "CollectionButton", {520, 150}, ui::kCenter, {0, 170}, kAccent,
                                    "sprites/icon_collection", Bound(menu, &MenuSettings::CollectionSceneLoad), 48,
                                    Color::White(), true);
    Button* settings = WideButton(entries, "SettingsButton", {520, 150}, ui::kCenter, {0, -10}, kAccent,
                                  "sprites/icon_settings", Bound(menu, &MenuSettings::SettingsMenuShow), 48, Color::White(), true);
    Button* languages = WideButton(entries, "LanguagesButton", {520, 150}, ui::kCenter, {0, -190}, kAccent,
                                   "sprites/icon_language", Bound(menu, &MenuSettings::LanguageMenuShow), 48, Color::White(), true);
    menu->textCollection = WideCaption(collection);
    menu->textSettings = WideCaption(settings);
    menu->textLanguages = WideCaption(languages);

    // The switches.
    Node* switches = ui::Rect(panel, "ButtonsSettings", kSettingsPanelSize);
    menu->buttonsSettings = switches;
    // Between the back and close buttons: the switches need the height below.
    menu->textSettingsTitle = ui::Text(switches, "Title", "", 56, {380, 90}, ui::kTop, {0, -95}, kTextColor);
    menu->textSettingsTitle->bold = true;
    menu->crossSound = SwitchRow(switches, "SoundSwitch", "sprites/icon_sound", "sound", kSwitchY[0], Bound(menu, &MenuSettings::SwitchSound));
    menu->crossVibration = SwitchRow(switches, "VibrationSwitch", "sprites/icon_vibration", "vibration", kSwitchY[1],
                                     Bound(menu, &MenuSettings::SwitchVibration));
    menu->crossMusic = SwitchRow(switches, "MusicSwitch", "sprites/icon_music", "music", kSwitchY[2], Bound(menu, &MenuSettings::SwitchMusic));
    menu->crossVoice = SwitchRow(switches, "VoiceSwitch", "sprites/icon_voice", "voice", kSwitchY[3], Bound(menu, &MenuSettings::SwitchVoice));
    menu->crossTapDraw = SwitchRow(switches, "TapDrawSwitch", "sprites/icon_tap", "tapDraw", kSwitchY[4],
                                   Bound(menu, &MenuSettings::SwitchTapDraw));

    // The languages; MenuSettings wires their buttons itself when it starts.
    Node* langs = ui::Rect(panel, "ButtonsLanguage", kSettingsPanelSize);
    menu->buttonsLanguage = langs;
    menu->textLanguagesTitle = ui::Text(langs, "Title", "", 56, {540, 90}, ui::kTop, {0, -150}, kTextColor);
    menu->textLanguagesTitle->bold = true;
    LanguageButtons(menu, langs);
    return out;
}
