#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

/// A table in Markdown, its columns padded to their widest cell. Numbers are right-aligned.
class Table {
public:
    explicit Table(std::vector<std::string> header) : rows{std::move(header)} {}

    void Add(std::vector<std::string> row) { rows.push_back(std::move(row)); }

    void Print(std::ostream& out) const;

private:
    std::vector<std::vector<std::string>> rows;
};

/// The number with this many decimals.
std::string Fixed(double number, int decimals);

/// The whole number with a comma between groups of three digits: "3,600,000".
std::string Grouped(std::size_t number);

}  // namespace bench
