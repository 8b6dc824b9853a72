// The catalogue window built on the offscreen platform for a test, with the runtime's end and
// error report replaced by recorders so that the test process survives both.
#pragma once

#include <QTest>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue_window.h"
#include "forms/builder.h"
#include "forms/runtime.h"

namespace testing {

// Copies the details out of the exception, so a test can look at them after it is gone. The
// optional fields stay empty for an error that is not a property access.
struct ReportedError {
    std::string what;
    std::optional<forms::Status> status;
    std::string control;
    std::optional<forms::ControlClass> interface;
    std::optional<forms::Member> member;
};

class CatalogueFixture {
public:
    // Installs the recorders before building the window, so that they already cover its
    // construction. Both capture this; the unique_ptr and the declared destructor keep the fixture
    // from being copied or moved, which would leave them pointing elsewhere.
    CatalogueFixture()
    {
        forms::setEndRoutine([this](int code) { endCodes.push_back(code); });
        forms::setErrorReport([this](const forms::RuntimeError& e, forms::Window&) {
            ReportedError r{e.what(), {}, {}, {}, {}};
            if (auto* a = dynamic_cast<const forms::PropertyAccessError*>(&e)) {
                r.status = a->status();
                r.control = a->control();
                r.interface = a->interface();
                r.member = a->member();
            }
            reports.push_back(r);
        });
        window = forms::buildWindow(catalogue::CatalogueProject);
        form()->show();
        form()->activateWindow();
        // Keyboard focus needs an active window. A timeout only warns, so a later focus check may
        // be the first to fail.
        if (!QTest::qWaitForWindowExposed(form()) || !QTest::qWaitForWindowActive(form()))
            qWarning("the catalogue window did not become active");
    }
    ~CatalogueFixture()
    {
        // The window goes while the recorders are still set, and they are cleared before the
        // vectors they write to are destroyed.
        window.reset();
        forms::setEndRoutine({});
        forms::setErrorReport({});
    }

    QWidget* form() const { return window->formWidget(); }
    QWidget* widget(std::string_view name) const { return window->widget(name); }
    // The cast is unchecked: the caller must name the widget's real class.
    template <class W> W* as(std::string_view name) const { return static_cast<W*>(widget(name)); }

    std::unique_ptr<forms::Window> window;
    std::vector<int> endCodes;
    std::vector<ReportedError> reports;
};

}  // namespace testing
