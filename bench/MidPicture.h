#pragma once
// Hard 117 (60 lines) on the field at 1080x1920 with its first `drawn` lines drawn through the
// real pointer path and line drawn + 1 pressed on A, ready to be dragged: the state the field
// frame benchmarks measure.
#include <array>
#include <string>

#include "GameOnScreen.h"
#include "LevelScript.h"
#include "platform/Node.h"
#include "platform/ScriptHooks.h"

struct MidPicture {
    GameOnScreen game{{1080, 1920}};
    Vector2 from, to;  // two pixels the drag goes back and forth between
    std::string error;

    explicit MidPicture(int drawn) {
        OpenLevelAtStart(game.world, "Hard", 117);
        game.loop->RunFrames(30);
        StateManager* state = StateManager::GetInstance();
        const Composition picture = state->currentComposition;
        if (picture.size() != 60 || drawn < 0 || drawn >= 60) {
            error = "Hard 117 does not have 60 lines, or no line is left to press";
            return;
        }
        for (int i = 0; i < drawn && error.empty(); ++i)
            error = game.Run(level_script::DrawLine(picture[i].lines[0], picture[i].colorIndex,
                                                    state->colorIndex != picture[i].colorIndex));
        // The next line up to the press on A: colour, tap A, tap B, press.
        const Line& next = picture[static_cast<size_t>(drawn)].lines[0];
        if (error.empty())
            error = game.Run("click Button_" + std::to_string(static_cast<int>(picture[static_cast<size_t>(drawn)].colorIndex)) +
                             "\ngrid-tap " + level_script::At(next.pointA) + "\ngrid-tap " + level_script::At(next.pointB) +
                             "\ngrid-down " + level_script::At(next.pointA) + "\n");
        // Back and forth between A and a node beside it that is not B: the line keeps following.
        const Vector2 a = next.pointA;
        const std::array<Vector2, 4> beside{{{a.x + 1, a.y}, {a.x - 1, a.y}, {a.x, a.y + 1}, {a.x, a.y - 1}}};
        std::optional<Vector2> side;
        for (const Vector2& n : beside)
            if (!side && !(n == next.pointB) && n.x >= -5 && n.x <= 5 && n.y >= -5 && n.y <= 5) side = n;
        auto pa = ScriptHooks::gridToScreen ? ScriptHooks::gridToScreen(a) : std::nullopt;
        auto pb = ScriptHooks::gridToScreen && side ? ScriptHooks::gridToScreen(*side) : std::nullopt;
        if (error.empty() && (!pa || !pb)) error = "no drag path beside point A";
        if (pa) from = *pa;
        if (pb) to = *pb;
    }
    // One frame drawn whole: an unchanged frame has no damage, so a plain step would draw nothing.
    void RedrawWhole() {
        World& world = game.world;
        world.BeginFrame(HeadlessLoop::kFrameSeconds);
        world.UpdatePhase();
        world.Render(game.loop->Backend(), true);
        world.EndFrame();
    }
    InputEvent Move(bool there) const {
        InputEvent e{};
        e.type = InputEvent::Type::Move;
        e.position = there ? to : from;
        return e;
    }
};
