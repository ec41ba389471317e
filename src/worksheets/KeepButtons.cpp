#include "worksheets/KeepButtons.h"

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
    if (!which) return;
    auto [level, number] = which();
    Show(PictureKeeper::Print(level, number).message);
}

void KeepButtons::SavePicture() {
    ClickFeedback(soundPlayer_, _vibrationService);
    if (!which) return;
    auto [level, number] = which();
    Show(PictureKeeper::SavePicture(level, number).message);
}

void KeepButtons::SavePoster() {
    ClickFeedback(soundPlayer_, _vibrationService);
    if (!which || !posterNumbers) return;
    Show(PictureKeeper::SavePoster(which().first, posterNumbers()).message);
}

void KeepButtons::CloseNotice() {
    ClickFeedback(soundPlayer_, _vibrationService);
    if (notice) notice->SetActive(false);
}
