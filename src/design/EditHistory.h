#pragma once
#include <QVector>
#include <optional>
#include <utility>

// Undo and redo by whole snapshots. Designs are small value types, so a copy
// per change costs little and can never drift from the state it restores,
// as inverse operations could.
template <class T>
class TEditHistory {
public:
    explicit TEditHistory(int limit = 200) : m_limit(limit) {}

    // `before` is the state a change has just replaced; whatever was undone
    // can no longer be redone.
    void Record(T before)
    {
        m_undo.append(std::move(before));
        if (m_undo.size() > m_limit)
            m_undo.removeFirst();
        m_redo.clear();
    }
    bool CanUndo() const { return !m_undo.isEmpty(); }
    bool CanRedo() const { return !m_redo.isEmpty(); }
    // The state before the last change; `current` can be redone. Nothing
    // when there is no change to undo.
    std::optional<T> Undo(T current) { return Step(m_undo, m_redo, std::move(current)); }
    std::optional<T> Redo(T current) { return Step(m_redo, m_undo, std::move(current)); }
    void Clear()
    {
        m_undo.clear();
        m_redo.clear();
    }

private:
    static std::optional<T> Step(QVector<T>& from, QVector<T>& to, T current)
    {
        if (from.isEmpty())
            return std::nullopt;
        to.append(std::move(current));
        return from.takeLast();
    }

    int m_limit;
    QVector<T> m_undo;
    QVector<T> m_redo;
};
