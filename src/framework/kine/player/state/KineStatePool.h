#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace framework::kine {

/// The static pool of one state class, shared by every player. It holds spare
/// states in a doubly linked list through their `next` and `prev`, hands them
/// out and takes them back at its tail (last in, first out), grows by
/// GROWTH states at once when it runs dry and never gives memory back.
///
/// `State` provides `next`, `prev`, `generation` and `release()` (drop what
/// the state shares with callers). Resetting on hand-out is the state class's
/// job.
template <typename State> class KineStatePool {
public:
    static constexpr std::size_t GROWTH = 101;

    static State* take() {
        Storage& pool = storage();
        if (!pool.tail) {
            grow(pool);
        }
        State* state = pool.tail;
        pool.tail = state->prev;
        if (pool.tail) {
            pool.tail->next = nullptr;
        } else {
            pool.head = nullptr;
        }
        state->prev = nullptr;
        state->next = nullptr;
        ++state->generation;
        --pool.spare;
        return state;
    }

    /// Puts one state back; null does nothing.
    static void give(State* state) {
        if (!state) {
            return;
        }
        Storage& pool = storage();
        settle(*state);
        state->next = nullptr;
        state->prev = pool.tail;
        if (pool.tail) {
            pool.tail->next = state;
        } else {
            pool.head = state;
        }
        pool.tail = state;
        ++pool.spare;
    }

    /// Puts back a whole chain, from `first` along `next`; null does nothing.
    static void giveList(State* first) {
        if (!first) {
            return;
        }
        Storage& pool = storage();
        first->prev = pool.tail;
        if (pool.tail) {
            pool.tail->next = first;
        } else {
            pool.head = first;
        }
        State* last = first;
        for (State* state = first; state; state = state->next) {
            settle(*state);
            last = state;
            ++pool.spare;
        }
        pool.tail = last;
    }

    /// Spare states in the pool.
    static std::size_t spare() { return storage().spare; }
    /// States ever made.
    static std::size_t made() { return storage().blocks.size() * GROWTH; }

private:
    struct Storage {
        State* head = nullptr;
        State* tail = nullptr;
        std::size_t spare = 0;
        std::vector<std::unique_ptr<State[]>> blocks;
    };

    static Storage& storage() {
        static Storage instance;
        return instance;
    }

    static void settle(State& state) {
        ++state.generation;
        state.release();
    }

    static void grow(Storage& pool) {
        auto block = std::make_unique<State[]>(GROWTH);
        for (std::size_t i = 0; i < GROWTH; ++i) {
            State* state = &block[i];
            state->prev = pool.tail;
            state->next = nullptr;
            if (pool.tail) {
                pool.tail->next = state;
            } else {
                pool.head = state;
            }
            pool.tail = state;
        }
        pool.spare += GROWTH;
        pool.blocks.push_back(std::move(block));
    }
};

} // namespace framework::kine
