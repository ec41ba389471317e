#pragma once
// The game's scenes by build index, the one way to name a scene: every scene change goes
// through World::LoadScene with these, and the application registers them (layouts/SceneTable).
namespace SceneIndex {
constexpr int MainMenu = 0;
constexpr int LevelSelection = 1;
constexpr int GameField = 2;
constexpr int Collection = 3;
constexpr int PictureEditor = 4;
}  // namespace SceneIndex
