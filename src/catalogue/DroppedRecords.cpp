/*
 * Collects records that have no other holder and destroys them on a background thread. A caller
 * fills a DroppedRecords and moves it into ReclaimLater, which queues it as one batch; the worker
 * takes batches in order, and WaitForReclaim blocks until none is queued or being freed. The queue
 * and both state flags are shared between threads and guarded by one mutex.
 */
#include "catalogue/DroppedRecords.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// One worker for the whole process, started on first use; at exit it frees what is left and
// ends, so leak checks see nothing outstanding.
class Reclaimer {
public:
    Reclaimer() : worker([this] { Run(); }) {}

    ~Reclaimer() {
        {
            const std::lock_guard lock(mutex);
            // Set under the lock, so the worker cannot check its condition, miss the change and
            // then sleep through the notification.
            stopping = true;
        }
        wake.notify_one();
        worker.join();
    }

    Reclaimer(const Reclaimer&) = delete;
    Reclaimer& operator=(const Reclaimer&) = delete;

    void Hand(DroppedRecords records) {
        {
            const std::lock_guard lock(mutex);
            waiting.push_back(std::move(records));
        }
        wake.notify_one();
    }

    void Wait() {
        std::unique_lock lock(mutex);
        // An empty queue is not enough: a batch leaves the queue before its records are freed.
        drained.wait(lock, [this] { return waiting.empty() && !freeing; });
    }

private:
    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stopping || !waiting.empty(); });
            // Awake with nothing queued means stopping. Batches still waiting at that point are
            // freed first, and the destructor's join waits for them.
            if (waiting.empty()) {
                return;
            }
            DroppedRecords batch = std::move(waiting.front());
            waiting.pop_front();
            freeing = true;
            lock.unlock();
            // Frees the records while the lock is open, so Hand can queue more meanwhile. Left to
            // the end of the scope, this would happen with the lock held again.
            batch = {};
            lock.lock();
            freeing = false;
            if (waiting.empty()) {
                drained.notify_all();
            }
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable drained;
    std::deque<DroppedRecords> waiting;
    bool freeing = false;
    bool stopping = false;
    std::thread worker; // last: it starts running once the members above exist
};

Reclaimer& TheReclaimer() {
    static Reclaimer reclaimer;
    return reclaimer;
}

} // namespace

void DroppedRecords::Add(std::shared_ptr<Bill> bill) {
    // A count of one means that this parameter is the sole holder, so callers must move their
    // pointer in. Passing a copy makes the count two, and the record is not kept.
    if (bill && bill.use_count() == 1) {
        bill->frontTexture.reset();
        bills.push_back(std::move(bill));
    }
}

void DroppedRecords::Add(std::shared_ptr<Element> element) {
    if (element && element.use_count() == 1) {
        elements.push_back(std::move(element));
    }
}

void DroppedRecords::AddAll(std::vector<std::shared_ptr<Bill>> list) {
    std::erase_if(list,
                  [](const std::shared_ptr<Bill>& bill) { return !bill || bill.use_count() != 1; });
    for (const auto& bill : list) {
        bill->frontTexture.reset();
    }
    if (bills.empty()) {
        // With nothing collected yet, the list's block is taken over whole.
        bills = std::move(list);
    } else {
        bills.insert(bills.end(), std::make_move_iterator(list.begin()),
                     std::make_move_iterator(list.end()));
    }
}

void ReclaimLater(DroppedRecords records) {
    try {
        // The worker is started before `records` is moved from, so a failed start leaves them
        // intact. The static then stays unbuilt and a later call tries again.
        TheReclaimer().Hand(std::move(records));
    } catch (const std::system_error&) {
        // No thread could be started: `records` is freed on leaving.
    }
}

void WaitForReclaim() {
    TheReclaimer().Wait();
}
