#include "support/driver/suspended_loop.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

#include <gtest/gtest.h>
#include <sanitizer/common_interface_defs.h>

#include <chrono>
#include <thread>

// Present only in a program built with the address sanitizer, which must be told of every change of stack.
#pragma weak __sanitizer_start_switch_fiber
#pragma weak __sanitizer_finish_switch_fiber

namespace talvs {
namespace {

constexpr std::size_t stackSize = 32 << 20;
/// Timers and window-system events are delivered after the loop has announced that it will wait.
constexpr int roundsUntilIdle = 2;
/// How long the wait cursor may keep the test waiting before the program is taken to wait for the user after all.
constexpr qint64 busyPatience = 60'000;

SuspendedLoop* current = nullptr;

bool showsWaitCursor()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

void leavingFor(const void* bottom, std::size_t size, void** frames)
{
    if (__sanitizer_start_switch_fiber)
        __sanitizer_start_switch_fiber(frames, bottom, size);
}

void arrivedFrom(const void** bottom, std::size_t* size, void* frames)
{
    if (__sanitizer_finish_switch_fiber)
        __sanitizer_finish_switch_fiber(frames, bottom, size);
}

} // namespace

SuspendedLoop::SuspendedLoop() : memory_(std::make_unique_for_overwrite<char[]>(stackSize))
{
    if (current)
        throw std::logic_error("One driver works all the windows: there cannot be a second.");
    current = this;
    loop_.bottom = memory_.get();
    loop_.size = stackSize;
    getcontext(&loop_.context);
    loop_.context.uc_stack = {.ss_sp = memory_.get(), .ss_size = stackSize};
    makecontext(&loop_.context, &SuspendedLoop::begin, 0);

    qApp->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &SuspendedLoop::aboutToBlock);
    resume();
}

SuspendedLoop::~SuspendedLoop()
{
    ending_ = true;
    while (!ended_)
        run([] { QCoreApplication::exit(); });
    current = nullptr;
}

void SuspendedLoop::run(std::function<void()> action)
{
    QMetaObject::invokeMethod(this, std::move(action), Qt::QueuedConnection);
    resume();
}

bool SuspendedLoop::eventFilter(QObject*, QEvent*)
{
    quietRounds_ = 0;
    return false;
}

void SuspendedLoop::begin()
{
    SuspendedLoop& self = *current;
    arrivedFrom(&self.test_.bottom, &self.test_.size, nullptr);
    while (!self.ending_) {
        QApplication::exec();
        self.hasQuit_ = true;
    }
    self.ended_ = true;
    leavingFor(self.test_.bottom, self.test_.size, nullptr);
    setcontext(&self.test_.context);
}

void SuspendedLoop::aboutToBlock()
{
    if (!running_) {
        ADD_FAILURE() << "The test itself called something that waits for the user. Call it through Driver::run().";
        QCoreApplication::exit();
    } else if (showsWaitCursor() && !busySince_.hasExpired(busyPatience)) {
        // The program says that it is at work, waiting for a peer perhaps, and not for the user.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } else if (++quietRounds_ > roundsUntilIdle) {
        suspend();
    }
    QAbstractEventDispatcher::instance()->wakeUp();
}

void SuspendedLoop::resume()
{
    void* frames = nullptr;
    quietRounds_ = 0;
    busySince_.start();
    running_ = true;
    leavingFor(loop_.bottom, loop_.size, &frames);
    swapcontext(&test_.context, &loop_.context);
    arrivedFrom(nullptr, nullptr, frames);
    running_ = false;
}

void SuspendedLoop::suspend()
{
    void* frames = nullptr;
    leavingFor(test_.bottom, test_.size, &frames);
    swapcontext(&loop_.context, &test_.context);
    arrivedFrom(&test_.bottom, &test_.size, frames);
}

} // namespace talvs
