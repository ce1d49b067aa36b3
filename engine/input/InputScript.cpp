/*
 * Parses a line-based script into commands and plays them as injected input, frame by frame. Parse
 * gives up at the first bad line, so a script with a bad line yields no commands at all. Step
 * calls RunFrame on the current command and moves on until one uses the frame. m_frame counts the
 * calls made for the current command, and each verb decides from that count what to inject and
 * when it is finished. A command that can't be carried out records an error with its line number,
 * and Step stops there.
 */
#include "engine/input/InputScript.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/gui/DebugConsole.h"
#include "engine/gui/GUI.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Gyroscope.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"

namespace Engine {

namespace {
// Numbers each verb takes.
const std::map<std::string, size_t, std::less<>> kArity = {
    {"wait", 1},  {"frames", 1}, {"tap", 2},  {"drag", 5},  {"pinch", 5}, {"tilt", 3},
    {"until", 1}, {"stick", 4},  {"dpad", 2}, {"mouse", 2}, {"click", 2}, {"snap", 0},
};

// A key line's names: "leftCtrl+r" is a chord of two keys; an empty name is unknown.
std::vector<std::string> SplitChord(const std::string& text) {
    std::vector<std::string> names;
    size_t start = 0;
    while (true) {
        // For "leftCtrl+r" the plus is at 8, giving "leftCtrl" and then "r" from 9. A leading,
        // doubled or trailing plus gives an empty name, which is kept so that Parse can refuse the
        // line.
        const size_t plus = text.find('+', start);
        names.push_back(text.substr(start, plus == std::string::npos ? std::string::npos : plus - start));
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    return names;
}

// The pad the script's gamepad lines play on, connected by the first of them.
void EnsurePad() {
    // A pad that is already there is used as it is, under its own name.
    if (!Gamepad::current()) Gamepad::Connect("Scripted Xbox Controller");
}

// The largest frame count and dial index a line may give: every whole number up to it is exact
// in a float, and a frame count stays far inside an int.
constexpr float kMaxWhole = 16777216.0f;
// The longest time a line may give, in seconds (a day).
constexpr float kMaxSeconds = 86400.0f;

// The whole token must be a number: "5px" stops after one character of three and is refused. stof
// throws on words and on values out of range, and isfinite turns away "inf" and "nan". out may
// have been written even when the result is false.
bool ParseNumber(const std::string& token, float& out) {
    try {
        size_t used = 0;
        out = std::stof(token, &used);
        return used == token.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

std::string Trim(std::string s) {
    // The '\r' matters for files with CR LF line ends, where getline leaves it at the end of the
    // line.
    const char* ws = " \t\r";
    // For a string of blanks this erases everything, and the next line then erases from npos + 1 =
    // 0, which is fine on an empty string.
    s.erase(0, s.find_first_not_of(ws));
    s.erase(s.find_last_not_of(ws) + 1);
    return s;
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string* error) {
    InputScript script;
    std::istringstream in{std::string(text)};
    std::string raw;
    int lineNo = 0;
    // Captures lineNo by reference, so the message names the line being read at the time of the
    // failure.
    auto fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = raw;
        // A '#' starts a comment anywhere, inside quotes too, so no text in a script can contain
        // one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        line = Trim(line);
        if (line.empty()) continue;
        std::istringstream words(line);
        Command c;
        c.line = lineNo;
        words >> c.verb;
        std::vector<std::string> tokens;
        for (std::string t; words >> t;) tokens.push_back(t);
        if (c.verb == "type") {
            // type "TEXT": the text typed into the focused field, quotes optional.
            std::string rest = Trim(line.substr(4));
            // Quotes come off only as a pair; the size test stops a lone quote from counting as
            // both ends.
            if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"')
                rest = rest.substr(1, rest.size() - 2);
            if (rest.empty()) return fail("type needs a text");
            c.text = rest;
            script.m_commands.push_back(std::move(c));
            continue;
        }
        if (c.verb == "key" || c.verb == "button") {
            // key NAME / key NAME+NAME (a chord) / button NAME: names checked now so a typo fails
            // the parse.
            if (tokens.size() != 1) return fail(c.verb + " takes one name");
            // One unknown key refuses the whole chord, so playing can look the codes up again
            // without checking them.
            bool known = true;
            if (c.verb == "key") {
                for (const std::string& name : SplitChord(tokens[0]))
                    if (Keyboard::CodeOf(name) < 0) known = false;
            } else {
                known = Gamepad::ButtonOf(tokens[0]) != GamepadButton::Count;
            }
            if (!known) return fail("unknown " + c.verb + " '" + tokens[0] + "'");
            c.text = tokens[0];
            script.m_commands.push_back(std::move(c));
            continue;
        }
        if (c.verb == "dial") {
            // dial NAME INDEX: a name and a whole index of 0 or more.
            float index = 0;
            if (tokens.size() != 2 || !ParseNumber(tokens[1], index) || index < 0 ||
                index != std::floor(index))
                return fail("dial takes a dial name and an item index of 0 or more");
            // Checked on the token in double, because the float in index has already been rounded
            // and would let 16777217 through as 16777216.
            if (std::strtod(tokens[1].c_str(), nullptr) > kMaxWhole)
                return fail("dial takes an item index of at most 16777216, not " + tokens[1]);
            c.text = tokens[0];
            c.numbers.push_back(index);
            script.m_commands.push_back(std::move(c));
            continue;
        }
        if (c.verb == "shot") {
            // shot NAME: a file name of its own, never a path.
            if (tokens.size() != 1) return fail("shot takes one name");
            // With no dots or slashes allowed, the name can't carry a folder or an extension.
            for (char ch : tokens[0])
                if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_' && ch != '-')
                    return fail("shot takes a name of letters, digits, '_' and '-', not '" + tokens[0] + "'");
            c.text = tokens[0];
            script.m_commands.push_back(std::move(c));
            continue;
        }
        if (c.verb == "gui") {
            // gui slide NAME VALUE / gui pick NAME INDEX: the name is everything before the
            // last number, quotes optional.
            if (!tokens.empty() && (tokens[0] == "slide" || tokens[0] == "pick")) {
                const bool pick = tokens[0] == "pick";
                float v = 0;
                if (tokens.size() < 3 || !ParseNumber(tokens.back(), v))
                    return fail(pick ? "gui pick takes a grid name and a cell index"
                                     : "gui slide takes a slider name and a value");
                if (pick && (v < 0 || v != std::floor(v) || v > kMaxWhole))
                    return fail("gui pick takes a whole cell index of 0 or more, not " + tokens.back());
                std::string rest = Trim(line.substr(line.find(tokens[0]) + tokens[0].size()));
                // Cutting at the last occurrence keeps numbers that belong to the name: "gui slide
                // Level 2 0.5" leaves "Level 2 0.5", and then "Level 2".
                rest = Trim(rest.substr(0, rest.rfind(tokens.back())));
                if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"')
                    rest = rest.substr(1, rest.size() - 2);
                // The first number tells RunFrame which gui action to run: 0 press, 1 type, 2
                // slide, 3 pick. The value or index follows it. Keep both places in step.
                c.numbers.push_back(pick ? 3.0f : 2.0f);
                c.numbers.push_back(v);
                c.text = rest;
                script.m_commands.push_back(std::move(c));
                continue;
            }
            // gui press LABEL / gui type TEXT: the rest of the line, quotes optional.
            if (tokens.size() < 2 || (tokens[0] != "press" && tokens[0] != "type"))
                return fail("gui takes press LABEL, type TEXT, slide NAME VALUE or pick NAME INDEX");
            std::string rest = Trim(line.substr(line.find(tokens[0]) + tokens[0].size()));
            if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"')
                rest = rest.substr(1, rest.size() - 2);
            c.numbers.push_back(tokens[0] == "press" ? 0.0f : 1.0f);
            c.text = rest;
            script.m_commands.push_back(std::move(c));
            continue;
        }
        if (c.verb == "console") {
            // console NAME [VALUE]: the value is the rest of the line, quotes optional.
            if (tokens.empty()) return fail("console takes an option name and maybe a value");
            c.text = tokens[0];
            // The search starts after the verb, since an option's name may also occur inside it:
            // in "console on 1" a search from 0 would find the "on" of "console" and take the
            // wrong rest.
            std::string rest = Trim(line.substr(line.find(tokens[0], c.verb.size()) + tokens[0].size()));
            if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"')
                rest = rest.substr(1, rest.size() - 2);
            // 0 means no value was given, 1 that there is one. An empty pair of quotes counts as
            // none.
            c.numbers.push_back(rest.empty() ? 0.0f : 1.0f);
            c.value = rest;
            script.m_commands.push_back(std::move(c));
            continue;
        }
        if (c.verb == "stick") {
            // stick left|right X Y S: the side is a word, the rest numbers.
            if (tokens.empty() || (tokens[0] != "left" && tokens[0] != "right"))
                return fail("stick needs left or right");
            // The side moves to text and leaves the tokens, so that the remaining three can all be
            // parsed as numbers.
            c.text = tokens[0];
            tokens.erase(tokens.begin());
        }
        auto arity = kArity.find(c.verb);
        if (arity == kArity.end()) return fail("unknown command '" + c.verb + "'");
        if (c.verb == "stick") {
            if (tokens.size() != 3) return fail("stick takes a side and 3 numbers");
            for (const auto& t : tokens) {
                float v = 0;
                if (!ParseNumber(t, v)) return fail("not a number: '" + t + "'");
                c.numbers.push_back(v);
            }
            if (c.numbers.back() < 0) return fail("stick needs a time of 0 or more");
            if (c.numbers.back() > kMaxSeconds) return fail("stick takes a time of at most 86400 s");
            script.m_commands.push_back(std::move(c));
            continue;
        }
        if (c.verb == "until") {
            // until TEXT S: the text is everything before the last number, quotes optional.
            if (tokens.size() < 2) return fail("until needs a text and a time-out");
            float s = 0;
            if (!ParseNumber(tokens.back(), s) || s < 0) return fail("until needs a time-out in seconds");
            if (s > kMaxSeconds) return fail("until takes a time-out of at most 86400 s");
            c.numbers.push_back(s);
            // For 'until "Level 3" 10' the rest is '"Level 3" 10'; cutting at the last "10" and
            // taking the quotes off leaves the text Level 3.
            std::string rest = Trim(line.substr(5));
            rest = Trim(rest.substr(0, rest.rfind(tokens.back())));
            if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"')
                rest = rest.substr(1, rest.size() - 2);
            if (rest.empty()) return fail("until needs a text");
            c.text = rest;
        } else if (c.verb == "tap" && tokens.size() == 1 && tokens[0].size() > 1 && tokens[0][0] == '@') {
            // A non-empty text marks a tap on a named object. RunFrame relies on that to tell it
            // from a tap at coordinates, as this form has no numbers.
            c.text = tokens[0].substr(1);
        } else {
            if (tokens.size() != arity->second)
                return fail(c.verb + " takes " + std::to_string(arity->second) + " numbers");
            for (const auto& t : tokens) {
                float v = 0;
                if (!ParseNumber(t, v)) return fail("not a number: '" + t + "'");
                c.numbers.push_back(v);
            }
            // These verbs have their time as the last number, which is why back() is the one
            // checked.
            bool timed = c.verb == "wait" || c.verb == "drag" || c.verb == "pinch" || c.verb == "tilt";
            if (timed && c.numbers.back() < 0) return fail(c.verb + " needs a time of 0 or more");
            if (timed && c.numbers.back() > kMaxSeconds)
                return fail(c.verb + " takes a time of at most 86400 s");
            if (c.verb == "frames" && (c.numbers[0] < 0 || c.numbers[0] != std::floor(c.numbers[0])))
                return fail("frames needs a whole number of 0 or more");
            // Read again in double: a float would round 16777217 down to the largest allowed.
            if (c.verb == "frames" && std::strtod(tokens[0].c_str(), nullptr) > kMaxWhole)
                return fail("frames takes at most 16777216 frames, not " + tokens[0]);
        }
        script.m_commands.push_back(std::move(c));
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string* error) {
    std::ifstream f(path);
    if (!f) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    auto script = Parse(ss.str(), error);
    if (!script && error) *error = path + ": " + *error;
    return script;
}

int InputScript::Frames(float seconds) const {
    // Written as a negation so that a NaN frame time gives 0 frames too, as zero and negative ones
    // do.
    if (!(frameTime > 0)) return 0;
    // Rounds to the nearest frame: 0.5 s at 0.02 s a frame is 25 frames. The cap below keeps a
    // tiny frame time from giving a count that doesn't fit an int.
    const double frames = std::round(static_cast<double>(seconds) / frameTime);
    return frames < kMaxWhole ? static_cast<int>(frames) : static_cast<int>(kMaxWhole);
}

void InputScript::Fail(const Command& c, const std::string& why) {
    m_error = "line " + std::to_string(c.line) + ": " + why;
}

// A command that returns false costs no frame, and the next one starts in the same call. A tap
// uses calls 0 and 1; its third returns false, so the following command begins in that third
// frame. On a failure m_index stays on the command and the frame isn't counted.
void InputScript::Step() {
    while (!Done()) {
        const Command& c = m_commands[m_index];
        bool used = RunFrame(c);
        if (Failed()) return;
        if (used) {
            if (m_frames < std::numeric_limits<int>::max()) ++m_frames;
            return;
        }
        ++m_index;
        m_frame = 0;
    }
}

// Returns true when the command used this frame, false when it is finished. m_frame has already
// moved on when the verb looks at f, so f is 0 on a command's first call.
bool InputScript::RunFrame(const Command& c) {
    const int f = m_frame++;
    const auto& n = c.numbers;
    if (c.verb == "wait" || c.verb == "frames") {
        int len = c.verb == "wait" ? Frames(n[0]) : static_cast<int>(n[0]);
        return f < len;
    }
    if (c.verb == "tap") {
        if (f == 0) {
            Vector2 p;
            if (!c.text.empty()) {
                // The object is looked up once, as the tap begins. With no Locate set it counts as
                // not seen.
                std::optional<Vector2> seen = Locate ? Locate(c.text) : std::nullopt;
                if (!seen) {
                    Fail(c, "tap @" + c.text + ": the object is not seen on the screen");
                    return false;
                }
                p = *seen;
            } else {
                p = {n[0], n[1]};
            }
            if (Tapped) Tapped(p, c.text, c.line);
            Input::BeginTouch(0, p);
            return true;
        }
        if (f == 1) {
            Input::EndTouch(0);
            return true;
        }
        return false;
    }
    if (c.verb == "drag" || c.verb == "pinch") {
        // At least one frame, as t divides by len. With len = 30 the touch begins at f = 0, moves
        // from 1 to 30, where t reaches 1, and lifts at 31 without a position, so it ends where
        // the last move left it.
        const int len = std::max(1, Frames(n[4]));
        if (f > len + 1) return false;
        if (f == len + 1) {
            Input::EndTouch(0);
            if (c.verb == "pinch") Input::EndTouch(1);
            return true;
        }
        const float t = static_cast<float>(f) / static_cast<float>(len);
        if (c.verb == "drag") {
            Vector2 p = Lerp({n[0], n[1]}, {n[2], n[3]}, t);
            f == 0 ? Input::BeginTouch(0, p) : Input::MoveTouch(0, p);
        } else {
            // The fingers sit on a level line around the centre, n[2] apart at first and n[3] at
            // the end. For centre x = 100 and 40 to 80, halfway gives half = 30 and fingers at 70
            // and 130.
            float half = (n[2] + (n[3] - n[2]) * t) / 2;
            Vector2 a{n[0] - half, n[1]}, b{n[0] + half, n[1]};
            if (f == 0) {
                Input::BeginTouch(0, a);
                Input::BeginTouch(1, b);
            } else {
                Input::MoveTouch(0, a);
                Input::MoveTouch(1, b);
            }
        }
        return true;
    }
    if (c.verb == "tilt") {
        // The gyroscope keeps its last rate, so one sample starts the turn and a zero one ends it
        // len frames later. With len = 0 both would be injected in one frame and the zero would
        // replace the rate before it was read.
        const int len = std::max(1, Frames(n[2]));
        if (f == 0) Input::gyro().InjectRotationRate({n[0], n[1], 0});
        if (f == len) Input::gyro().InjectRotationRate(Vector3::zero());
        return f <= len;
    }
    if (c.verb == "key" || c.verb == "button" || c.verb == "dpad" || c.verb == "click") {
        // Down on the first frame, up on the second.
        if (f > 1) return false;
        const bool down = f == 0;
        if (c.verb == "key") {
            // A chord's keys go down together and up together.
            for (const std::string& name : SplitChord(c.text)) Keyboard::SetKey(Keyboard::CodeOf(name), down);
        } else if (c.verb == "button") {
            EnsurePad();
            Gamepad::SetButton(Gamepad::ButtonOf(c.text), down);
        } else if (c.verb == "dpad") {
            EnsurePad();
            Gamepad::SetDPad(down ? Vector2{n[0], n[1]} : Vector2::zero());
        } else {
            // The first frame queues two mouse states, the move and then the press, and the mouse
            // plays one per frame. From an empty queue the pointer arrives first, the button goes
            // down a frame later and up on the third, one frame after this command has ended.
            if (down) Input::SetMousePosition({n[0], n[1]});
            Input::SetMouseButton(0, down);
        }
        return true;
    }
    if (c.verb == "mouse") {
        if (f > 0) return false;
        Input::SetMousePosition({n[0], n[1]});
        return true;
    }
    if (c.verb == "stick") {
        // Held for S seconds, then let go.
        const int len = std::max(1, Frames(n[2]));
        EnsurePad();
        Vector2 v = f < len ? Vector2{n[0], n[1]} : Vector2::zero();
        if (f == 0 || f == len) c.text == "left" ? Gamepad::SetLeftStick(v) : Gamepad::SetRightStick(v);
        return f <= len;
    }
    if (c.verb == "type") {
        // Typed on the first frame, taken at the next input update.
        if (f == 0) Keyboard::TypeText(c.text);
        return f == 0;
    }
    if (c.verb == "snap") {
        if (f > 0) return false;
        if (!Snap)
            Fail(c, "snap: this run has no camera to snap with");
        else
            Snap();
        return true;
    }
    if (c.verb == "dial") {
        if (f > 0) return false;
        // A missing Dial callback and one that returns false fail alike.
        if (!Dial || !Dial(c.text, static_cast<int>(n[0])))
            Fail(c, "dial " + c.text + ": no such dial item in this run");
        return true;
    }
    if (c.verb == "shot") {
        // Uses no frame, so the next command starts in the same one. Without a Shot callback the
        // line is passed over, while snap fails without its own.
        if (Shot) Shot(c.text);
        return false;
    }
    if (c.verb == "gui") {
        // Taken by the next GUI pass, which runs in the frame this one starts.
        if (f > 0) return false;
        if (n[0] == 0)
            GUI::Press(c.text);
        else if (n[0] == 1)
            GUI::Type(c.text);
        else if (n[0] == 2)
            GUI::Slide(c.text, n[1]);
        else
            GUI::Pick(c.text, static_cast<int>(n[1]));
        return true;
    }
    if (c.verb == "console") {
        if (f > 0) return false;
        const DebugConsole::Option* option = DebugConsole::FindOption(c.text);
        std::string error;
        // The null test comes first because the next branch reads option->kind. A name alone
        // prints the option's value, but an Action has none to print, so it goes on to SetOption
        // with an empty value.
        if (!option)
            Fail(c, "console: no option " + c.text);
        else if (n[0] == 0 && option->kind != DebugConsole::OptionKind::Action)
            Debug::Log("[Console] " + c.text + " = " + DebugConsole::GetOption(c.text).value_or(""));
        else if (!DebugConsole::SetOption(c.text, c.value, &error))
            Fail(c, "console: " + error);
        return true;
    }
    if (c.verb == "until") {
        // Tested before the time-out, so a text that appears just as the time runs out still
        // counts. The next command then starts in this same frame.
        if (Printed && Printed(c.text)) return false;
        // With 0.5 s frames and a time-out of 2, f = 0 to 3 wait and f = 4 fails, as 4 * 0.5
        // reaches 2. A time-out of 0 fails at once unless the text is already there.
        if (static_cast<float>(f) * frameTime >= n[0]) {
            Fail(c, "until \"" + c.text + "\": not printed within " + std::to_string(n[0]) + " s");
            return false;
        }
        return true;
    }
    return false;
}

}  // namespace Engine
