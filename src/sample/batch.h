#pragma once

#include "platform/store/database.h"

namespace talvs::sample {

/// New rows on their way into one table, so that they are written in bulk without all being held at once.
template <class R>
class Batch {
public:
    Batch(Database db, const Table<R>& table) : db_(std::move(db)), table_(table) {}

    void add(R row)
    {
        rows_.push_back(std::move(row));
        if (rows_.size() == capacity)
            write();
    }
    /// Writes what is still waiting.
    void write()
    {
        db_.insertAll(table_, rows_);
        rows_.clear();
    }

private:
    static constexpr std::size_t capacity = 2'000;

    Database db_;
    const Table<R>& table_;
    std::vector<R> rows_;
};

template <class... R>
void writeAll(Batch<R>&... batches)
{
    (batches.write(), ...);
}

} // namespace talvs::sample
