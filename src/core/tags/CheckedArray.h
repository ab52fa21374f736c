// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include <stdexcept>
#include <string>

// A growable array whose every index is checked: an index outside 0..size-1 is a
// programming error and throws std::invalid_argument instead of reading stray memory.
template <typename T>
class CheckedArray {
public:
    qsizetype size() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }

    // The check must come first, as QList itself only asserts the index, and release builds
    // usually drop that assertion.
    T& operator[](qsizetype i) {
        check(i);
        return m_items[i];
    }
    const T& operator[](qsizetype i) const {
        check(i);
        return m_items[i];
    }

    void reserve(qsizetype n) { m_items.reserve(n); }
    void resize(qsizetype n) { m_items.resize(n); }
    void append(const T& item) { m_items.append(item); }
    void append(T&& item) { m_items.append(std::move(item)); }
    // Later elements move down by one, so an index kept from before the call may name a different
    // element.
    void removeAt(qsizetype i) {
        check(i);
        m_items.removeAt(i);
    }
    // Keeps the capacity of an unshared list for refilling; squeeze() gives the memory back.
    void clear() { m_items.clear(); }
    void squeeze() { m_items.squeeze(); }

    // Iterators bypass check(), and growing the array can invalidate them. The non-const overloads
    // also detach a list shared with a copy.
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    void check(qsizetype i) const {
        // The index is signed, so -1 is caught by its own test; on an empty array every index
        // throws.
        if (i < 0 || i >= m_items.size())
            throw std::invalid_argument("array index " + std::to_string(i) + " out of range 0.." +
                                        std::to_string(m_items.size()));
    }

    QList<T> m_items;
};
