// The stored description of Form1, record by record in stored order. Places are in twips,
// colours 0x00BBGGRR.
#include "catalogue_window.h"

namespace catalogue {
namespace {

using enum forms::ControlClass;
using forms::embeddedText;
using forms::False;
using forms::FontSetting;
using forms::text;
using forms::True;

// Builds the font of the two frames, the command and option buttons, Text1 and Label11, so a
// change of face here reaches all of them while the topic descriptions keep theirs. The size is a
// double because the topic options use 13.5 points; the frames, the buttons and the two view
// options use 18. Weight falls back to 400 when left out, and only Text1 and Label11 pass another,
// 700 at 12 points. The last value, 204, is the same as in serif.
constexpr FontSetting sansSerif(double points, int weight = 400) { return {"MS Sans Serif", points, weight, 204}; }
// Builds the font of the ten topic descriptions, Label1 to Label10, and of nothing else. The
// weight is fixed at 400, so a heavier description would need a parameter such as sansSerif has.
// Two sizes are in use: 14.25 points for topics 1, 2, 7, 8 and 9, and 15.75 for topics 3, 4, 5, 6
// and 10. The box sizes in the table are fixed numbers that do not follow from the font, so a
// larger size calls for a look at the box's place too.
constexpr FontSetting serif(double points) { return {"Times New Roman", points, 400, 204}; }

// Blue stands in the higher byte here: blue FF, green FF, red C0, which is C0FFFF when written red
// first. Frame1 and its ten topic options all take their back colour from this constant, so the
// buttons blend into the frame, and a change here keeps them matched. A colour copied from a
// red-first notation must have its outer bytes swapped before it goes into this table.
constexpr forms::Colour kPaleCyan = 0x00FFFFC0;
// Back colour of Frame2 and of its two view options. Blue 80, green 80, red 00 makes 008080 red
// first, the value the first-frame benchmark waits for at pixel (332, 724) and the minimal window
// is filled with, so all three must change together. At 15 twips to the pixel Frame2 starts at
// (32, 584), which puts that point at twips (4500, 2100) inside it. This lies below Option12 and
// Text1, which end at 2055, and above the buttons, which start at 2160; moving those controls can
// cover the point.
constexpr forms::Colour kTeal = 0x00808000;

}  // namespace

// The handlers find controls by these names, so a renamed record must be renamed in
// CoinTopicTable, viewOption, the event bindings or the glossary command as well. A container's
// record stands before those placed in it, and their places count from its corner. The form's
// 19080 by 11595 twips are 1272 by 773 pixels at 15 twips each, the size the benchmarks use. Text1
// and the twenty topic boxes start hidden. Descriptions overlap one another, as do pictures, so
// topics shown in turn pile up until Command2 hides them. With too few records the array would
// still compile, its tail filled with default ones.
const std::array<forms::ControlRecord, 41> Form1 = {{
    {.name = "Form1", .cls = Form, .place = {0, 0, 19080, 11595}, .caption = text("Зеловир "),
     .picture = "pictures/background.jpg", .startUpPosition = 3},

    // The action frame, bottom left.
    {.name = "Frame2", .cls = Frame, .container = "Form1", .place = {480, 8760, 10215, 2895},
     .caption = text("ДЕЙСТВИЯ"), .backColor = kTeal, .font = sansSerif(18), .tabIndex = 2},
    {.name = "Text1", .cls = TextBox, .container = "Frame2", .place = {2280, 720, 7815, 1335},
     .text = embeddedText("glossary.txt"), .backColor = 0x0000FFFF, .foreColor = 0x00FF0000,
     .font = sansSerif(12, 700), .tabIndex = 29, .visible = False, .multiLine = True, .scrollBars = 2, .locked = True},
    {.name = "Cmdтермины", .cls = CommandButton, .container = "Frame2", .place = {4920, 2160, 1815, 615},
     .caption = text("термины"), .font = sansSerif(18), .tabIndex = 28},
    {.name = "Command3", .cls = CommandButton, .container = "Frame2", .place = {7680, 2160, 1455, 615},
     .caption = text("выход"), .font = sansSerif(18), .tabIndex = 17},
    {.name = "Command2", .cls = CommandButton, .container = "Frame2", .place = {2520, 2160, 1815, 615},
     .caption = text("очистить"), .font = sansSerif(18), .tabIndex = 16},
    {.name = "Command1", .cls = CommandButton, .container = "Frame2", .place = {120, 2160, 2175, 615},
     .caption = text("выполнить"), .backColor = 0x00FFFF00, .maskColor = 0x00E0E0E0, .font = sansSerif(18), .tabIndex = 15},
    {.name = "Option12", .cls = OptionButton, .container = "Frame2", .place = {120, 1320, 1935, 735},
     .caption = text("история"), .backColor = kTeal, .font = sansSerif(18), .tabIndex = 14},
    {.name = "Option11", .cls = OptionButton, .container = "Frame2", .place = {120, 480, 2055, 735},
     .caption = text("картинка"), .backColor = kTeal, .font = sansSerif(18), .tabIndex = 13},
    {.name = "Label11", .cls = Label, .container = "Frame2", .place = {2280, 0, 7935, 735},
     .caption = embeddedText("advice.txt"), .backColor = 0x00C00000, .foreColor = 0x0000FFFF,
     .font = sansSerif(12, 700), .tabIndex = 27, .borderStyle = 1},

    // The topic frame across the top.
    {.name = "Frame1", .cls = Frame, .container = "Form1", .place = {1080, 120, 16815, 2295},
     .caption = text("МОНЕТЫ"), .backColor = kPaleCyan, .font = sansSerif(18), .tabIndex = 0},
    {.name = "Option10", .cls = OptionButton, .container = "Frame1", .place = {13920, 1320, 2655, 855},
     .caption = text("Города воинской славы"), .backColor = kPaleCyan, .font = sansSerif(13.5), .tabIndex = 12},
    {.name = "Option9", .cls = OptionButton, .container = "Frame1", .place = {11040, 1440, 2655, 735},
     .caption = text("города - герои     в ВОВ"), .backColor = kPaleCyan, .font = sansSerif(13.5), .tabIndex = 11},
    {.name = "Option8", .cls = OptionButton, .container = "Frame1", .place = {7560, 1440, 3135, 735},
     .caption = text("дзюдо в Челябинске"), .backColor = kPaleCyan, .font = sansSerif(13.5), .tabIndex = 10},
    {.name = "Option7", .cls = OptionButton, .container = "Frame1", .place = {2400, 1440, 4935, 735},
     .caption = text(" 200 - летие победы России в Отечественной войне 1812 года "), .backColor = kPaleCyan,
     .font = sansSerif(13.5), .tabIndex = 9},
    {.name = "Option6", .cls = OptionButton, .container = "Frame1", .place = {240, 1440, 1815, 735},
     .caption = text("Сочи 2014"), .backColor = kPaleCyan, .font = sansSerif(13.5), .tabIndex = 8},
    {.name = "Option5", .cls = OptionButton, .container = "Frame1", .place = {14160, 480, 2415, 735},
     .caption = text("40 лет полёта Ормелина"), .backColor = kPaleCyan, .font = sansSerif(13.5), .tabIndex = 7},
    {.name = "Option4", .cls = OptionButton, .container = "Frame1", .place = {11040, 480, 2655, 735},
     .caption = text("55 лет Великой Победы"), .backColor = kPaleCyan, .font = sansSerif(13.5), .tabIndex = 6},
    {.name = "Option3", .cls = OptionButton, .container = "Frame1", .place = {7560, 480, 2535, 735},
     .caption = text("60 лет Великой Победы"), .backColor = kPaleCyan, .font = sansSerif(13.5), .tabIndex = 4},
    {.name = "Option2", .cls = OptionButton, .container = "Frame1", .place = {2640, 480, 3855, 735},
     .caption = text("всероссийская перепись населения 2010 года"), .backColor = kPaleCyan,
     .font = sansSerif(13.5), .tabIndex = 3},
    {.name = "Option1", .cls = OptionButton, .container = "Frame1", .place = {240, 480, 2175, 735},
     .caption = text("денга 1749 г."), .backColor = kPaleCyan, .font = sansSerif(13.5), .tabIndex = 1},

    // The description boxes, right.
    {.name = "Label10", .cls = Label, .container = "Form1", .place = {11520, 3840, 6255, 4455},
     .caption = embeddedText("descriptions/10.txt"), .backColor = 0x00FFFF00, .font = serif(15.75), .tabIndex = 26,
     .visible = False, .borderStyle = 1},
    {.name = "Label9", .cls = Label, .container = "Form1", .place = {11280, 3240, 6255, 6135},
     .caption = embeddedText("descriptions/09.txt"), .backColor = 0x0000FFFF, .font = serif(14.25), .tabIndex = 25,
     .visible = False, .borderStyle = 1},
    {.name = "Label8", .cls = Label, .container = "Form1", .place = {10920, 2880, 6735, 7815},
     .caption = embeddedText("descriptions/08.txt"), .backColor = 0x00800080, .foreColor = 0x00FFFFFF,
     .font = serif(14.25), .tabIndex = 24, .visible = False, .borderStyle = 1},
    {.name = "Label7", .cls = Label, .container = "Form1", .place = {11280, 3000, 7335, 7215},
     .caption = embeddedText("descriptions/07.txt"), .backColor = 0x0080FF80, .font = serif(14.25), .tabIndex = 23,
     .visible = False, .borderStyle = 1},
    {.name = "Label6", .cls = Label, .container = "Form1", .place = {11280, 3240, 6615, 5535},
     .caption = embeddedText("descriptions/06.txt"), .backColor = 0x00FFC0FF, .font = serif(15.75), .tabIndex = 22,
     .visible = False, .borderStyle = 1},
    {.name = "Label5", .cls = Label, .container = "Form1", .place = {11280, 3120, 6495, 6135},
     .caption = embeddedText("descriptions/05.txt"), .backColor = 0x00FF8080, .foreColor = 0x00FFFFFF,
     .font = serif(15.75), .tabIndex = 21, .visible = False, .borderStyle = 1},
    {.name = "Label4", .cls = Label, .container = "Form1", .place = {11280, 3000, 6495, 6375},
     .caption = embeddedText("descriptions/04.txt"), .backColor = 0x000040C0, .foreColor = 0x00FFFFFF,
     .font = serif(15.75), .tabIndex = 20, .visible = False, .borderStyle = 1},
    {.name = "Label3", .cls = Label, .container = "Form1", .place = {11280, 2880, 6615, 6375},
     .caption = embeddedText("descriptions/03.txt"), .backColor = 0x00FFC0C0, .font = serif(15.75), .tabIndex = 19,
     .visible = False, .borderStyle = 1},
    {.name = "Label2", .cls = Label, .container = "Form1", .place = {11400, 3240, 6495, 5175},
     .caption = embeddedText("descriptions/02.txt"), .backColor = 0x0000FF00, .font = serif(14.25), .tabIndex = 18,
     .visible = False, .borderStyle = 1},

    // The picture boxes, left: each exactly its picture's size.
    {.name = "Image10", .cls = Image, .container = "Form1", .place = {1080, 2880, 8055, 5310}, .visible = False,
     .borderStyle = 1, .picture = "pictures/topic10.jpg"},
    {.name = "Image9", .cls = Image, .container = "Form1", .place = {1080, 2520, 6690, 6345}, .visible = False,
     .picture = "pictures/topic09.jpg"},
    {.name = "Image8", .cls = Image, .container = "Form1", .place = {2160, 3600, 6915, 3390}, .visible = False,
     .picture = "pictures/topic08.jpg"},
    {.name = "Image7", .cls = Image, .container = "Form1", .place = {1080, 3000, 9000, 5190}, .visible = False,
     .picture = "pictures/topic07.jpg"},
    {.name = "Image6", .cls = Image, .container = "Form1", .place = {3960, 3120, 5895, 4335}, .visible = False,
     .picture = "pictures/topic06.jpg"},
    {.name = "Image5", .cls = Image, .container = "Form1", .place = {1200, 3240, 7500, 3750}, .visible = False,
     .picture = "pictures/topic05.jpg"},
    {.name = "Image4", .cls = Image, .container = "Form1", .place = {2280, 3480, 5490, 3105}, .visible = False,
     .picture = "pictures/topic04.jpg"},
    {.name = "Image3", .cls = Image, .container = "Form1", .place = {1200, 3240, 7500, 3750}, .visible = False,
     .picture = "pictures/topic03.jpg"},
    {.name = "Image2", .cls = Image, .container = "Form1", .place = {120, 2760, 9945, 5445}, .visible = False,
     .picture = "pictures/topic02.jpg"},
    {.name = "Image1", .cls = Image, .container = "Form1", .place = {120, 2760, 10065, 5475}, .visible = False,
     .picture = "pictures/topic01.jpg"},

    {.name = "Label1", .cls = Label, .container = "Form1", .place = {10920, 2880, 6975, 7695},
     .caption = embeddedText("descriptions/01.txt"), .backColor = 0x0080C0FF, .font = serif(14.25), .tabIndex = 5,
     .visible = False, .borderStyle = 1},
}};

}  // namespace catalogue
