// The catalogue window Form1: its description, its topics and views, and its four commands.
#pragma once

#include <array>
#include <string_view>

#include "forms/project.h"
#include "forms/window.h"

namespace catalogue {

// The window as stored: 41 records, the form first, each container's controls in stored order.
extern const std::array<forms::ControlRecord, 41> Form1;

// Topic N binds OptionN, LabelN and ImageN; the show command tests the topics in this order.
struct CoinTopic {
    int number;
    std::string_view option;
    std::string_view descriptionBox;
    std::string_view pictureBox;
};
extern const std::array<CoinTopic, 10> CoinTopicTable;

enum class ViewMode { DescriptionView, PictureView };
// The option button that chooses a view, and the box of a topic that the view shows.
std::string_view viewOption(ViewMode view);
std::string_view boxShown(const CoinTopic& topic, ViewMode view);

// The Click handlers of the four command buttons.
void Command1_Click(forms::Window& form);     // "выполнить": show the chosen topic in the chosen view
void Command2_Click(forms::Window& form);     // "очистить": hide every description and picture
void Cmdтермины_Click(forms::Window& form);   // "термины": show the glossary
void Command3_Click(forms::Window& form);     // "выход": end the program

// What the runtime starts: the window and its handlers.
extern const forms::Project CatalogueProject;

}  // namespace catalogue
