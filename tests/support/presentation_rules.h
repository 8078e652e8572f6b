#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/step_file.h"

namespace support {

/// An instance that breaks a rule of the presentation: the rule as the file's schema numbers it
/// ("mechanical_design_geometric_presentation_representation.wr6"), the instance and what it lacks or holds.
struct RuleFinding {
    std::string rule;
    std::uint64_t instance = 0;
    std::string cause;
};

inline std::ostream& operator<<(std::ostream& out, const RuleFinding& finding) {
    return out << "#" << finding.instance << " " << finding.rule << ": " << finding.cause;
}

/// The rules of `mechanical_design_geometric_presentation_representation` and of `axis1_placement`, read as
/// ISO 10303-11 reads them: TYPEOF of an unset value is the empty set, so an unset attribute that a rule asks to be
/// of a type breaks it. The reader knows no schema, so only the subtypes that the writer uses are known; any other
/// type counts as none of those that a rule admits.
std::vector<RuleFinding> PresentationRuleFindings(const StepFile& file);

/// A cause that the writer keeps on purpose, and why; empty for any other.
std::string KnownDeparture(const std::string& cause);

}  // namespace support
