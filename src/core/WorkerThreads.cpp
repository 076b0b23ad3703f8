#include "core/WorkerThreads.h"

namespace narvelle {

MultiThread::MultiThread(Action action)
    : _worker([this, action = std::move(action)] {
          try {
              if (action) action();
          } catch (...) {
              return;  // The log belongs to the main thread; the flag that stays down is the only report.
          }
          isDone.store(true, std::memory_order_release);
      }) {}

Routine NativeThread::WaitUntilDone() {
    while (!Done()) co_await NextFrame();
    if (OnDone) OnDone();
}

}  // namespace narvelle
