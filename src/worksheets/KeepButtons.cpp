/*
 * Each of the print, save and poster clicks gives feedback, asks the layout's callbacks what it is
 * about, passes that to PictureKeeper and shows the returned message. Print() and SavePicture()
 * ask Own() first, and turn to `which` only when no own file is named. The callbacks run anew on
 * each click, so nothing about the picture is remembered here.
 */
#include "worksheets/KeepButtons.h"

#include "editor/BrokenPictureText.h"
#include "editor/OwnPictures.h"
#include "platform/Log.h"

#include "menus/ButtonFeedback.h"
#include "model/StateManager.h"
#include "platform/Container.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"
#include "worksheets/PictureKeeper.h"

void KeepButtons::InjectFrom(Container& c) { Construct(c.Resolve<IVibrationService>()); }

void KeepButtons::Start() { soundPlayer_ = StateManager::GetInstance()->soundPlayer; }

void KeepButtons::Show(const std::string& message) {
    if (noticeText) noticeText->SetText(message);
    if (hideWhileNotice) hideWhileNotice->SetActive(false);
    if (notice) notice->SetActive(true);
}

void KeepButtons::Print() {
    ClickFeedback(soundPlayer_, _vibrationService);
    if (OwnPicture own; Own(own)) {
        // When the file could not be read, Own() has already shown the reason, so the click ends
        // here without falling back to `which`.
        if (own.ok) Show(PictureKeeper::Print(own.range, own.picture, own.title).message);
        return;
    }
    if (!which) return;
    auto [level, number] = which();
    Show(PictureKeeper::Print(level, number).message);
}

void KeepButtons::SavePicture() {
    ClickFeedback(soundPlayer_, _vibrationService);
    if (OwnPicture own; Own(own)) {
        if (own.ok) Show(PictureKeeper::SavePicture(own.range, own.picture, own.title).message);
        return;
    }
    if (!which) return;
    auto [level, number] = which();
    Show(PictureKeeper::SavePicture(level, number).message);
}

// True means that an own file is named, not that it was read; callers must check out.ok before
// using the picture.
bool KeepButtons::Own(OwnPicture& out) {
    const std::string file = ownFile ? ownFile() : std::string();
    if (file.empty()) return false;
    out = OwnPictures::Read(file);
    // Changed on disk since it was played: the reason rather than a sheet of nothing.
    if (!out.ok) {
        Log::Error("Own picture " + file + " cannot be kept: " + out.reason);
        Show(BrokenPictureText::Sentence(out));
    }
    return true;
}

void KeepButtons::SavePoster() {
    ClickFeedback(soundPlayer_, _vibrationService);
    // Only the difficulty is taken from `which`; the level numbers come from posterNumbers.
    if (!which || !posterNumbers) return;
    Show(PictureKeeper::SavePoster(which().first, posterNumbers()).message);
}

void KeepButtons::CloseNotice() {
    ClickFeedback(soundPlayer_, _vibrationService);
    if (notice) notice->SetActive(false);
}
