/*
 * Parses one level's JSON in a single forward walk and writes the figures straight into the
 * caller's list. Run drives it: Begin opens the document, Root, Tasks, Task and Point follow the
 * expected shape, and End checks that nothing comes after it. If the shape is wrong but no syntax
 * error was met, a second walk through Whole and Skip checks the complete text, so that a syntax
 * error is reported in preference to a wrong type. Failures travel up as a plain false, with the
 * first reason kept in `error_`. The parser and the text copy belong to the thread, so batch
 * workers can read side by side.
 */
#include "content/LevelFileReader.h"

#include <simdjson.h>

#include <cstdint>
#include <limits>

#include "content/CompositionsLoader.h"

namespace {
namespace od = simdjson::ondemand;

// Nesting allowed inside skipped values; far beyond any real file, well within the stack.
constexpr int kMaxDepth = 256;

// The reader's own parser and padded copy of the text: warm after the first load, so a level
// start or a thumbnail allocates nothing here.
struct Scratch {
    od::parser parser;
    std::string padded;
};
Scratch& ThreadScratch() {
    // A parser serves one document at a time, so a second Reader must not run on the same thread
    // while the first is still walking its text.
    static thread_local Scratch scratch;
    return scratch;
}

// What a syntax error says was expected, by the parser's error code.
const char* Expected(simdjson::error_code code) {
    // Each text completes the phrase "expected ..." built by SyntaxText.
    switch (code) {
        case simdjson::EMPTY: return "a value";
        case simdjson::UTF8_ERROR: return "valid UTF-8";
        case simdjson::UNESCAPED_CHARS: return "no control character inside a text";
        case simdjson::UNCLOSED_STRING: return "'\"'";
        case simdjson::STRING_ERROR: return "a valid escape";
        case simdjson::NUMBER_ERROR: return "a number";
        case simdjson::T_ATOM_ERROR: return "true";
        case simdjson::F_ATOM_ERROR: return "false";
        case simdjson::N_ATOM_ERROR: return "null";
        case simdjson::INCOMPLETE_ARRAY_OR_OBJECT: return "the rest of the text";
        default: return "a value";
    }
}

class Reader {
public:
    Reader(std::string_view text, Composition& out) : s_(text), out_(out) {}

    bool Run(std::string& title, std::string& areaSize, std::string& error) {
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") s_.remove_prefix(3);  // tolerate a byte-order mark
        Scratch& scratch = ThreadScratch();
        // simdjson may read up to SIMDJSON_PADDING bytes past the end of the text. Reserving
        // before the assignment guarantees that room, and Begin passes the capacity on so the
        // parser knows of it.
        scratch.padded.reserve(s_.size() + simdjson::SIMDJSON_PADDING);
        scratch.padded.assign(s_);
        s_ = scratch.padded;  // error positions are offsets into this copy
        od::document doc;
        // The order matters: End asks where the parser stands, which means something only after
        // Root has walked the whole object.
        bool ok = Begin(scratch, doc) && Root(doc, title, areaSize) && End(doc);
        if (!ok && !syntaxError_) {
            // A wrong type was found first; a syntax error further on still says more.
            const std::string semantic = error_;
            // Fail keeps the first reason it is given, so the old one must be cleared for the
            // second walk to record its own.
            error_.clear();
            // Begin starts the document again from the top, as the first walk stopped midway. For
            // {"tasks": 5, "a": tru} the first walk stops at the 5; this one goes on to the broken
            // literal, and that is what gets reported. If the text proves well formed, the first
            // reason is put back.
            if (Begin(scratch, doc) && Whole(doc) && End(doc)) error_ = semantic;
            ok = false;
        }
        if (ok && !sawTasks_) ok = Fail("no \"tasks\" array");
        if (!ok) {
            error = error_;
            return false;
        }
        // A reused list may be longer than this level: with 5 figures from before and 3 tasks now,
        // the last 2 are dropped here.
        out_.resize(count_);
        return true;
    }

private:
    // ---------------------------------------------------------------- schema
    bool Root(od::document& doc, std::string& title, std::string& areaSize) {
        od::json_type type;
        // The type is looked at before the value is taken, so that a wrong type gets a message of
        // its own and is not mistaken for a syntax error.
        if (auto e = doc.type().get(type)) return Syntax(e, doc);
        if (type != od::json_type::object) return Fail("not a JSON object");
        od::object root;
        if (auto e = doc.get_object().get(root)) return Syntax(e, doc);
        // Members are handled as they come, so a repeated "title" or "area_size" ends with its
        // last value.
        return Object(root, doc, [&](std::string_view key, od::value v) {
            if (key == "tasks") return Tasks(v, doc);
            if (key == "title") return TextOrNull(v, doc, title, "\"title\"");
            if (key == "area_size") return TextOrNull(v, doc, areaSize, "\"area_size\"");
            return Skip(v, doc, 1);
        });
    }

