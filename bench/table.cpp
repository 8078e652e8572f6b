/*
 * Lays out rows of text as a Markdown table in two passes, first measuring the columns and then
 * padding the cells, and turns numbers into text for such cells.
 */
#include "bench/table.h"

#include <algorithm>
#include <cctype>
#include <iomanip>
#include <sstream>

namespace bench {
namespace {

// Judges by the first character alone: "-5" and "3.2 ms" pass, ".5" doesn't.
bool IsNumber(const std::string& cell) {
    return !cell.empty() && (std::isdigit(static_cast<unsigned char>(cell.front())) != 0 || cell.front() == '-');
}

}  // namespace

void Table::Print(std::ostream& out) const {
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        // Rows may differ in length; the maximum keeps a shorter row from cutting columns off.
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
    }
    const auto line = [&](const std::vector<std::string>& row, bool header) {
        out << '|';
        for (std::size_t i = 0; i < widths.size(); ++i) {
            const std::string cell = i < row.size() ? row[i] : "";
            const bool right = !header && IsNumber(cell);
            out << ' ' << (right ? std::right : std::left) << std::setw(static_cast<int>(widths[i])) << cell << " |";
        }
        out << '\n';
    };
    // The constructor stores the header as the first row, so front() exists.
    line(rows.front(), true);
    out << '|';
    for (const std::size_t width : widths) out << std::string(width + 2, '-') << '|';
    out << '\n';
    for (std::size_t i = 1; i < rows.size(); ++i) line(rows[i], false);
    out << std::left;
}

std::string Fixed(double number, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << number;
    return text.str();
}

std::string Grouped(std::size_t number) {
    std::string digits = std::to_string(number);
    // Works from the right, so an inserted comma doesn't shift the positions still to come:
    // "3600000" gets one at 4, then at 1.
    for (auto i = static_cast<std::ptrdiff_t>(digits.size()) - 3; i > 0; i -= 3) digits.insert(digits.begin() + i, ',');
    return digits;
}

}  // namespace bench
