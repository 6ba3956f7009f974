#pragma once

#include "document/function_record.h"
#include "render/curve_recording.h"
#include "render/prepared_curve.h"
#include "settings/settings_record.h"

#include <QRectF>
#include <QSize>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class FunctionTable;

// Computes the curves of list positions first..last ahead of their painting: a worker
// thread runs each visible entry's curve routine on a CurveRecording, in list order, while
// the caller paints the entries before it. The caller takes the entries in order; one the
// worker has not started yet it computes itself, and while the worker computes the one it
// takes, it computes a later one (or waits when none is left).
//
// The planner works on copies of the settings and of the records made when it starts, with
// their prepared curves taken from the caller's cache, so that the caller may change the
// table and the view meanwhile (a newer drawing does); the worker stops once generation
// no longer holds the value given, and the destructor stops it and waits for it.
class CurvePlanner {
public:
    struct Plan {
        FunctionRecord record;                   // the record as it was computed
        std::unique_ptr<CurveRecording> curves;  // null for a hidden record
        QString evalMode;
    };

    CurvePlanner(const SettingsRecord& settings, const FunctionTable& table, int first, int last,
                 CurveCache& curves, QSize pixelSize, const QRectF& worldWindow,
                 const std::atomic<unsigned>& generation, unsigned current);
    ~CurvePlanner();
    CurvePlanner(const CurvePlanner&) = delete;
    CurvePlanner& operator=(const CurvePlanner&) = delete;

    int first() const { return m_first; }
    int last() const { return m_first + int(m_records.size()) - 1; }

    // The plan of list position i (first..last), each taken once and in increasing order.
    Plan take(int i);

private:
    enum class State { Waiting, Computing, Done };

    void work();
    // The first entry from `from` on that nobody computes yet (the end when none is left).
    std::size_t nextWaiting(std::size_t from) const;
    // Computes entry k with the lock released, then keeps its plan.
    void computeLocked(std::size_t k, std::unique_lock<std::mutex>& lock);
    Plan compute(std::size_t k) const;
    bool stopped() const;

    const SettingsRecord m_settings;
    const int m_first;
    std::vector<FunctionRecord> m_records;
    std::vector<std::shared_ptr<const PreparedCurve>> m_curves;
    const QSize m_pixelSize;
    const QRectF m_worldWindow;
    const std::atomic<unsigned>& m_generation;
    const unsigned m_current;

    std::mutex m_mutex;
    std::condition_variable m_computed;
    std::vector<State> m_states;
    std::vector<Plan> m_plans;
    std::size_t m_next = 0;  // no entry before it waits to be computed
    bool m_stop = false;
    std::thread m_worker;
};
