// Measures start-up, clicks and memory against a Qt program that shows one label. It needs an empty display.
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "platform/Desktop.h"
#include "support/Driver.h"
#include "support/Tour.h"

namespace tremio {
namespace {

constexpr int kStarts = 15;
/// A window is shown for the first time once in a process, so each tour runs in a process of its own.
constexpr int kTours = 5;
constexpr char kTourOption[] = "--tour";
constexpr int kPatienceMilliseconds = 10000;

double millisecondsOf(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

template <typename Condition, typename Pause>
void waitUntil(Condition holds, Pause pause) {
    QElapsedTimer timer;
    for (timer.start(); !holds(); pause()) {
        if (timer.hasExpired(kPatienceMilliseconds)) throw std::runtime_error("the screen did not change");
    }
}

double peakMebibytes(qint64 process) {
    const std::string status = readFile(QString("/proc/%1/status").arg(process));
    return std::stod(status.substr(status.find("VmHWM:") + 6)) / 1024;
}

struct Start {
    double milliseconds;
    double mebibytes;
};

/// From starting a program until it has painted the middle of the screen.
Start start(const QString& program) {
    QScreen* const screen = QApplication::primaryScreen();
    const QPoint middle = screen->geometry().center();
    const auto painted = [&] {
        return qGray(screen->grabWindow(0, middle.x() - 15, middle.y() - 7, 1, 1).toImage().pixel(0, 0)) > 0;
    };
    const auto nap = [] { QThread::usleep(200); };
    waitUntil([&] { return !painted(); }, nap);

    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(QApplication::applicationDirPath() + '/' + program, QStringList());
    waitUntil(painted, nap);
    const Start measured{millisecondsOf(timer), peakMebibytes(process.processId())};
    process.kill();
    process.waitForFinished();
    return measured;
}

template <typename Value, typename Projection = std::identity>
Value median(std::vector<Value> values, Projection projection = {}) {
    std::ranges::sort(values, {}, projection);
    return values[values.size() / 2];
}

/// Times each click that brings up a window, until the display has received that window's painting.
class TimedDriver : public Driver {
public:
    void timed(const std::string& step) {
        const Window* const before = &window();
        painted_.clear();
        QElapsedTimer timer;
        timer.start();
        if (const std::string message = take(step); !message.empty()) throw std::runtime_error(message);
        if (&window() == before) return;
        waitUntil([this] { return painted_.contains(&window()); }, [] { QApplication::processEvents(); });
        QApplication::sync();
        clicks.emplace_back(millisecondsOf(timer), windowName());
    }

    void visit(const Visit& visit) {
        // A data window that stayed open beneath its report would pile up with the others.
        for (const std::string& name : visibleWindows()) {
            if (name != windowName()) navigator.window(toQt(name)).close();
        }
        if (windowName() != kMainMenu) timed("gohome");
        for (const std::string& entry : routeTo(visit.data)) timed(entry);
        timed("largest");
        for (const std::string& step : visit.steps) timed(step);
        if (windowName() != visit.report) throw std::runtime_error(visit.report + " was not reached");
    }

    std::vector<std::pair<double, std::string>> clicks;

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            painted_.insert(static_cast<QWidget*>(watched)->window());
        return Driver::eventFilter(watched, event);
    }

    /// Since the click. A window beneath the new one may be painted after it.
    std::set<const QWidget*> painted_;
};

/// Visits every window and writes a line for each click, "milliseconds name", and one for the peak memory.
void tour() {
    TimedDriver driver;
    for (const Visit& visit : kTour) driver.visit(visit);
    for (const auto& [milliseconds, name] : driver.clicks) std::printf("%.3f %s\n", milliseconds, name.c_str());
    std::printf("%.3f %s\n", peakMebibytes(QApplication::applicationPid()), "");
}

struct Tours {
    /// Each click's times, by its place in the tour: one for each tour.
    std::vector<std::pair<std::vector<double>, std::string>> clicks;
    std::vector<double> peaks;
};

Tours takeTours() {
    Tours tours;
    for (int i = 0; i < kTours; ++i) {
        QProcess process;
        process.start(QApplication::applicationFilePath(), {kTourOption});
        if (!process.waitForFinished(-1) || process.exitCode() != 0) {
            throw std::runtime_error("a tour failed: " + process.readAllStandardError().toStdString());
        }
        std::istringstream lines(process.readAllStandardOutput().toStdString());
        std::size_t place = 0;
        for (std::string line; std::getline(lines, line); ++place) {
            const std::size_t blank = line.find(' ');
            const double value = std::stod(line.substr(0, blank));
            const std::string name = line.substr(blank + 1);
            if (name.empty()) {
                tours.peaks.push_back(value);
                break;
            }
            if (place == tours.clicks.size()) tours.clicks.push_back({{}, name});
            tours.clicks.at(place).first.push_back(value);
        }
    }
    return tours;
}

void compare(const std::string& what, double ours, double yardstick, const char* unit, double goal) {
    std::printf("%-52s %6.1f %-3s against %5.1f: %.2f times (goal %.1f)\n", what.c_str(), ours, unit, yardstick,
                ours / yardstick, goal);
}

void run() {
    std::vector<Start> labelStarts;
    std::vector<Start> ourStarts;
    for (int i = 0; i < kStarts; ++i) {
        labelStarts.push_back(start("tremio_bench_label"));
        ourStarts.push_back(start("tremio"));
    }
    const Start label = median(labelStarts, &Start::milliseconds);
    compare("Start to splash", median(ourStarts, &Start::milliseconds).milliseconds, label.milliseconds, "ms", 1.5);

    // Each click's median over the tours.
    const Tours tours = takeTours();
    std::vector<std::pair<double, std::string>> clicks;
    for (const auto& [times, name] : tours.clicks) clicks.emplace_back(median(times), name);
    std::ranges::sort(clicks, std::greater());
    compare("Median click", clicks[clicks.size() / 2].first, label.milliseconds, "ms", 1);
    for (std::size_t i = 0; i < 3; ++i) {
        compare("Slow click: " + unaccented(clicks[i].second), clicks[i].first, label.milliseconds, "ms", 1);
    }
    compare("Peak memory after every window", median(tours.peaks), label.mebibytes, "MiB", 2.5);
}

}  // namespace
}  // namespace tremio

int main(int argc, char* argv[]) try {
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const QApplication application(argc, argv);
    tremio::setUpApplication();
    if (argc > 1 && std::string_view(argv[1]) == tremio::kTourOption) {
        tremio::tour();
    } else {
        tremio::run();
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
