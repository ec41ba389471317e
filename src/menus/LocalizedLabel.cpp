/*
 * Writes one localization table entry into a label, at once when the service is ready and
 * otherwise from a waiting coroutine; enabling and language changes both lead to Refresh.
 */
#include "menus/LocalizedLabel.h"

#include "localization/LocalizationManager.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"

void LocalizedLabel::Start() {
    LocalizationManager::OnLanguageChanged.Subscribe(this, [this] { Refresh(); });
    subscribed_ = true;
}

void LocalizedLabel::OnDestroy() {
    // Destroyed before Start, the component has no subscription to remove.
    if (subscribed_) LocalizationManager::OnLanguageChanged.Unsubscribe(this);
}

void LocalizedLabel::Refresh() {
    // An inactive node starts no wait; OnEnable calls Refresh again later.
    if (LocalizationManager::InitializationDone()) Apply();
    else if (GetNode() && GetNode()->ActiveInHierarchy()) StartRoutine(WaitAndApply());
}

void LocalizedLabel::Apply() {
    TextLabel* l = label ? label : (GetNode() ? GetNode()->GetComponent<TextLabel>() : nullptr);
    if (l) l->SetText(LocalizationManager::GetLocalizedString(table, key));
}

Routine LocalizedLabel::WaitAndApply() {
    co_await WaitUntil{[] { return LocalizationManager::InitializationDone(); }};
    Apply();
}
