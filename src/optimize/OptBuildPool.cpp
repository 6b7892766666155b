#include "optimize/OptBuildPool.h"

#include <algorithm>

TBuildPool::TBuildPool(int threads)
{
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    for (int i = 1; i < (threads > 0 ? threads : cores); ++i)
        m_helpers.emplace_back([this]() { Help(); });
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

void TBuildPool::Help()
{
    std::unique_lock lock(m_mutex);
    int seen = 0;
    for (;;) {
        m_wake.wait(lock, [&]() { return m_quit || (m_open && m_batch != seen); });
        if (m_quit)
            return;
        seen = m_batch;
        ++m_helping;
        lock.unlock();
        while (!m_cancelled && BuildNext()) {
        }
        lock.lock();
        --m_helping;
        m_progress.notify_all();
    }
}

bool TBuildPool::BuildNext()
{
    const int k = m_next.fetch_add(1);
    if (k >= m_count)
        return false;
    (*m_build)(k);
    {
        std::lock_guard lock(m_mutex);
        m_done[size_t(k)] = 1;
    }
    m_progress.notify_all();
    return true;
}

void TBuildPool::BuildInOrder(int count, const std::function<void(int)>& build,
                              const std::function<bool(int)>& proceed, const std::function<void(int)>& consume)
{
    if (count <= 0)
        return;
    {
        std::lock_guard lock(m_mutex);
        m_build = &build;
        m_count = count;
        m_next = 0;
        m_cancelled = false;
        m_done.assign(size_t(count), 0);
        m_open = true;
        ++m_batch;
    }
    m_wake.notify_all();

    const auto isDone = [this](int k) {
        std::lock_guard lock(m_mutex);
        return m_done[size_t(k)] != 0;
    };
    for (int k = 0; k < count; ++k) {
        while (!isDone(k)) {
            if (!BuildNext()) {
                std::unique_lock lock(m_mutex);
                m_progress.wait(lock, [&]() { return m_done[size_t(k)] != 0; });
            }
        }
        if (!proceed(k))
            break;
        consume(k);
    }
    m_cancelled = true;
    std::unique_lock lock(m_mutex);
    m_open = false;
    m_progress.wait(lock, [&]() { return m_helping == 0; });
}