    bool Tasks(od::value v, od::document& doc) {
        od::json_type type;
        if (auto e = v.type().get(type)) return Syntax(e, doc);
        if (type != od::json_type::array) return Fail("\"tasks\" is not an array");
        // Set even for an empty array: "tasks": [] loads as a composition without figures, while a
        // text lacking the key fails in Run.
        sawTasks_ = true;
        count_ = 0;  // a repeated key replaces the earlier list, as a JSON reader would
        od::array tasks;
        if (auto e = v.get_array().get(tasks)) return Syntax(e, doc);
        return Array(tasks, doc, [&](od::value task) {
            // Counted before the task is read, so `count_` is the 1-based number used in messages
            // and the figure sits at `count_` - 1.
            ++count_;
            // Grows only past the figures already there; the others are refilled in place. The
            // list does not grow again until this task is done, so the reference taken below stays
            // valid.
            if (out_.size() < count_) out_.emplace_back();
            Figure& f = out_[count_ - 1];
            f.lines.resize(1);
            return Task(task, doc, f);
        });
    }

    bool Task(od::value v, od::document& doc, Figure& figure) {
        // Messages about the task as a whole must not name a point.
        point_ = 0;
        od::json_type type;
        if (auto e = v.type().get(type)) return Syntax(e, doc);
        if (type != od::json_type::object) return Fail(Where() + " is not an object");
        Line& line = figure.lines[0];
        // The figure may hold an earlier level's data, and a key absent from this task would leave
        // it showing, so all that a task can set is reset first.
        line.pointA = line.pointB = Vector2{};
        line.nameA.clear();
        line.nameB.clear();
        figure.colorIndex = ColorIndex::Red;
        int points = 0;
        od::object task;
        if (auto e = v.get_object().get(task)) return Syntax(e, doc);
        bool ok = Object(task, doc, [&](std::string_view key, od::value field) {
            if (key == "color") {
                if (!TextOrNull(field, doc, word_, "colour")) return false;
                // `word_` is only a buffer between the JSON text and the lookup; an unknown colour
                // word does not fail the load.
                figure.colorIndex = CompositionsLoader::StrToColorIndex(word_);
                return true;
            }
            if (key == "points") {
                od::json_type fieldType;
                if (auto e = field.type().get(fieldType)) return Syntax(e, doc);
                if (fieldType != od::json_type::array) return Fail(Where() + ": \"points\" is not an array");
                od::array ends;
                if (auto e = field.get_array().get(ends)) return Syntax(e, doc);
                // A repeated "points" key starts over, so a list of two followed by a list of one
                // counts as 1 and fails below.
                points = 0;
                return Array(ends, doc, [&](od::value end) {
                    ++points;
                    // A third point is still counted and checked for syntax, but its contents may
                    // be of any shape.
                    if (points > 2) return Skip(end, doc, 3);  // only the two ends are used
                    // Makes Where add "point 1" or "point 2" to messages raised inside Point; it
                    // is set back once the point is read.
                    point_ = points;
                    bool read = Point(end, doc, points == 1 ? line.pointA : line.pointB,
                                      points == 1 ? line.nameA : line.nameB);
                    point_ = 0;
                    return read;
                });
            }
            return Skip(field, doc, 2);
        });
        if (!ok) return false;
        // Checked after the whole object because "points" may stand anywhere in it. A task without
        // that key arrives here with 0.
        if (points < 2)
            return Fail(Where() + " has " + std::to_string(points) + (points == 1 ? " point" : " points") +
                        ", two are needed");
        return true;
    }

