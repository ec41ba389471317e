#include "content/LevelFileReader.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "content/CompositionsLoader.h"

namespace {
// Nesting allowed inside skipped values; far beyond any real file, well within the stack.
constexpr int kMaxDepth = 256;

// Key comparison against a literal with the length known at compile time (no library call).
template <size_t N>
bool Is(std::string_view key, const char (&literal)[N]) {
    return key.size() == N - 1 && std::memcmp(key.data(), literal, N - 1) == 0;
}

class Reader {
public:
    Reader(std::string_view text, Composition& out) : s_(text), out_(out) {}

    bool Run(std::string& title, std::string& areaSize, std::string& error) {
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") start_ = 3;  // tolerate a byte-order mark
        p_ = start_;
        Ws();
        bool ok = Root(title, areaSize) && (Ws(), AtEnd() || Syntax("the end of the text"));
        if (!ok && !syntaxError_) {
            // A wrong type was found first; a syntax error further on still says more.
            const std::string semantic = error_;
            error_.clear();
            p_ = start_;
            Ws();
            if (Skip(1) && (Ws(), AtEnd() || Syntax("the end of the text"))) error_ = semantic;
        }
        if (ok && !sawTasks_) ok = Fail("no \"tasks\" array");
        if (!ok) {
            error = error_;
            return false;
        }
        out_.resize(count_);
        return true;
    }

private:
    // ---------------------------------------------------------------- schema
    bool Root(std::string& title, std::string& areaSize) {
        if (!Peek('{')) return Skip(1) && Fail("not a JSON object");
        return Object([&](std::string_view key) {
            if (Is(key, "tasks")) return Tasks();
            if (Is(key, "title")) return TextOrNull(title, "\"title\"");
            if (Is(key, "area_size")) return TextOrNull(areaSize, "\"area_size\"");
            return Skip(1);
        });
    }

    bool Tasks() {
        if (!Peek('[')) return Fail("\"tasks\" is not an array");
        sawTasks_ = true;
        count_ = 0;  // a repeated key replaces the earlier list, as a JSON reader would
        return Array([&] {
            ++count_;
            if (out_.size() < count_) out_.emplace_back();
            Figure& f = out_[count_ - 1];
            f.lines.resize(1);
            return Task(f);
        });
    }

    bool Task(Figure& figure) {
        point_ = 0;
        if (!Peek('{')) return Fail(Where() + " is not an object");
        Line& line = figure.lines[0];
        line.pointA = line.pointB = Vector2{};
        line.nameA.clear();
        line.nameB.clear();
        figure.colorIndex = ColorIndex::Red;
        int points = 0;
        bool ok = Object([&](std::string_view key) {
            if (Is(key, "color")) {
                word_.clear();
                if (!TextOrNull(word_, "colour")) return false;
                figure.colorIndex = CompositionsLoader::StrToColorIndex(word_);
                return true;
            }
            if (Is(key, "points")) {
                if (!Peek('[')) return Fail(Where() + ": \"points\" is not an array");
                points = 0;
                return Array([&] {
                    ++points;
                    if (points > 2) return Skip(3);  // only the two ends are used
                    point_ = points;
                    bool read = Point(points == 1 ? line.pointA : line.pointB, points == 1 ? line.nameA : line.nameB);
                    point_ = 0;
                    return read;
                });
            }
            return Skip(2);
        });
        if (!ok) return false;
        if (points < 2)
            return Fail(Where() + " has " + std::to_string(points) + (points == 1 ? " point" : " points") +
                        ", two are needed");
        return true;
    }

    bool Point(Vector2& at, std::string& name) {
        if (!Peek('{')) return Fail(Where() + " is not an object");
        std::int32_t x = 0, y = 0;
        name.clear();
        bool ok = Object([&](std::string_view key) {
            if (Is(key, "x")) return Int(x, "x");
            if (Is(key, "y")) return Int(y, "y");
            if (Is(key, "name")) return TextOrNull(name, "name");
            return Skip(4);
        });
        at = Vector2(static_cast<float>(x), static_cast<float>(y));
        return ok;
    }

