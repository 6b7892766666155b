/*
 * Runs helper threads that, batch after batch, claim item indices under one mutex, build outside
 * the lock into per-builder buffers, and publish the first result for each item. The caller builds
 * alongside them and hands items over in index order. The batch number, open flag, next index,
 * done flags and per-batch callbacks are all shared under m_mutex.
 */
#include "optimize/OptBuildPool.h"

#include <algorithm>

TBuildPool::TBuildPool(int threads)
{
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    // The count includes the caller, so helpers are numbered from 1 and builder 0 is the caller.
    for (int i = 1; i < (threads > 0 ? threads : cores); ++i)
        m_helpers.emplace_back([this, i]() { Help(i); });
}

TBuildPool::~TBuildPool()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_helpers)
        t.join();
}

void TBuildPool::Publish(int batch, int item, int builder)
{
    // A result from a stale or closed batch is dropped, and m_done keeps only the first finish of
    // an item.
    if (batch != m_batch || !m_open || m_done[std::size_t(item)])
        return;
    m_publish(item, builder);
    m_done[std::size_t(item)] = 1;
    m_progress.notify_all();
}

void TBuildPool::Help(int builder)
{
    std::unique_lock lock(m_mutex);
    int seen = 0;
    for (;;) {
        // seen holds the last batch joined, so a helper does not rejoin a batch it already
        // drained.
        m_wake.wait(lock, [&]() { return m_quit || (m_open && m_batch != seen); });
        if (m_quit)
            return;
        seen = m_batch;
        // A copy: it stays valid while this thread builds after the batch ended.
        const TBuild build = m_build;
        while (m_open && m_batch == seen && m_next < m_count) {
            const int item = m_next++;
            m_claim(item, builder);
            lock.unlock();
            build(builder);
            lock.lock();
            Publish(seen, item, builder);
        }
    }
}

void TBuildPool::BuildInOrder(int count, const TClaim& claim, const TBuild& build, const TPublish& publish,
                              const std::function<bool(int)>& proceed, const std::function<void(int)>& consume)
{
    if (count <= 0)
        return;
    std::unique_lock lock(m_mutex);
    m_claim = claim;
    m_build = build;
    m_publish = publish;
    m_count = count;
    m_next = 0;
    m_done.assign(std::size_t(count), 0);
    m_open = true;
    const int batch = ++m_batch;
    lock.unlock();
    m_wake.notify_all();

    for (int k = 0; k < count; ++k) {
        lock.lock();
        // The caller builds until item k is done, never sleeping on a helper.
        while (!m_done[std::size_t(k)]) {
            // The next item nobody claimed, else the one waited for, which
            // a helper is building and may be kept from finishing.
            const int item = m_next < m_count ? m_next++ : k;
            m_claim(item, 0);
            lock.unlock();
            build(0);
            lock.lock();
            Publish(batch, item, 0);
        }
        lock.unlock();
        if (!proceed(k))
            break;
        consume(k);
    }
    lock.lock();
    // Closing under the lock stops helpers from claiming or publishing anything more from this
    // batch.
    m_open = false;
}