    bool Point(od::value v, od::document& doc, Vector2& at, std::string& name) {
        od::json_type type;
        if (auto e = v.type().get(type)) return Syntax(e, doc);
        if (type != od::json_type::object) return Fail(Where() + " is not an object");
        // Coordinates start at 0 and the name is cleared, so a point read a second time through a
        // repeated key keeps nothing of the first.
        std::int32_t x = 0, y = 0;
        name.clear();
        od::object point;
        if (auto e = v.get_object().get(point)) return Syntax(e, doc);
        bool ok = Object(point, doc, [&](std::string_view key, od::value field) {
            if (key == "x") return Int(field, doc, x, "x");
            if (key == "y") return Int(field, doc, y, "y");
            if (key == "name") return TextOrNull(field, doc, name, "name");
            return Skip(field, doc, 4);
        });
        // A float holds whole numbers exactly only up to 16777216; beyond that a coordinate is
        // rounded, so 16777217 becomes 16777216.
        at = Vector2(static_cast<float>(x), static_cast<float>(y));
        return ok;
    }

    // "task 3" or "task 3, point 2" while inside one, for error texts.
    std::string Where() const {
        std::string w = "task ";
        w += std::to_string(count_);
        if (point_ > 0) {
            w += ", point ";
            w += std::to_string(point_);
        }
        return w;
    }
    std::string Field(const char* what) const {
        // Root-level names are passed with their quotes and stand alone, as in: "title" is not a
        // text. Others get their place in front, as in: task 3, point 2: x is not an integer.
        if (what[0] == '"') return what;
        std::string field = Where();
        field += ": ";
        field += what;
        return field;
    }

    // ---------------------------------------------------------------- values
    // Calls onKey(unescaped key, value) for each member, in text order.
    template <class OnKey>
    bool Object(od::object& object, od::document& doc, OnKey onKey) {
        // The callback has to read the value it is given: the loop would step over an unread one
        // without checking its contents. A false from the callback ends the walk at once, leaving
        // the document half read.
        for (auto member : object) {
            od::field field;
            if (auto e = std::move(member).get(field)) return Syntax(e, doc);
            std::string_view key;
            // Unescaping also checks the key's escapes, which a skipped key would not have.
            if (auto e = field.unescaped_key().get(key)) return Syntax(e, doc);
            if (!onKey(key, field.value())) return false;
        }
        return true;
    }

    template <class OnItem>
    bool Array(od::array& array, od::document& doc, OnItem onItem) {
        for (auto item : array) {
            od::value value;
            // An error in the separators between items also surfaces here, as each step of the
            // loop yields either a value or an error.
            if (auto e = std::move(item).get(value)) return Syntax(e, doc);
            if (!onItem(value)) return false;
        }
        return true;
    }

    bool TextOrNull(od::value v, od::document& doc, std::string& out, const char* what) {
        od::json_type type;
        if (auto e = v.type().get(type)) return Syntax(e, doc);
        if (type == od::json_type::string) {
            std::string_view text;
            if (auto e = v.get_string().get(text)) return Syntax(e, doc);
            // The view points into the parser's own buffer, which the next document reuses, so the
            // text is copied out.
            out.assign(text);
            return true;
        }
        if (type == od::json_type::null) {
            bool isNull = false;
            if (auto e = v.is_null().get(isNull)) return Syntax(e, doc);
            // The type is judged by the first character, so a misspelt null can get this far; an
            // answer of "not null" is then a broken literal.
            if (!isNull) return Syntax(simdjson::N_ATOM_ERROR, doc);
            out.clear();
            return true;
        }
        return Fail(Field(what) + " is not a text");
    }

