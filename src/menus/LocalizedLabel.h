#pragma once
// A label whose text is an entry of a localization table: it follows the selected locale,
// filled once the localization service is ready and again after every language change. For
// the captions that are not words of the word tables (subtitles, prompts, switch names).
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

class TextLabel;

class LocalizedLabel : public ComponentT<LocalizedLabel> {
public:
    std::string table;
    std::string key;
    TextLabel* label = nullptr;  // the node's own label when left empty

    LocalizedLabel() = default;
    LocalizedLabel(std::string table_, std::string key_) : table(std::move(table_)), key(std::move(key_)) {}
    LocalizedLabel(const LocalizedLabel& other) : ComponentT(other), table(other.table), key(other.key) {}

    void OnEnable() override { Refresh(); }
    void Start() override;
    void OnDestroy() override;
    // Writes the entry now when the service is ready, else as soon as it is.
    void Refresh();

private:
    void Apply();
    Routine WaitAndApply();
    bool subscribed_ = false;
};
