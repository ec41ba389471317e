/*
 * Runs a two-step card for one picture file: Open shows the card, AskDelete swaps it for a
 * question, and Delete or KeepPicture answers that. The steps after Open first check that their
 * node is showing, so a late or repeated call does nothing. Delete calls onDeleted whether or not
 * the file went, so the page can list what is really there.
 */
#include "editor/OwnPictureMenu.h"

#include <filesystem>

#include "editor/OwnPictures.h"
#include "localization/LocalizationManager.h"
#include "menus/ButtonFeedback.h"
#include "model/StateManager.h"
#include "platform/Container.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"

namespace {
constexpr const char* kTable = "Own pictures";
}

void OwnPictureMenu::InjectFrom(Container& c) { Construct(c.Resolve<IVibrationService>()); }

void OwnPictureMenu::Start() { soundPlayer_ = StateManager::GetInstance()->soundPlayer; }

void OwnPictureMenu::Feedback() { ClickFeedback(soundPlayer_, _vibrationService); }

void OwnPictureMenu::Open(const std::string& file, const std::string& title) {
    Feedback();
    file_ = file;
    title_ = title;
    if (nameText) nameText->SetText(title);
    // A question still open for an earlier picture is hidden, because file_ now names another one.
    if (question) question->SetActive(false);
    if (menu) menu->SetActive(true);
}

void OwnPictureMenu::AskDelete() {
    if (!menu || !menu->ActiveSelf()) return;
    Feedback();
    if (questionText) {
        std::string text = LocalizationManager::GetLocalizedString(kTable, "deleteTitle");
        // Only the first {0} is filled; a text without it is shown as it stands.
        if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, title_);
        questionText->SetText(text);
    }
    menu->SetActive(false);
    if (question) question->SetActive(true);
}

void OwnPictureMenu::Delete() {
    if (!question || !question->ActiveSelf()) return;
    Feedback();
    question->SetActive(false);
    // Checked again: the file may have changed on disk since the page listed it.
    if (!OwnPictures::Read(file_).ok) {
        Log::Warning("Own picture " + file_ + " is not deleted: it cannot be played any more");
    } else if (OwnPictures::Delete(file_)) {
        Log::Info("Own picture deleted: " + file_);
        // StateManager gets the bare file name: "boat.json" for a path ending in
        // pictures/boat.json.
        StateManager::GetInstance()->OwnPictureDeleted(std::filesystem::path(file_).filename().string());
    } else {
        Log::Error("Own picture " + file_ + " could not be deleted");
    }
    // Cleared before the callback, so File() is already empty while the page lists the pictures
    // again.
    file_.clear();
    if (onDeleted) onDeleted();
}

void OwnPictureMenu::KeepPicture() {
    if (!question || !question->ActiveSelf()) return;
    Feedback();
    question->SetActive(false);
    if (menu) menu->SetActive(true);
}

void OwnPictureMenu::Close() {
    if (!menu || !menu->ActiveSelf()) return;
    Feedback();
    menu->SetActive(false);
}

bool OwnPictureMenu::BackIsOpen() const {
    return (menu && menu->ActiveSelf()) || (question && question->ActiveSelf());
}

void OwnPictureMenu::BackClose() {
    // While the question shows, Back means keep: the card returns, and a second Back closes it.
    if (question && question->ActiveSelf()) KeepPicture();
    else Close();
}