    bool Int(od::value v, od::document& doc, std::int32_t& out, const char* what) {
        od::json_type type;
        if (auto e = v.type().get(type)) return Syntax(e, doc);
        if (type != od::json_type::number) return Fail(Field(what) + " is not an integer");
        // Read as a double, which holds every 32-bit integer exactly; the token tells a fraction
        // or an exponent from a long integer.
        const std::string_view token = v.raw_json_token();
        double number = 0;
        if (auto e = v.get_double().get(number)) {
            // The parser also refuses numbers that are valid JSON but too large. Those become
            // infinity and are turned down by the checks below as a wrong value, not as bad
            // syntax.
            if (NumberLength(token) == 0) return Syntax(e, doc);
            number = std::numeric_limits<double>::infinity();  // well formed, beyond a double
        }
        // Comes before the range check, so 1e400 is called not an integer, while a plain run of
        // 400 digits is out of range. The spelling decides: 5.0 and 1e2 are refused although their
        // values are whole.
        if (!IsIntegral(token)) return Fail(Field(what) + " is not an integer");
        // Also guards the cast below, which is undefined for a double outside the target's range.
        // 2147483647 passes and 2147483648 does not.
        if (number > std::numeric_limits<std::int32_t>::max() || number < std::numeric_limits<std::int32_t>::min())
            return Fail(Field(what) + " is out of range");
        out = static_cast<std::int32_t>(number);
        return true;
    }
    static bool IsIntegral(std::string_view token) {
        for (char c : token) {
            if (c == '.' || c == 'e' || c == 'E') return false;
            if (c != '-' && (c < '0' || c > '9')) break;  // the token runs on to the next one
        }
        return true;
    }

    // The length of the well-formed JSON number the token starts with (0 when it does not): the
    // parser refuses some, such as 0e5000000000000000000, that are JSON but no double holds.
    static size_t NumberLength(std::string_view token) {
        size_t i = 0;
        // Steps over a run of digits and tells whether there was at least one.
        auto digits = [&] {
            const size_t from = i;
            while (i < token.size() && token[i] >= '0' && token[i] <= '9') ++i;
            return i > from;
        };
        if (i < token.size() && token[i] == '-') ++i;
        // A leading zero stands alone: in "01" the scan stops at the 1, which cannot end a number,
        // and the result is 0.
        if (i < token.size() && token[i] == '0') ++i;
        else if (!digits()) return 0;
        // The point must be followed by a digit, so "1." yields 0.
        if (i < token.size() && token[i] == '.' && (++i, !digits())) return 0;
        if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
            ++i;
            if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
            if (!digits()) return 0;
        }
        // The number must be followed by white space, a comma, a closing bracket or the end of the
        // token. "-0.5e3," gives 6, while "12x" gives 0.
        const bool ends = i == token.size() || std::string_view(" \t\r\n,]}").find(token[i]) != std::string_view::npos;
        return ends ? i : 0;
    }

    // Goes through any value, checking its syntax: the on-demand parser checks only what is read.
    bool Skip(od::value v, od::document& doc, int depth) {
        // Callers pass a starting depth from 1 to 4, according to where the value lies, and each
        // level inward adds one. The limit bounds the recursion, so deeply nested input ends in a
        // message instead of exhausting the stack.
        if (depth > kMaxDepth) return Fail("nested too deeply");
        od::json_type type;
        if (auto e = v.type().get(type)) return Syntax(e, doc);
        switch (type) {
            case od::json_type::object: {
                od::object object;
                if (auto e = v.get_object().get(object)) return Syntax(e, doc);
                return Object(object, doc, [&](std::string_view, od::value member) { return Skip(member, doc, depth + 1); });
            }
            case od::json_type::array: {
                od::array array;
                if (auto e = v.get_array().get(array)) return Syntax(e, doc);
                return Array(array, doc, [&](od::value item) { return Skip(item, doc, depth + 1); });
            }
            case od::json_type::string: {
                std::string_view text;
                // The text is not kept; fetching it is what makes the parser check its escapes.
                if (auto e = v.get_string().get(text)) return Syntax(e, doc);
                return true;
            }
            case od::json_type::number: {
                const std::string_view token = v.raw_json_token();
                double number;
                // A skipped number need not fit a double, so 1e400 is accepted here as long as it
                // is well formed.
                if (auto e = v.get_double().get(number)) return NumberLength(token) > 0 || Syntax(e, doc);
                return true;
            }
            case od::json_type::boolean: {
                bool flag;
                if (auto e = v.get_bool().get(flag)) return Syntax(e, doc);
                return true;
            }
            case od::json_type::null: {
                bool isNull = false;
                if (auto e = v.is_null().get(isNull)) return Syntax(e, doc);
                return isNull || Syntax(simdjson::N_ATOM_ERROR, doc);
            }
        }
        // Each case above returns, so only a type outside those listed gets here.
        return Syntax(simdjson::TAPE_ERROR, doc);
    }