    // "task 3" or "task 3, point 2" while inside one, for error texts.
    std::string Where() const {
        std::string w = "task " + std::to_string(count_);
        if (point_ > 0) w += ", point " + std::to_string(point_);
        return w;
    }
    std::string Field(const char* what) const {
        return what[0] == '"' ? std::string(what) : Where() + ": " + what;
    }

    // ---------------------------------------------------------------- values
    template <class OnKey>
    bool Object(OnKey onKey) {
        ++p_;  // '{'
        Ws();
        if (Peek('}')) { ++p_; return true; }
        while (true) {
            Ws();
            if (!Peek('"')) return Syntax("a key in quotes");
            std::string_view key;
            if (!Key(key)) return false;
            Ws();
            if (!Peek(':')) return Syntax("':'");
            ++p_;
            Ws();
            // Handlers look at the key before they read anything else (which may reuse key_).
            if (!onKey(key)) return false;
            Ws();
            if (Peek(',')) { ++p_; continue; }
            if (Peek('}')) { ++p_; return true; }
            return Syntax("',' or '}'");
        }
    }

    template <class OnItem>
    bool Array(OnItem onItem) {
        ++p_;  // '['
        Ws();
        if (Peek(']')) { ++p_; return true; }
        while (true) {
            Ws();
            if (!onItem()) return false;
            Ws();
            if (Peek(',')) { ++p_; continue; }
            if (Peek(']')) { ++p_; return true; }
            return Syntax("',' or ']'");
        }
    }

    bool TextOrNull(std::string& out, const char* what) {
        if (Peek('"')) {
            out.clear();
            return String(&out);
        }
        if (Literal("null")) {
            out.clear();
            return true;
        }
        return Fail(Field(what) + " is not a text");
    }

    bool Int(std::int32_t& out, const char* what) {
        const char* d = s_.data();
        const size_t n = s_.size();
        size_t p = p_;
        const bool negative = p < n && d[p] == '-';
        if (negative) ++p;
        if (p >= n || !IsDigit(d[p])) {
            if (negative) return Syntax("a digit");
            return Fail(Field(what) + " is not an integer");
        }
        // Common case: a short plain integer followed by a delimiter.
        std::int64_t v = 0;
        size_t digits = 0;
        const size_t first = p;
        while (p < n && IsDigit(d[p]) && digits < 11) {
            v = v * 10 + (d[p] - '0');
            ++p;
            ++digits;
        }
        const bool leadingZero = d[first] == '0' && digits > 1;
        if (leadingZero || (p < n && (IsDigit(d[p]) || d[p] == '.' || d[p] == 'e' || d[p] == 'E'))) {
            // Fractions, exponents, long or malformed numbers: check the syntax, then refuse.
            p_ = first - (negative ? 1 : 0);
            bool integral = false;
            if (!Number(&integral)) return false;
            if (!integral) return Fail(Field(what) + " is not an integer");
            if (leadingZero) return Syntax("',' or '}'");
            return Fail(Field(what) + " is out of range");
        }
        if (negative) v = -v;
        if (v > std::numeric_limits<std::int32_t>::max() || v < std::numeric_limits<std::int32_t>::min())
            return Fail(Field(what) + " is out of range");
        p_ = p;
        out = static_cast<std::int32_t>(v);
        return true;
    }

