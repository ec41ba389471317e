#include "speech/SpeechPhrases.h"

#include <array>
#include <cmath>

#include "drawing/CoordinateText.h"

namespace speech_phrases {
namespace {

struct Table {
    std::array<const char*, 11> numbers;  // 0 ... 10
    const char* minus;
    const char* drawLine;
    const char* colourNeeded;  // {0}: the colour's name
    std::array<const char*, kColorCount> colours;
    const char* finished;  // {0} praise, {1} picture name
};

const Table kEnglish{{"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"},
                     "minus",
                     "Now draw the line.",
                     "This line needs {0}.",
                     {"red", "orange", "yellow", "green", "light blue", "blue", "purple"},
                     "{0} Your picture is ready: {1}."};
const Table kRussian{{"ноль", "один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять", "десять"},
                     "минус",
                     "Теперь проведи линию.",
                     "Нужен {0} цвет.",
                     {"красный", "оранжевый", "жёлтый", "зелёный", "голубой", "синий", "фиолетовый"},
                     "{0} Картинка готова: {1}."};
const Table kUkrainian{{"нуль", "один", "два", "три", "чотири", "п'ять", "шість", "сім", "вісім", "дев'ять", "десять"},
                       "мінус",
                       "Тепер проведи лінію.",
                       "Потрібен {0} колір.",
                       {"червоний", "помаранчевий", "жовтий", "зелений", "блакитний", "синій", "фіолетовий"},
                       "{0} Малюнок готовий: {1}."};

const Table& Of(Languages language) {
    switch (language) {
        case Languages::Russian: return kRussian;
        case Languages::Ukrainian: return kUkrainian;
        default: return kEnglish;
    }
}

std::string Letter(Languages language, const std::string& letter) {
    if (language == Languages::English) return letter;
    if (letter == "A") return "А";
    if (letter == "B") return "Б";
    return letter;
}

}  // namespace

std::string NumberWord(Languages language, float value) {
    const Table& t = Of(language);
    const float whole = std::round(value);
    if (whole != value || std::fabs(whole) > 10) return FormatNumber(value);
    const int n = static_cast<int>(std::fabs(whole));
    std::string word = t.numbers[static_cast<size_t>(n)];
    return whole < 0 ? std::string(t.minus) + " " + word : word;
}

std::string Point(Languages language, const std::string& letter, Vector2 point) {
    return Letter(language, letter) + ": " + NumberWord(language, point.x) + ", " + NumberWord(language, point.y);
}

std::string DrawLine(Languages language) { return Of(language).drawLine; }

std::string ColourName(Languages language, ColorIndex colour) {
    const int i = static_cast<int>(colour);
    return i >= 0 && i < kColorCount ? Of(language).colours[static_cast<size_t>(i)] : "";
}

std::string ColourNeeded(Languages language, ColorIndex colour) {
    return FormatText(Of(language).colourNeeded, {ColourName(language, colour)});
}

std::string Finished(Languages language, const std::string& praise, const std::string& pictureName) {
    if (pictureName.empty()) return praise;
    return FormatText(Of(language).finished, {praise, pictureName});
}

}  // namespace speech_phrases
