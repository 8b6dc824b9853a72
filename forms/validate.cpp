/*
 * Walks the records once in order and collects a line for each failed check, so one record can add
 * several. Names and tab indexes seen so far are remembered, which makes the order of the records
 * matter: containers are looked up among the names already met. Only a missing form at the front
 * stops the walk before it starts.
 */
#include "validate.h"

#include <map>
#include <set>

namespace forms {
namespace {

std::string named(const ControlRecord& r) { return std::string(r.name) + ": "; }

// A negative multiple also leaves remainder 0, so positions left of or above the container's
// origin pass.
bool whole(Twips t) { return t % kTwipsPerPixel == 0; }

}  // namespace

std::vector<std::string> validate(Description description)
{
    std::vector<std::string> problems;
    if (description.empty() || description.front().cls != ControlClass::Form) {
        problems.push_back("the first record must be the form");
        return problems;
    }
    std::map<std::string_view, ControlClass> seen;
    std::set<int> tabIndexes;
    for (std::size_t i = 0; i < description.size(); ++i) {
        const ControlRecord& r = description[i];
        if (r.name.empty())
            problems.push_back("record " + std::to_string(i) + " has no name");
        // emplace keeps the first entry, so after a duplicate name, container lookups still see
        // the class of the earlier record.
        if (!seen.emplace(r.name, r.cls).second)
            problems.push_back(named(r) + "duplicate name");
        if (i == 0) {
            if (!r.container.empty())
                problems.push_back(named(r) + "the form has no container");
        } else {
            if (r.cls == ControlClass::Form)
                problems.push_back(named(r) + "only the first record may be a form");
            // A container listed further down is not in the map yet and counts as not found.
            auto container = seen.find(r.container);
            if (container == seen.end())
                problems.push_back(named(r) + "container " + std::string(r.container) + " does not come before it");
            else if (container->second != ControlClass::Form && container->second != ControlClass::Frame)
                problems.push_back(named(r) + "container " + std::string(r.container) + " cannot hold controls");
        }
        const Place& p = r.place;
        if (!whole(p.left) || !whole(p.top) || !whole(p.width) || !whole(p.height))
            problems.push_back(named(r) + "place is not a whole number of pixels");
        if (p.width <= 0 || p.height <= 0)
            problems.push_back(named(r) + "has no size");
        // Records without an index are skipped. The set spans the whole window, so two controls
        // with TabIndex 4 clash even in different frames.
        if (r.tabIndex && !tabIndexes.insert(*r.tabIndex).second)
            problems.push_back(named(r) + "duplicate TabIndex " + std::to_string(*r.tabIndex));
        if (r.cls == ControlClass::Image && !r.picture)
            problems.push_back(named(r) + "a picture box needs its picture");
    }
    return problems;
}

}  // namespace forms
