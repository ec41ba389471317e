/*
 * Looks up the text for a table and key and writes it to the label on the same node, at start or
 * once the tables are ready, and on each language change.
 */
#include "widgets/LocalizedLabel.h"

#include "localization/LocalizationManager.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"

void LocalizedLabel::Refresh() {
    if (TextLabel* label = GetNode()->GetComponent<TextLabel>())
        label->SetText(LocalizationManager::GetLocalizedString(table, key));
}

void LocalizedLabel::Start() {
    // Subscribed before the readiness check, so a change during loading is not missed.
    LocalizationManager::OnLanguageChanged.Subscribe(this, [this] { Refresh(); });
    // The tables load in the background; until then a look-up would give the key.
    if (LocalizationManager::InitializationDone()) Refresh();
    else StartRoutine(RefreshWhenReady());
}

Routine LocalizedLabel::RefreshWhenReady() {
    co_await WaitUntil{[] { return LocalizationManager::InitializationDone(); }};
    Refresh();
}

// The handler captures this, so it must be removed before the component goes.
void LocalizedLabel::OnDestroy() { LocalizationManager::OnLanguageChanged.UnsubscribeAll(this); }