    // The second pass after a wrong type: the whole text, whatever its shape.
    bool Whole(od::document& doc) {
        od::json_type type;
        if (auto e = doc.type().get(type)) return Syntax(e, doc);
        // The parser gives out a root as a value only when it is an object or array; a lone text,
        // number or literal has to be asked of the document itself.
        switch (type) {
            case od::json_type::object:
            case od::json_type::array: {
                od::value root;
                if (auto e = doc.get_value().get(root)) return Syntax(e, doc);
                return Skip(root, doc, 1);
            }
            case od::json_type::string: {
                std::string_view text;
                if (auto e = doc.get_string().get(text)) return Syntax(e, doc);
                return true;
            }
            case od::json_type::number: {
                std::string_view token;
                if (auto e = doc.raw_json_token().get(token)) return Syntax(e, doc);
                double number;
                if (auto e = doc.get_double().get(number)) {
                    // The number may be valid yet beyond a double. Then the parser has not moved
                    // past it, and what follows has to be searched by hand: "1e400 x" fails at
                    // column 7.
                    const size_t length = NumberLength(token);
                    if (length == 0) return Syntax(e, doc);
                    const size_t rest = s_.find_first_not_of(" \t\r\n", FirstNonSpace() + length);
                    if (rest != std::string_view::npos) {
                        syntaxError_ = true;
                        return Fail(SyntaxText("the end of the text", rest));
                    }
                    // Tells End not to ask the parser, whose position is still on the number and
                    // would look like leftover text.
                    wholeTextRead_ = true;
                }
                return true;
            }
            case od::json_type::boolean:
            case od::json_type::null: {
                // The parser's own reading of a whole text that is one true, false or null takes
                // "false6" and refuses "null ", so that text is read here.
                const size_t begin = FirstNonSpace();
                const char first = s_[begin];
                const std::string_view literal = first == 't' ? "true" : first == 'f' ? "false" : "null";
                if (s_.substr(begin, literal.size()) != literal)
                    return Syntax(first == 't'   ? simdjson::T_ATOM_ERROR
                                  : first == 'f' ? simdjson::F_ATOM_ERROR
                                                 : simdjson::N_ATOM_ERROR,
                                  doc);
                // For "false6" the literal matches, and the 6 is then reported as text after the
                // end, at column 6.
                const size_t rest = s_.find_first_not_of(" \t\r\n", begin + literal.size());
                if (rest != std::string_view::npos) {
                    syntaxError_ = true;
                    return Fail(SyntaxText("the end of the text", rest));
                }
                wholeTextRead_ = true;
                return true;
            }
        }
        return Syntax(simdjson::TAPE_ERROR, doc);
    }

    // ---------------------------------------------------------------- plumbing
    bool Begin(Scratch& scratch, od::document& doc) {
        const std::string& text = scratch.padded;
        // Opening the document already scans the whole text for bad UTF-8, unclosed texts and
        // control characters, before any value is read.
        if (auto e = scratch.parser.iterate(text.data(), text.size(), text.capacity()).get(doc)) {
            syntaxError_ = true;
            // The parser's first pass finds these without saying where.
            const size_t control = Scan().control;
            if (e == simdjson::UNESCAPED_CHARS && control != std::string_view::npos)
                return Fail(SyntaxText(Expected(e), control));
            // Without a known place, the error is put at the first character that is not white
            // space, which need not be where the trouble lies.
            return Fail(SyntaxText(Expected(e), e == simdjson::EMPTY ? 0 : FirstNonSpace()));
        }
        return true;
    }

