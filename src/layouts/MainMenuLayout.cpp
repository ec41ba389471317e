#include "layouts/MainMenuLayout.h"

#include <algorithm>

#include "content/CompositionsLoader.h"
#include "model/Difficulties.h"
#include "layouts/BannerLayout.h"
#include "layouts/MenuScreenParts.h"
#include "layouts/OnboardingLayout.h"
#include "layouts/SettingsPanelLayout.h"
#include "localization/LocalizationTablesName.h"
#include "menus/BackKey.h"
#include "platform/BackTarget.h"
#include "menus/FirstScreenClick.h"
#include "menus/MenuGameLeave.h"
#include "menus/MenuSettings.h"
#include "model/ApplicationPause.h"
#include "model/SceneIndex.h"
#include "model/StateManager.h"
#include "onboarding/FakeLoader.h"
#include "onboarding/ScreenRewind.h"
#include "platform/World.h"

using namespace menu_parts;

namespace {

// A difficulty button: its pictogram, the difficulty's name and the range of its numbers.
TextLabel* DifficultyButton(Node* canvas, const std::string& name, Vector2 size, float anchorY, Color fill,
                            const std::string& icon, const std::string& rangeKey, float textScale,
                            std::function<void()> onClick) {
    const Vector2 anchor{0.5f, anchorY};
    Button* b = WideButton(canvas, name, size, anchor, {0, 0}, fill, icon, std::move(onClick), 56, Color::White());
    TextLabel* caption = WideCaption(b);
    Node* c = caption->GetNode();
    const Vector3 p = c->LocalPosition();
    c->SetSize({c->Width(), 80});
    c->SetLocalPosition({p.x, size.y * 0.14f, 0});
    TextLabel* range = TableText(b->GetNode(), "Range", LocalizationTablesName::MAIN_MENU, rangeKey, 34, {c->Width(), 48},
                                 ui::kLeft, {p.x, -size.y * 0.24f}, Color::White());
    // A lower button (more than three difficulties) has smaller lettering.
    if (textScale < 1) {
        c->SetLocalScale({textScale, textScale, 1});
        range->GetNode()->SetLocalScale({textScale, textScale, 1});
    }
    return caption;
}

// The exit dialog's group inside the settings panel's container.
MenuGameLeave* BuildExitDialog(Node* canvas, const SettingsPanel& panel) {
    Node* holder = canvas->AddChild("ExitDialog");
    auto* dialog = holder->AddComponent<MenuGameLeave>();
    dialog->menuPanel = panel.menuPanel;
    dialog->dimmed = panel.dimmed;
    dialog->buttonsMenu = panel.buttonsMenu;
    dialog->backButton = panel.buttonsBack;

    Node* group = ui::Rect(panel.menuPanel, "GameLeaveMenu", kSettingsPanelSize);
    dialog->gameLeaveMenu = group;
    const char* table = LocalizationTablesName::MAIN_MENU;
    dialog->gameLeaveTitle = TableText(group, "Title", table, "exitTitle", 60, {520, 100}, ui::kTop, {0, -150});
    dialog->gameLeaveTitle->bold = true;
    dialog->gameLeaveDescription = TableText(group, "Text", table, "exitText", 42, {540, 200}, ui::kCenter, {0, 90});
    dialog->gameLeaveDescription->wrap = true;
    // Staying is the big, friendly choice; quitting the quieter one.
    Button* no = ui::MakeButton(group, "ExitNoButton", {500, 130}, ui::kCenter, {0, -110}, "",
                                Bound(dialog, &MenuGameLeave::GameLeaveMenuHide), "", 48, kAccent);
    no->GetNode()->GetComponent<Image>()->cornerRadius = 40;
    dialog->gameLeaveCancel = TableText(no->GetNode(), "Caption", table, "exitNo", 48, {460, 110}, ui::kCenter, {},
                                        Color::White());
    dialog->gameLeaveCancel->bold = true;
    Button* yes = ui::MakeButton(group, "ExitYesButton", {500, 120}, ui::kCenter, {0, -265}, "",
                                 Bound(dialog, &MenuGameLeave::GameLeave), "", 44, kPaleButton);
    yes->GetNode()->GetComponent<Image>()->cornerRadius = 40;
    dialog->gameLeaveOk = TableText(yes->GetNode(), "Caption", table, "exitYes", 44, {460, 100}, ui::kCenter, {});
    return dialog;
}

}  // namespace