    // Skips any JSON value, checking its syntax.
    bool Skip(int depth) {
        if (depth > kMaxDepth) return Fail("nested too deeply");
        if (AtEnd()) return Syntax("a value");
        switch (s_[p_]) {
            case '{': return Object([&](std::string_view) { return Skip(depth + 1); });
            case '[': return Array([&] { return Skip(depth + 1); });
            case '"': return String(nullptr);
            case 't': return Literal("true") || Syntax("a value");
            case 'f': return Literal("false") || Syntax("a value");
            case 'n': return Literal("null") || Syntax("a value");
            default:
                if (s_[p_] == '-' || IsDigit(s_[p_])) return Number(nullptr);
                return Syntax("a value");
        }
    }
    bool Number(bool* integral) {
        bool isInt = true;
        if (Peek('-')) ++p_;
        if (AtEnd() || !IsDigit(s_[p_])) return Syntax("a digit");
        if (s_[p_] == '0') ++p_;
        else while (!AtEnd() && IsDigit(s_[p_])) ++p_;
        if (Peek('.')) {
            isInt = false;
            ++p_;
            if (AtEnd() || !IsDigit(s_[p_])) return Syntax("a digit");
            while (!AtEnd() && IsDigit(s_[p_])) ++p_;
        }
        if (Peek('e') || Peek('E')) {
            isInt = false;
            ++p_;
            if (Peek('+') || Peek('-')) ++p_;
            if (AtEnd() || !IsDigit(s_[p_])) return Syntax("a digit");
            while (!AtEnd() && IsDigit(s_[p_])) ++p_;
        }
        if (integral) *integral = isInt;
        return true;
    }

    // A key without escapes is a view of the text itself; others are decoded into key_.
    bool Key(std::string_view& key) {
        const size_t begin = p_ + 1;
        size_t q = begin;
        while (q < s_.size()) {
            const unsigned char c = static_cast<unsigned char>(s_[q]);
            if (c == '"') {
                key = s_.substr(begin, q - begin);
                p_ = q + 1;
                return true;
            }
            if (c == '\\' || c < 0x20 || c >= 0x80) break;
            ++q;
        }
        key_.clear();
        if (!String(&key_)) return false;
        key = key_;
        return true;
    }

    // Reads a string at '"' into `out` (decoded) or just over it when `out` is null.
    bool String(std::string* out) {
        ++p_;  // opening quote
        while (true) {
            if (AtEnd()) return Syntax("'\"'");
            const unsigned char c = static_cast<unsigned char>(s_[p_]);
            if (c == '"') { ++p_; return true; }
            if (c < 0x20) return Syntax("no control character inside a text");
            if (c == '\\') {
                ++p_;
                if (AtEnd()) return Syntax("an escape");
                char e = s_[p_++];
                char plain = 0;
                switch (e) {
                    case '"': plain = '"'; break;
                    case '\\': plain = '\\'; break;
                    case '/': plain = '/'; break;
                    case 'b': plain = '\b'; break;
                    case 'f': plain = '\f'; break;
                    case 'n': plain = '\n'; break;
                    case 'r': plain = '\r'; break;
                    case 't': plain = '\t'; break;
                    case 'u': {
                        std::uint32_t cp = 0;
                        if (!Hex4(cp)) return false;
                        if (cp >= 0xD800 && cp <= 0xDBFF) {
                            std::uint32_t low = 0;
                            if (!(Peek('\\') && p_ + 1 < s_.size() && s_[p_ + 1] == 'u'))
                                return Syntax("the second half of a surrogate pair");
                            p_ += 2;
                            if (!Hex4(low)) return false;
                            if (low < 0xDC00 || low > 0xDFFF) return Syntax("the second half of a surrogate pair");
                            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                            return Syntax("no lone surrogate");
                        }
                        if (out) AppendUtf8(*out, cp);
                        continue;
                    }
                    default: return Syntax("a valid escape");
                }
                if (out) out->push_back(plain);
                continue;
            }
            if (c < 0x80) {
                // Copy a run of plain characters at once.
                size_t q = p_ + 1;
                while (q < s_.size()) {
                    unsigned char d = static_cast<unsigned char>(s_[q]);
                    if (d == '"' || d == '\\' || d < 0x20 || d >= 0x80) break;
                    ++q;
                }
                if (out) out->append(s_.data() + p_, q - p_);
                p_ = q;
                continue;
            }
            const size_t len = Utf8Length(p_);
            if (len == 0) return Syntax("valid UTF-8");
            if (out) out->append(s_.data() + p_, len);
            p_ += len;
        }
    }

