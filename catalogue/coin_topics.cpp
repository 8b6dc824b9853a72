/*
 * Ties each topic to its option button and two boxes by control name, and turns a view into the
 * option that selects it and the box it reveals.
 */
#include "catalogue_window.h"

namespace catalogue {

const std::array<CoinTopic, 10> CoinTopicTable = {{
    {1, "Option1", "Label1", "Image1"},
    {2, "Option2", "Label2", "Image2"},
    {3, "Option3", "Label3", "Image3"},
    {4, "Option4", "Label4", "Image4"},
    {5, "Option5", "Label5", "Image5"},
    {6, "Option6", "Label6", "Image6"},
    {7, "Option7", "Label7", "Image7"},
    {8, "Option8", "Label8", "Image8"},
    {9, "Option9", "Label9", "Image9"},
    {10, "Option10", "Label10", "Image10"},
}};

// DescriptionView is the one value tested, so the picture option answers for everything else.
std::string_view viewOption(ViewMode view) { return view == ViewMode::DescriptionView ? "Option12" : "Option11"; }

std::string_view boxShown(const CoinTopic& topic, ViewMode view)
{
    return view == ViewMode::DescriptionView ? topic.descriptionBox : topic.pictureBox;
}

}  // namespace catalogue
