#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <ucontext.h>

#include <functional>
#include <memory>

namespace talvs {

/// Runs the application's event loop on a stack of its own, and only for as long as it has something to do.
/// A prompt that blocks in a nested loop thus stays open while the test, on the first stack, goes on to its next line.
class SuspendedLoop : public QObject {
public:
    SuspendedLoop();
    /// Ends every loop, nested ones included.
    ~SuspendedLoop() override;

    /// Has the loop run the action, and returns when the program waits for input.
    void run(std::function<void()> action);
    /// Whether the program has asked to end.
    bool hasQuit() const { return hasQuit_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Stack {
        ucontext_t context{};
        const void* bottom = nullptr;
        std::size_t size = 0;
    };

    static void begin();
    void aboutToBlock();
    void resume();
    void suspend();

    std::unique_ptr<char[]> memory_;
    Stack loop_;
    Stack test_;
    int quietRounds_ = 0;
    QElapsedTimer busySince_; // since the test handed the program its last input
    bool running_ = false;
    bool ending_ = false;
    bool ended_ = false;
    bool hasQuit_ = false;
};

} // namespace talvs
