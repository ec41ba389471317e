/*
 * Lays out the onboarding overlay and wires its components together. Four pages sit side by side
 * on one strip, which ScreenRewind receives along with two markers a page apart. The swipe area
 * and the page dots both point to that same ScreenRewind, so touch input and the dots share one
 * source for the current page. Page texts are created empty and handed to TextHandle, while the
 * hints take theirs from a localization table. The black cover is added last, over the rest.
 */
#include "layouts/OnboardingLayout.h"

#include <algorithm>
#include <array>

#include "layouts/MenuScreenParts.h"
#include "localization/LocalizationTablesName.h"
#include "onboarding/CheckingStart.h"
#include "onboarding/PageDots.h"
#include "onboarding/ScreenRewind.h"
#include "onboarding/StartButton.h"
#include "onboarding/TextHandle.h"
#include "onboarding/TouchPadForScreens.h"
#include "platform/World.h"

using namespace menu_parts;

namespace {
constexpr float kPageWidth = 768;
constexpr float kStartButtonY = 110;  // from the bottom of the screen
constexpr float kHintY = 212;
constexpr float kDotsY = 262;
// Height kept free below the pages for the start button, the hint and the dots, whose centres are
// given above.
constexpr float kPagesBottom = 300;
// Taken from the last page's picture height, so that the voice note fits under the description
// without reaching the controls.
constexpr float kVoiceNoteRoom = 100;
}  // namespace

