#pragma once

#include "platform/core/Error.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace quillmora {

/// The rows of a data module, in the order of their `id`.
template <class Row>
class DataTable {
public:
    DataTable(std::string_view module, std::vector<Row> rows) : module(module), rows(std::move(rows)) {}

    /// Null when there is no such row.
    const Row* find(int id) const {
        const auto found = std::ranges::lower_bound(rows, id, {}, &Row::id);
        return found != rows.end() && found->id == id ? &*found : nullptr;
    }

    const Row& at(int id) const {
        const Row* const row = find(id);
        if (!row)
            throw Error("{} has no row {}", module, id);
        return *row;
    }

    bool contains(int id) const { return find(id) != nullptr; }
    int size() const { return static_cast<int>(rows.size()); }
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

private:
    std::string_view module;
    std::vector<Row> rows;
};

} // namespace quillmora
