// How long a new process takes to paint the log-in box. The limit is half a second.

#include "app/program.h"
#include "best_time.h"
#include "figures.h"
#include "run_size.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QProcess>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace talvs {
namespace {

/// Makes this program run as the desktop program does, as far as the log-in.
constexpr std::string_view childOption = "--until-log-in";
const char* ownPath = nullptr;

class LogInWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->property("windowTitle") == "TALVS User Log In")
            QMetaObject::invokeMethod(
                this, [] { std::_Exit(EXIT_SUCCESS); }, Qt::QueuedConnection);
        return false;
    }
};

void showLogIn(benchmark::State& state)
{
    const TempFolder home;
    qputenv("TALVS_HOME", home.path().string().c_str());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    BestTime start;
    for (auto _ : state) {
        start.run([&] {
            if (QProcess::execute(ownPath, {childOption.data()}) != EXIT_SUCCESS)
                state.SkipWithError("The program did not reach its log-in.");
        });
    }
    state.counters["log_in_ms"] = start.milliseconds();
}

BENCHMARK(showLogIn)->Iterations(repeats(5))->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace talvs

int main(int argc, char** argv)
{
    using namespace talvs;
    if (argc == 2 && argv[1] == childOption) {
        qAddPreRoutine([] { QCoreApplication::instance()->installEventFilter(new LogInWatcher); });
        runProgram(argc, argv);
        return EXIT_FAILURE;
    }
    ownPath = argv[0];
    return runBenchmarks(argc, argv);
}
