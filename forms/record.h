// The stored description of a window: an ordered tree of control records.
// A record stores only what differs from its class's defaults.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace forms {

enum class ControlClass { Form, Frame, OptionButton, CommandButton, Label, Image, TextBox };

std::string_view className(ControlClass cls);

// Lengths are in twips: 1440 to the inch, 15 to a pixel at 96 dots per inch.
using Twips = int;
inline constexpr Twips kTwipsPerPixel = 15;

struct Place {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;
};

// A colour as stored: 0x00BBGGRR, blue in the high byte.
using Colour = std::uint32_t;
inline constexpr int red(Colour c) { return int(c & 0xFF); }
inline constexpr int green(Colour c) { return int((c >> 8) & 0xFF); }
inline constexpr int blue(Colour c) { return int((c >> 16) & 0xFF); }

// The runtime's truth values.
using TruthValue = std::int16_t;
inline constexpr TruthValue True = -1;
inline constexpr TruthValue False = 0;

struct FontSetting {
    std::string_view face;
    double points = 0;
    int weight = 400;    // 400 normal, 700 bold
    int charset = 204;   // Cyrillic
};

// A text setting: written in the record itself, or embedded content named by its resource path.
struct TextSetting {
    std::string_view value;
    bool embedded = false;
};
constexpr TextSetting text(std::string_view s) { return {s, false}; }
constexpr TextSetting embeddedText(std::string_view path) { return {path, true}; }

struct ControlRecord {
    std::string_view name;
    ControlClass cls = ControlClass::Label;
    std::string_view container;          // empty for the form itself
    Place place;                         // for the form: width and height of its client area
    std::optional<TextSetting> caption;
    std::optional<TextSetting> text;
    std::optional<Colour> backColor;
    std::optional<Colour> foreColor;
    std::optional<Colour> maskColor;
    std::optional<FontSetting> font;
    std::optional<int> tabIndex;
    std::optional<TruthValue> visible;
    std::optional<int> borderStyle;      // 1: fixed single
    std::optional<TruthValue> multiLine;
    std::optional<int> scrollBars;       // 2: vertical
    std::optional<TruthValue> locked;
    std::optional<std::string_view> picture;   // resource path of a JPEG picture
    std::optional<int> startUpPosition;  // 3: the window system places the window
};

using Description = std::span<const ControlRecord>;

}  // namespace forms
