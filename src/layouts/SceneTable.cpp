/*
 * Ties each SceneIndex to the builder that fills its root node, chooses the music for a scene and
 * can open a chosen level at start. OpenLevelAtStart hands its choice over through the
 * StateManager singleton, which it fills before asking the world for the game field.
 */
#include "layouts/SceneTable.h"

#include "audio/MusicPlayer.h"
#include "layouts/CollectionLayout.h"
#include "layouts/EditorLayout.h"
#include "layouts/GameSceneLayout.h"
#include "layouts/LevelSelectionLayout.h"
#include "layouts/MainMenuLayout.h"
#include "layouts/ServicesLayout.h"
#include "model/Difficulties.h"
#include "model/StateManager.h"
#include "platform/World.h"

void RegisterScenes(World& world) {
    world.RegisterScene(SceneIndex::MainMenu, [](World& w, Node* root) {
        BuildMainMenu(w, root);
        // Of these builders only the main menu's adds the start-up services; when the menu is
        // built again, BuildStartupServices skips the analytics node if FirstStart already exists.
        BuildStartupServices(root);
    });
    world.RegisterScene(SceneIndex::LevelSelection, [](World& w, Node* root) { BuildLevelSelection(w, root); });
    world.RegisterScene(SceneIndex::GameField, [](World& w, Node* root) { game_scene::BuildGameScene(w, root); });
    world.RegisterScene(SceneIndex::Collection, [](World& w, Node* root) { BuildCollection(w, root); });
    world.RegisterScene(SceneIndex::PictureEditor, [](World& w, Node* root) { BuildPictureEditor(w, root); });
}

void AddMusicPlayer(Node* node) {
    auto* music = node->AddComponent<MusicPlayer>();
    music->piecePaths = MusicPlayer::DefaultPiecePaths();
    music->pieceOfScene = [](int scene) {
        switch (scene) {
            case SceneIndex::MainMenu:
            case SceneIndex::LevelSelection:
            case SceneIndex::Collection: return MusicPiece::Menu;
            case SceneIndex::GameField: return MusicPiece::Field;
            // PictureEditor has no case of its own, so it lands here with every other unlisted
            // index and gets no piece.
            default: return MusicPiece::None;
        }
    };
}

void OpenLevelAtStart(World& world, const std::string& difficulty, int number) {
    // As the level selection does: the difficulty, the level to draw and its collection entry.
    StateManager* state = StateManager::GetInstance();
    const DifficultyRow* row = FindDifficulty(difficulty);
    // A difficulty name with no row falls back to Easy; the level number is used unchanged.
    state->level = row ? row->level : Level::Easy;
    state->levelDrawing[state->level] = number;
    state->currentCollectionIndexes[static_cast<size_t>(state->level)] = number;
    state->levelAtStart = true;
    state->ownPicture.clear();
    // Deferred to the end of the first frame, so the first scene's start-up runs as usual.
    world.LoadScene(SceneIndex::GameField);
}