    // Where the outermost brackets close (just past them; npos when they never do) and the first
    // control character inside a text, for the errors the parser reports without a position.
    struct Shape {
        size_t rootEnd = std::string_view::npos;
        size_t control = std::string_view::npos;
    };
    // Brackets are only counted, not matched by kind, so the result serves to place an error and
    // does not prove the text well formed.
    Shape Scan() const {
        Shape shape;
        int depth = 0;
        bool inText = false, escaped = false;
        for (size_t i = FirstNonSpace(); i < s_.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(s_[i]);
            if (inText) {
                // The character after a backslash is passed over, so an escaped quote does not end
                // the text and brackets inside texts are not counted.
                if (escaped) escaped = false;
                else if (c == '\\') escaped = true;
                else if (c == '"') inText = false;
                else if (c < 0x20 && shape.control == std::string_view::npos) shape.control = i;
            } else if (c == '"') {
                inText = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0 && shape.rootEnd == std::string_view::npos) {
                // Only the first return to depth 0 counts: {"a":1} {} gives 7, just past the first
                // object.
                shape.rootEnd = i + 1;
            }
        }
        return shape;
    }
    // The parser has no position left once the whole text has been read.
    bool End(od::document& doc) {
        if (wholeTextRead_) return true;
        const char* at = nullptr;
        // Being out of bounds is the good outcome here, as the walk has used up the text. Any
        // other answer means something is left over.
        if (doc.current_location().get(at) == simdjson::OUT_OF_BOUNDS) return true;
        syntaxError_ = true;
        return Fail(SyntaxText("the end of the text", Offset(at)));
    }

    bool Fail(const std::string& why) {
        // The innermost call knows most about the failure and reports first; callers further out
        // cannot overwrite it. The result is false throughout, so a check can fail and return in
        // one statement.
        if (error_.empty()) error_ = why;
        return false;
    }
    bool Syntax(simdjson::error_code code, od::document& doc) {
        // Keeps Run from making a second walk, since a syntax error already takes precedence.
        syntaxError_ = true;
        if (code == simdjson::INCOMPLETE_ARRAY_OR_OBJECT) {
            // Said of the whole text at its start: either it stops early or more follows the end.
            const size_t end = Scan().rootEnd;
            const size_t after = end == std::string_view::npos ? end : s_.find_first_not_of(" \t\r\n", end);
            // In {"tasks": []} x the brackets close at offset 13 and the x is reported at column
            // 15. If nothing follows, or the brackets stay open, the error is placed at the end of
            // the text.
            if (after != std::string_view::npos) return Fail(SyntaxText("the end of the text", after));
            return Fail(SyntaxText(Expected(code), s_.size()));
        }
        const char* at = nullptr;
        // If the parser cannot say where it stands, the end of the text is given as the place.
        return Fail(SyntaxText(Expected(code), doc.current_location().get(at) ? s_.size() : Offset(at)));
    }
    size_t Offset(const char* at) const {
        // The parser's pointers lead into the padded copy, so this works only while `s_` views
        // that same copy. Anything outside it, the padding included, is taken as the end.
        return at >= s_.data() && at <= s_.data() + s_.size() ? static_cast<size_t>(at - s_.data()) : s_.size();
    }
    size_t FirstNonSpace() const {
        const size_t p = s_.find_first_not_of(" \t\r\n");
        // For a text of white space alone this is its size, not npos, so callers can use the
        // result as an offset.
        return p == std::string_view::npos ? s_.size() : p;
    }
    std::string SyntaxText(const char* expected, size_t offset) const {
        // Both numbers start at 1 and columns count bytes, so a two-byte UTF-8 letter moves the
        // column by two.
        size_t line = 1, column = 1;
        for (size_t i = 0; i < offset && i < s_.size(); ++i) {
            if (s_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string text = "not valid JSON: expected ";
        text += expected;
        text += " at line ";
        text += std::to_string(line);
        text += ", column ";
        text += std::to_string(column);
        return text;
    }

    // The caller's text at first; from Run on, a view of the thread's padded copy.
    std::string_view s_;
    Composition& out_;
    size_t count_ = 0;  // tasks read so far (the current one included)
    int point_ = 0;     // 1 or 2 while reading a task's end
    bool sawTasks_ = false;
    bool syntaxError_ = false;
    bool wholeTextRead_ = false;  // checked to its end without the parser
    std::string word_;
    std::string error_;
};
}  // namespace

bool LevelFileReader::Read(std::string_view text, Composition& out, std::string& title, std::string& areaSize,
                           std::string& error) {
    title.clear();
    areaSize.clear();
    error.clear();
    // The flags and counters are never reset between texts, so each text gets a new Reader; what
    // stays warm lives in the thread's Scratch and in `out`.
    Reader reader(text, out);
    return reader.Run(title, areaSize, error);
}
