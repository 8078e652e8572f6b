/*
 * Fills a RoseDesign's header, name table, shared texts and instance layouts, and moves a
 * RoseCursor from one block of instances to the next. Texts go by number and layouts by pointer,
 * so both must stay in place while the design lives.
 */
#include "step/design.h"

#include <algorithm>
#include <ctime>

namespace {

std::string UtcTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm time{};
#ifdef _WIN32
    gmtime_s(&time, &now);
#else
    gmtime_r(&now, &time);
#endif
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S+00:00", &time)};
}

/// Looks at three features only: it has to tell a few recurring names apart, and to be quick about it.
std::size_t Fingerprint(std::string_view text) {
    if (text.empty()) return 0;
    // "Origin" gives 6 * 31 + 79 * 7 + 110 = 849, and storeText looks in place 849 % 256 = 81.
    return text.size() * 31 + static_cast<unsigned char>(text.front()) * std::size_t{7} +
           static_cast<unsigned char>(text.back());
}

}  // namespace

RoseDesign::~RoseDesign() {
    // If another design has become current since, it stays current.
    if (RoseInterface::design() == this) RoseInterface::useDesign(nullptr);
}

void RoseDesign::initialize_header() {
    header_name.time_stamp = UtcTimeStamp();
    header_name.preprocessor_version = "corvane_step_consumer";
}

void RoseDesign::addName(std::string_view key, RoseObject object) {
    names.emplace(key, object);
}

RoseObject RoseDesign::findObject(std::string_view key) const {
    const auto found = names.find(key);
    return found == names.end() ? nullptr : found->second;
}

std::uint32_t RoseDesign::storeText(std::string_view text) {
    std::uint32_t& recent = recentTexts[Fingerprint(text) % recentTexts.size()];
    // Different texts can share a place, so the whole text is compared. A clash only replaces the
    // remembered number, and the older text may then be stored again.
    if (recent != 0 && this->text(recent) == text) return recent;
    auto* copy = reinterpret_cast<char*>(allocate(text.size()));
    std::copy(text.begin(), text.end(), copy);
    texts.emplace_back(copy, text.size());
    recent = static_cast<std::uint32_t>(texts.size());
    return recent;
}

const rose::Layout& RoseDesign::layoutOf(const rose::Lineage& entities) {
    rose::EntitySet kinds;
    for (const rose::entity::Id entity : entities) kinds.set(entity);
    // References into an unordered_map survive its growth, so instances can point to their layout.
    return layouts.try_emplace(kinds, *this, entities, layouts.size()).first->second;
}

bool RoseCursor::refill() {
    for (; block < instances->blockCount(); ++block, taken = 0) {
        // After 96 visited bytes, a further 40 handed out in this block come back alone as `rest`.
        rest = instances->block(block).subspan(taken);
        taken += rest.size();
        // The last block may still grow, so the cursor stays in it.
        if (!rest.empty() || block + 1 == instances->blockCount()) break;
    }
    return !rest.empty();
}