void BuildMainMenu(World& world, Node* root) {
    const float height = CanvasHeight(world);

    // First in the scene, so its start-up runs before the settings panel and the onboarding
    // texts start.
    Node* controller = root->AddChild("MainMenu");
    auto* loader = controller->AddComponent<CompositionsLoader>();
    auto* screen = controller->AddComponent<FirstScreenClick>();
    screen->compositionsLoader = loader;
    auto* fakeLoader = controller->AddComponent<FakeLoader>();
    auto* backKey = controller->AddComponent<BackKey>();
    controller->AddComponent<ApplicationPause>();
    AddSoundPlayer(root);

    Node* canvas = MakeScreenCanvas(root, "MainCanvas", 0);
    BuildPaper(canvas);

    // Positions as shares of the screen height: one set for a phone (9:16 and taller), one for
    // a tablet's short canvas (3:4), blended in between.
    const float t = std::clamp((height - 1024) / (1366 - 1024), 0.0f, 1.0f);
    auto mix = [t](float tablet, float phone) { return tablet + (phone - tablet) * t; };
    const float iconSize = mix(170, 220);
    ui::Sprite(canvas, "Logo", "sprites/icon", {iconSize, iconSize}, {0.5f, mix(0.876f, 0.83f)});
    screen->textCaption = ui::Text(canvas, "Title", "", 88, {640, 110}, {0.5f, mix(0.73f, 0.69f)}, {}, kTextColor);
    screen->textCaption->bold = true;
    TableText(canvas, "Subtitle", LocalizationTablesName::MAIN_MENU, "subtitle", 40, {640, 56},
              {0.5f, mix(0.648f, 0.63f)}, {}, ToColor(kAxisColor));

    // One button per difficulty. Three stand clear of the promotion strip along the bottom;
    // more share the space the three fill, edge to edge, as lower buttons.
    const auto& rows = Difficulties::All();
    const float fullHeight = mix(130, 170);
    float first = mix(0.538f, 0.503f), step = (first - mix(0.249f, 0.213f)) / 2;
    Vector2 buttonSize{620, fullHeight};
    if (rows.size() > 3) {
        const float edgeToEdge = 2 * step + fullHeight / height;
        first += (fullHeight / height) / 2;
        step = edgeToEdge / static_cast<float>(rows.size());
        first -= step / 2;
        buttonSize.y = std::min(fullHeight, step * height * 0.88f);
    }
    for (const DifficultyRow& row : rows) {
        const float anchorY = first - step * static_cast<float>(LevelIndex(row.level));
        const std::uint32_t rgb = row.menuColor;
        const Color fill{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb), 255};
        const Level level = row.level;
        screen->textDifficulties.emplace_back(DifficultyButton(canvas, row.MenuButtonName(), buttonSize, anchorY, fill,
                                                               row.pictogram, row.rangeKey, buttonSize.y / fullHeight,
                                                               Bound(screen, [level](FirstScreenClick& s) { s.SecondSceneLoad(level); })));
    }
    // Shown once, when the save file could be neither read nor moved aside.
    TextLabel* notice = TableText(canvas, "SaveBlockedNotice", LocalizationTablesName::MAIN_MENU, "saveBlocked", 30,
                                  {700, 44}, {0.5f, mix(0.025f, 0.04f)}, {}, ToColor(kAxisColor));
    notice->GetNode()->SetActive(false);
    screen->saveNotice = notice->GetNode();

    // Made before the panel so the dimming covers it; bound once the dialog exists.
    Button* exitButton = IconButton(canvas, "ExitButton", "sprites/icon_exit", ui::kTopLeft,
                                    {kTopButtonInset, -kTopButtonInset}, nullptr);
    // The picture editor, beside the settings button.
    IconButton(canvas, "MakePictureButton", "sprites/icon_make_picture", ui::kTopRight,
               {-kTopButtonInset - kIconButtonSize - 24, -kTopButtonInset}, [] { World::Current().LoadScene(SceneIndex::PictureEditor); });
    BuildBannerStrip(canvas);
    SettingsPanel panel = BuildSettingsPanel(canvas, screen);
    MenuGameLeave* exitDialog = BuildExitDialog(canvas, panel);
    exitButton->Bind(exitDialog, &MenuGameLeave::GameLeaveMenuShow);

    Node* cover = ui::Panel(canvas, "BlackScreen", {1000, 3000}, Color::Black())->GetNode();
    cover->SetBlocksPointer(true);
    cover->SetLocalScale({0, 0, 0});

    OnboardingOverlay onboarding = BuildOnboarding(world, root);
    screen->canvasOnboarding = onboarding.canvas;
    fakeLoader->blackScreen = cover;
    fakeLoader->blackScreenOnboarding = onboarding.cover;

    // Back: a page back on the onboarding (it stays until its start button); with nothing
    // open, the exit dialog.
    auto* onboardingBack = onboarding.canvas->AddComponent<BackTarget>();
    ScreenRewind* rewind = onboarding.rewind;
    onboardingBack->close = Bound(rewind, [](ScreenRewind& r) {
        if (r.screenCount() > 0) r.ScreenRightRewind();
    });
    backKey->screenBack = Bound(exitDialog, &MenuGameLeave::GameLeaveMenuShow);
}
