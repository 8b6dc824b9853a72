/*
 * Takes a program from process preparation to exit, and turns a run-time error that escapes a
 * handler into a report followed by the program's end. Start builds and shows the window, then
 * stays in the event loop until an exit code comes back. runHandler and EndProgram both finish
 * through endOnce, which stops that loop. Two replaceable functions, empty by default, let a
 * caller take over the ending and the reporting.
 */
#include "runtime.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "builder.h"
#include "process_start.h"
#include "toolkit.h"

namespace forms {
namespace {

EndRoutine endRoutine;
ErrorReport errorReport;

void endOnce(int exitCode)
{
    if (endRoutine) {
        endRoutine(exitCode);
        return;
    }
    // Nothing more of the window is shown once it has been asked to end.
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    // Returns to its caller: a handler that ends the program still runs to its own end, and the
    // loop then hands this code to Start.
    QCoreApplication::exit(exitCode);
}

QString describeForUser(const RuntimeError& error)
{
    // The status is printed as unsigned, so a negative one such as kControlGone reads A0040001 and
    // not as a signed number.
    if (auto* access = dynamic_cast<const PropertyAccessError*>(&error)) {
        return QStringLiteral("Ошибка выполнения: не удалось обратиться к свойству %1 элемента %2 "
                              "(интерфейс %3, код 0x%4).\n\nПрограмма будет закрыта.")
            .arg(QString::fromUtf8(memberName(access->member()).data()),
                 QString::fromStdString(access->control()),
                 QString::fromUtf8(className(access->interface()).data()),
                 QString::number(static_cast<quint32>(access->status()), 16).toUpper());
    }
    return QStringLiteral("Ошибка выполнения: %1\n\nПрограмма будет закрыта.").arg(QString::fromUtf8(error.what()));
}

void reportToUser(const RuntimeError& error, Window& form)
{
    std::fprintf(stderr, "zelovir: untrapped run-time error: %s\n", error.what());
    QWidget* parent = form.formWidget();
    QMessageBox box(QMessageBox::Critical, parent ? parent->windowTitle() : QString(), describeForUser(error),
                    QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace

void setEndRoutine(EndRoutine end) { endRoutine = std::move(end); }
void setErrorReport(ErrorReport report) { errorReport = std::move(report); }

void EndProgram() { endOnce(0); }

void runHandler(Handler handler, Window& form)
{
    try {
        handler(form);
    } catch (const RuntimeError& error) {
        // The report comes before the end because endOnce hides every top-level window, the
        // message box's parent included.
        if (errorReport)
            errorReport(error, form);
        else
            reportToUser(error, form);
        endOnce(kExitUntrappedError);
    }
}

void Start(const Project& project)
{
    const Display display = prepareProcess();
    int exitCode = 0;
    {
        // The program takes no command line: the toolkit sees only the program's name.
        static char name[] = "zelovir";
        // QApplication keeps using argc and argv for its whole life, so they must outlive it.
        static char* argv[] = {name, nullptr};
        int argc = 1;
        readFontConfigurationAhead();
        ToolkitStart toolkit(display);
        QApplication app(argc, argv);
        toolkit.finish();
        std::unique_ptr<Window> window = buildWindow(project);
        reportMissingFaces();
        QWidget* form = window->formWidget();
        QApplication::setWindowIcon(form->windowIcon());
        guardWindow(*form);
        form->show();
        exitCode = app.exec();
    }
    // Reached after the block has destroyed the window first and the application second, before
    // static objects go.
    std::exit(exitCode);
}

}  // namespace forms
