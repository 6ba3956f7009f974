/*
 * Precomputes the curve recordings of a span of list entries, sharing them between a worker thread
 * and the caller under one mutex. Each entry goes from Waiting to Computing to Done. Whoever
 * switches an entry to Computing, with the mutex held, is the only one to compute it, and computes
 * with the mutex released. The worker walks the entries in order through m_next, while take lets
 * the caller claim an entry still waiting, compute a later one while the worker is busy, or wait
 * on m_computed until the worker finishes.
 */
#include "render/curve_planner.h"

#include "document/function_table.h"
#include "render/plot_context.h"
#include "render/plot_entry.h"

#include <algorithm>

CurvePlanner::CurvePlanner(const SettingsRecord& settings, const FunctionTable& table, int first,
                           int last, CurveCache& curves, QSize pixelSize, const QRectF& worldWindow,
                           const std::atomic<unsigned>& generation, unsigned current)
    : m_settings(settings),
      m_first(first),
      m_pixelSize(pixelSize),
      m_worldWindow(worldWindow),
      m_generation(generation),
      m_current(current) {
    for (int i = first; i <= last; ++i) {
        m_records.push_back(table[i]);
        // Hidden records get no prepared curve; compute returns before it would dereference one.
        m_curves.push_back(table[i].Visible ? curves.get(table[i].Code) : nullptr);
    }
    m_states.assign(m_records.size(), State::Waiting);
    m_plans.resize(m_records.size());
    // The caller computes the first entry itself when it gets there first: one entry
    // alone needs no worker.
    if (m_records.size() > 1) m_worker = std::thread([this] { work(); });
}

CurvePlanner::~CurvePlanner() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock, so the worker sees it at its next check between entries; an entry it
        // is already computing is finished first.
        m_stop = true;
    }
    if (m_worker.joinable()) m_worker.join();
}

bool CurvePlanner::stopped() const {
    return m_stop || m_generation.load() != m_current;
}

std::size_t CurvePlanner::nextWaiting(std::size_t from) const {
    // Entries before m_next are never Waiting, so the scan may start there.
    std::size_t k = std::max(from, m_next);
    while (k < m_states.size() && m_states[k] != State::Waiting)
        ++k;
    return k;
}

void CurvePlanner::computeLocked(std::size_t k, std::unique_lock<std::mutex>& lock) {
    // Marked before unlocking, so that neither thread claims the entry twice.
    m_states[k] = State::Computing;
    lock.unlock();
    Plan plan = compute(k);
    lock.lock();
    m_plans[k] = std::move(plan);
    m_states[k] = State::Done;
    m_computed.notify_all();
}

void CurvePlanner::work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_next = nextWaiting(m_next);
        // The stop check sits between entries, under the lock, so a worker that has been stopped
        // still stores the plan it was computing.
        if (m_next == m_states.size() || stopped()) return;
        computeLocked(m_next, lock);
    }
}

CurvePlanner::Plan CurvePlanner::take(int i) {
    const std::size_t k = std::size_t(i - m_first);
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_states[k] == State::Done) return std::move(m_plans[k]);
        if (m_states[k] == State::Waiting) {
            // The caller claims the entry and keeps the plan itself; nothing is stored, since each
            // entry is taken once.
            m_states[k] = State::Computing;
            lock.unlock();
            return compute(k);
        }
        // The worker is computing this entry: rather than idle, compute one after it.
        const std::size_t later = nextWaiting(k + 1);
        if (later < m_states.size())
            computeLocked(later, lock);
        else
            m_computed.wait(lock, [this, k] { return m_states[k] == State::Done; });
    }
}

CurvePlanner::Plan CurvePlanner::compute(std::size_t k) const {
    Plan plan{m_records[k], nullptr, QString()};
    if (!plan.record.Visible) return plan;
    plan.curves = std::make_unique<CurveRecording>(m_pixelSize, m_worldWindow);
    CurveRecording& curves = *plan.curves;
    PlotContext context{
        m_settings,
        curves,
        [&curves](const QString& label, double offset) { curves.recordProgress(label, offset); },
        [&curves](const QString& text) { curves.recordStatus(text); },
        {},
    };
    PlotEntry(plan.record, *m_curves[k], context, plan.evalMode);
    return plan;
}
