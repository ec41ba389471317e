// The window's events as the game sees them: a portrait view inside any window shape, the mouse
// as pointer 0, fingers as small pointer ids, Escape as Back, minimise as one Pause.
#include "platform/sdl/SdlEventTranslator.h"

#include <gtest/gtest.h>

namespace {
// The which argument is SDL's mouse id; SDL_TOUCH_MOUSEID there marks a mouse event that SDL made
// from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union and the motion and button structs are laid out differently, so the type
    // decides which member must be filled.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
    }
    return e;
}
// SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
}  // namespace

TEST(PortraitViewportTest, PortraitFillsTheWindowOtherShapesGetACentredColumn) {
    // A window 700 wide and 960 high is wider than 9:16 and is still filled; only the wider shapes
    // below get a column. For 1600x900 the column is 900 * 9 / 16 = 506 wide after dropping the
    // fraction, and starts at (1600 - 506) / 2 = 547. An empty window gives a 1x1 view, never a
    // zero size.
    EXPECT_EQ(PortraitViewport(540, 960), (ViewportRect{0, 0, 540, 960}));
    EXPECT_EQ(PortraitViewport(700, 960), (ViewportRect{0, 0, 700, 960}));
    EXPECT_EQ(PortraitViewport(1600, 900), (ViewportRect{547, 0, 506, 900}));
    EXPECT_EQ(PortraitViewport(800, 800), (ViewportRect{175, 0, 450, 800}));
    EXPECT_EQ(PortraitViewport(0, 0), (ViewportRect{0, 0, 1, 1}));
}

TEST(SdlEventTranslatorTest, MouseMapsIntoTheLetterboxedViewOnAHighDpiWindow) {
    SdlEventTranslator t;
    // An 800x450 window of points with a 1600x900 drawable: the view is x 547..1053.
    t.SetGeometry(800, 450, 1600, 900, PortraitViewport(1600, 900));
    std::vector<InputEvent> out;
    // Points double into drawable pixels before the view's left edge is taken off: x 400 becomes
    // 800, then 253 inside the view.
    t.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 400, 0), out);
    // Here x is 300 * 2 - 547 = 53, and the window's bottom edge, 450 * 2 = 900, becomes y 0
    // because the game counts y upwards.
    t.Translate(Mouse(SDL_MOUSEMOTION, 300, 450), out);
    t.Translate(Mouse(SDL_MOUSEBUTTONUP, 400, 225, SDL_TOUCH_MOUSEID), out);  // synthetic: dropped
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].type, InputEvent::Type::Down);
    EXPECT_EQ(out[0].pointerId, 0);
    EXPECT_EQ(out[0].position, (Vector2{800 - 547, 900}));  // top edge: y is the view's height
    EXPECT_EQ(out[1].type, InputEvent::Type::Move);
    EXPECT_EQ(out[1].position, (Vector2{600 - 547, 0}));
}

TEST(SdlEventTranslatorTest, FingersGetTheLowestFreeIdAndKeysAndWindowStatesMapOnce) {
    SdlEventTranslator t;
    t.SetGeometry(100, 200, 100, 200, PortraitViewport(100, 200));
    std::vector<InputEvent> out;
    // In the 100x200 window this lands at x 50 and 50 from the top, which is y 200 - 50 = 150
    // counted from the bottom.
    t.Translate(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), out);
    t.Translate(Finger(SDL_FINGERDOWN, 91, 0.1f, 0.1f), out);
    // The Up must still carry id 0; the id is free only for the next finger, while finger 91 keeps
    // id 1.
    t.Translate(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f), out);
    t.Translate(Finger(SDL_FINGERDOWN, 12, 0.2f, 0.2f), out);   // takes the freed id 0
    t.Translate(Finger(SDL_FINGERMOTION, 555, 0.2f, 0.2f), out);  // never went down: dropped
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].pointerId, 0);
    EXPECT_EQ(out[0].position, (Vector2{50, 150}));
    EXPECT_EQ(out[1].pointerId, 1);
    EXPECT_EQ(out[2].type, InputEvent::Type::Up);
    EXPECT_EQ(out[2].pointerId, 0);
    EXPECT_EQ(out[3].pointerId, 0);

    out.clear();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    // Escape alone yields two events, Key::Escape and then Key::Back; the system back key further
    // down yields just Key::Back.
    t.Translate(key, out);
    key.key.keysym.sym = SDLK_F12;
    t.Translate(key, out);
    key.key.keysym.sym = SDLK_AC_BACK;
    t.Translate(key, out);
    key.key.keysym.sym = SDLK_LEFT;
    t.Translate(key, out);
    key.key.keysym.sym = SDLK_c;
    t.Translate(key, out);
    key.key.keysym.sym = SDLK_CAPSLOCK;  // not a key the game reads
    t.Translate(key, out);
    SDL_Event win{};
    win.type = SDL_WINDOWEVENT;
    win.window.event = SDL_WINDOWEVENT_MINIMIZED;
    t.Translate(win, out);
    SDL_Event bg{};
    // Minimising and going to the background both mean a pause, so the translator has to remember
    // that it is paused; the restore then gives a single Resume.
    bg.type = SDL_APP_WILLENTERBACKGROUND;
    t.Translate(bg, out);  // already paused: no second Pause
    win.window.event = SDL_WINDOWEVENT_RESTORED;
    t.Translate(win, out);
    // Type and key are compared as one ordered list, so an extra, missing or swapped event fails.
    // Pause and Resume carry key 0.
    std::vector<std::pair<InputEvent::Type, int>> got;
    for (auto& e : out) got.emplace_back(e.type, e.key);
    using T = InputEvent::Type;
    EXPECT_EQ(got, (std::vector<std::pair<T, int>>{
                       {T::Key, Key::Escape}, {T::Key, Key::Back}, {T::Key, Key::F12}, {T::Key, Key::Back},
                       {T::Key, Key::Left}, {T::Key, 'c'}, {T::Pause, 0}, {T::Resume, 0}}));
}