OnboardingOverlay BuildOnboarding(World& world, Node* root) {
    OnboardingOverlay out;
    const float height = CanvasHeight(world);
    Node* canvas = MakeScreenCanvas(root, "OnboardingCanvas", 20);
    out.canvas = canvas;
    canvas->AddComponent<CheckingStart>();
    auto* rewind = canvas->AddComponent<ScreenRewind>();
    auto* texts = canvas->AddComponent<TextHandle>();
    out.rewind = rewind;
    BuildPaper(canvas);

    // The pages share the space above the controls; the picture grows on taller screens.
    const float avail = height - kPagesBottom - 40;
    // 360 units are held back for the caption and description, and the picture gets the rest
    // within limits. A canvas 1024 high has avail 684 and a picture of 324; one 1366 high would
    // allow 666 and is held to 560.
    const float picH = std::clamp(avail - 360, 300.0f, 560.0f);
    const float picW = picH * 640 / 560;
    const float block = picH + 360;
    // Centres picture and texts as one block in the available space. At a height of 1366 this is
    // 300 + 513 + 460 = 1273, measured from the bottom of the screen like the page items below.
    const float top = kPagesBottom + avail / 2 + block / 2;

    Node* strip = ui::Rect(canvas, "Screens", {kPageWidth, height});
    rewind->screens = strip;
    // Pointers to the handles in TextHandle, in page order, so that the loop can fill them by
    // index. Both arrays must keep the same order as the pages.
    const std::array<Handle<TextLabel>*, 4> captions{&texts->captionZero, &texts->captionFirst,
                                                     &texts->captionSecond, &texts->captionThird};
    const std::array<Handle<TextLabel>*, 4> descriptions{&texts->descriptionZero, &texts->descriptionFirst,
                                                         &texts->descriptionSecond, &texts->descriptionThird};
    for (int i = 0; i < 4; ++i) {
        Node* page = ui::Rect(strip, "Page" + std::to_string(i), {kPageWidth, height}, ui::kCenter, {i * kPageWidth, 0});
        page->SetAnchor(ui::kCenter);
        // The last page gives its picture's lower part to the note on the voice.
        const float ph = i == 3 ? picH - kVoiceNoteRoom : picH;
        // Width shrinks together with ph, which keeps the picture's proportions: 640 x 560 becomes
        // about 526 x 460 on the last page. The sprite files count from 1, the pages from 0.
        ui::Sprite(page, "Picture", "sprites/onboarding_" + std::to_string(i + 1), {picW * ph / picH, ph}, ui::kBottom,
                   {0, top - ph / 2});
        // Offsets stack downwards from the picture: a gap of 24, then half the caption's height of
        // 90. The description follows after 12 more, so changing one height means changing the
        // sums after it.
        TextLabel* caption = ui::Text(page, "Caption", "", 64, {680, 90}, ui::kBottom, {0, top - ph - 24 - 45}, kTextColor);
        caption->bold = true;
        *captions[static_cast<size_t>(i)] = caption;
        TextLabel* description = ui::Text(page, "Description", "", 40, {680, 240}, ui::kBottom,
                                          {0, top - ph - 24 - 90 - 12 - 120}, kTextColor);
        description->wrap = true;
        description->valign = TextVAlign::Top;
        *descriptions[static_cast<size_t>(i)] = description;
        if (i == 3) {
            // The game speaks: the note says so and where its voice is switched off.
            const float y = top - ph - 24 - 90 - 12 - 240 - 55;
            ui::Sprite(page, "VoiceIcon", "sprites/icon_voice", {72, 72}, ui::kBottom, {-290, y});
            TextLabel* note = TableText(page, "VoiceHint", LocalizationTablesName::ON_BOARDING, "voiceHint", 32,
                                        {560, 84}, ui::kBottom, {50, y}, kTextColor);
            note->wrap = true;
            note->align = TextAlign::Left;
        }
    }
    // One page width apart: ScreenRewind measures its step between them.
    rewind->markerLeft = ui::Rect(canvas, "MarkerLeft", {1, 1}, ui::kCenter, {0, 0});
    rewind->markerRight = ui::Rect(canvas, "MarkerRight", {1, 1}, ui::kCenter, {kPageWidth, 0});

    // Taller than the screens it is meant for, and added after the strip but before the start
    // button, so it lies over the pages without covering the button.
    Node* swipe = ui::Rect(canvas, "SwipeArea", {kPageWidth, 3000});
    swipe->AddComponent<TouchPadForScreens>()->screenRewind = rewind;

    Node* dots = ui::Rect(canvas, "PageDots", {200, 30}, ui::kBottom, {0, kDotsY});
    auto* pageDots = dots->AddComponent<PageDots>();
    pageDots->screenRewind = rewind;
    for (int i = 0; i < 4; ++i) {
        // Centres fall at -69, -23, 23 and 69, symmetric about the middle. The factor 1.5 is half
        // of the last index, so it changes with the number of pages.
        Image* dot = ui::Panel(dots, "Dot" + std::to_string(i), {26, 26}, pageDots->other, ui::kCenter,
                               {(i - 1.5f) * 46, 0}, 13);
        pageDots->dots.push_back(dot);
    }
    pageDots->swipeHint = TableText(canvas, "SwipeHint", LocalizationTablesName::ON_BOARDING, "swipeHint", 34,
                                    {600, 50}, ui::kBottom, {0, kHintY}, ToColor(kAxisColor))
                              ->GetNode();

    // Created without a click handler because the StartButton component that handles it is added
    // to this button's own node; Bind connects the two afterwards.
    Button* start = ui::MakeButton(canvas, "OnboardingStartButton", {520, 130}, ui::kBottom, {0, kStartButtonY}, "",
                                   nullptr, "", 52, kAccent);
    start->GetNode()->GetComponent<Image>()->cornerRadius = 65;
    TextLabel* startCaption = ui::Text(start->GetNode(), "Caption", "", 52, {480, 110}, ui::kCenter, {}, Color::White());
    startCaption->bold = true;
    auto* startButton = start->GetNode()->AddComponent<StartButton>();
    startButton->canvasOnBoarding = canvas;
    startButton->startButton = startCaption;
    start->Bind(startButton, &StartButton::CanvasOnBoardindHide);

    // Laid out hidden (zero scale); the start-up loader shows it on the first start only.
    Node* cover = ui::Panel(canvas, "BlackScreenOnboarding", {1000, 3000}, Color::Black())->GetNode();
    // Lets the cover hold back touches from the controls beneath it while it is shown.
    cover->SetBlocksPointer(true);
    cover->SetLocalScale({0, 0, 0});
    out.cover = cover;
    return out;
}
