// The four commands of the catalogue window.
#include "catalogue_window.h"
#include "command_frame.h"
#include "forms/runtime.h"

namespace catalogue {

using forms::False;
using forms::True;

// For every topic in turn, its description step and then its picture step: a step shows its
// box when both the topic and the step's view are set. It never hides anything.
void Command1_Click(forms::Window& form)
{
    for (const CoinTopic& topic : CoinTopicTable) {
        for (ViewMode view : {ViewMode::DescriptionView, ViewMode::PictureView}) {
            const auto [topicValue, viewValue] = readOptionValues(form, topic.option, viewOption(view));
            if ((isTrue(topicValue) & isTrue(viewValue)) != 0)
                setVisible(form, boxShown(topic, view), True);
        }
    }
}

// Hides all twenty boxes, each topic's description before its picture, whatever they show.
void Command2_Click(forms::Window& form)
{
    for (const CoinTopic& topic : CoinTopicTable) {
        setVisible(form, topic.descriptionBox, False);
        setVisible(form, topic.pictureBox, False);
    }
}

// Shows the glossary; it is no toggle, and nothing hides it again.
void Cmdтермины_Click(forms::Window& form) { setVisible(form, "Text1", True); }

void Command3_Click(forms::Window&) { forms::EndProgram(); }

namespace {

using forms::Event;
constexpr forms::EventBinding kEvents[] = {
    {"Command1", Event::Click, &Command1_Click},
    {"Command2", Event::Click, &Command2_Click},
    {"Cmdтермины", Event::Click, &Cmdтермины_Click},
    {"Command3", Event::Click, &Command3_Click},
};

}  // namespace

const forms::Project CatalogueProject{Form1, kEvents, "icon/zelovir.ico"};

}  // namespace catalogue