    bool Hex4(std::uint32_t& cp) {
        if (p_ + 4 > s_.size()) return Syntax("four hex digits");
        for (int i = 0; i < 4; ++i) {
            char h = s_[p_++];
            cp <<= 4;
            if (h >= '0' && h <= '9') cp |= static_cast<std::uint32_t>(h - '0');
            else if (h >= 'a' && h <= 'f') cp |= static_cast<std::uint32_t>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') cp |= static_cast<std::uint32_t>(h - 'A' + 10);
            else return Syntax("four hex digits");
        }
        return true;
    }

    // Length of the well-formed UTF-8 sequence at `i`, 0 when it is not one.
    size_t Utf8Length(size_t i) const {
        auto at = [&](size_t k) { return static_cast<unsigned char>(s_[k]); };
        const unsigned char c = at(i);
        size_t len = 0;
        std::uint32_t min = 0;
        if (c >= 0xC2 && c <= 0xDF) { len = 2; min = 0x80; }
        else if (c >= 0xE0 && c <= 0xEF) { len = 3; min = 0x800; }
        else if (c >= 0xF0 && c <= 0xF4) { len = 4; min = 0x10000; }
        else return 0;
        if (i + len > s_.size()) return 0;
        std::uint32_t cp = c & (0xFF >> (len + 1));
        for (size_t k = 1; k < len; ++k) {
            if ((at(i + k) & 0xC0) != 0x80) return 0;
            cp = (cp << 6) | (at(i + k) & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
        return len;
    }

    static void AppendUtf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }

    bool Literal(std::string_view word) {
        if (s_.substr(p_, word.size()) != word) return false;
        p_ += word.size();
        return true;
    }

    // ---------------------------------------------------------------- plumbing
    void Ws() {
        const char* d = s_.data();
        const size_t n = s_.size();
        size_t p = p_;
        // Indentation comes in runs of spaces: take them eight at a time.
        constexpr std::uint64_t kSpaces = 0x2020202020202020ull;
        while (p < n) {
            const char c = d[p];
            if (c == ' ') {
                std::uint64_t word;
                if (p + 8 <= n && (std::memcpy(&word, d + p, 8), word == kSpaces)) p += 8;
                else ++p;
                continue;
            }
            if (c != '\n' && c != '\r' && c != '\t') break;
            ++p;
        }
        p_ = p;
    }
    bool AtEnd() const { return p_ >= s_.size(); }
    bool Peek(char c) const { return p_ < s_.size() && s_[p_] == c; }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    bool Fail(const std::string& why) {
        if (error_.empty()) error_ = why;
        return false;
    }
    bool Syntax(const char* expected) {
        size_t line = 1, column = 1;
        for (size_t i = 0; i < p_ && i < s_.size(); ++i) {
            if (s_[i] == '\n') { ++line; column = 1; }
            else ++column;
        }
        syntaxError_ = true;
        return Fail("not valid JSON: expected " + std::string(expected) + " at line " + std::to_string(line) +
                    ", column " + std::to_string(column));
    }

    std::string_view s_;
    size_t p_ = 0;
    Composition& out_;
    size_t start_ = 0;
    size_t count_ = 0;  // tasks read so far (the current one included)
    int point_ = 0;     // 1 or 2 while reading a task's end
    bool sawTasks_ = false;
    bool syntaxError_ = false;
    std::string key_;
    std::string word_;
    std::string error_;
};
}  // namespace

bool LevelFileReader::Read(std::string_view text, Composition& out, std::string& title, std::string& areaSize,
                           std::string& error) {
    title.clear();
    areaSize.clear();
    error.clear();
    Reader reader(text, out);
    return reader.Run(title, areaSize, error);
}
