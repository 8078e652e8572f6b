/*
 * Writes a design as the clear text of an exchange file, a header section and then a data section,
 * either straight to the stream or through a ZIP archive. The data section builds a template for
 * each layout when it first meets one and replays it for every written instance of that layout, so
 * names and punctuation are worked out once. All text goes through one encoder, whose failure
 * state ends the loop over the instances early and is reported in the result.
 */
#include "step/writer.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "step/dictionary.h"
#include "step/encoder.h"
#include "step/zip.h"

namespace rose {
namespace {

std::string Keyword(entity::Id entity) {
    std::string keyword(DescribeEntity(entity).name);
    std::transform(keyword.begin(), keyword.end(), keyword.begin(), ToUpper);
    return keyword;
}

/// How the instances of one layout are written: fixed text and attributes in turn, worked out once.
class Template {
public:
    // When the last entity's own lineage is as large as the layout's, that entity accounts for all
    // of it and one record holds every attribute. Otherwise the instance combines several leaves
    // and needs a record for each entity.
    explicit Template(const Layout& layout) {
        const entity::Id last = layout.lineage[layout.lineage.size() - 1];
        const Lineage ofLast{last};
        const bool hasOneLeaf = ofLast.size() == layout.lineage.size();
        if (hasOneLeaf) {
            addRecord(layout, last, {ofLast.begin(), ofLast.end()});
        } else {
            addComplex(layout);
        }
        tail += ";\n";
    }

    // Each step's offset counts from the start of the `Instance` itself, so a template may be used
    // only with instances of the layout that it was built from.
    void write(Encoder& out, const Instance& instance) const {
        out.reference(instance.number);
        for (const Step& step : steps) {
            out.raw(step.before);
            step.write(out, reinterpret_cast<const std::byte*>(&instance) + step.offset);
        }
        out.raw(tail);
    }

private:
    struct Step {
        std::string before;
        decltype(AttributeInfo::write) write;
        std::size_t offset;
    };

    void addComplex(const Layout& layout) {
        std::vector<entity::Id> entities(layout.lineage.begin(), layout.lineage.end());
        // ISO 10303-21 wants the partial records of a complex instance in alphabetical order of
        // their keywords.
        std::sort(entities.begin(), entities.end(), [](auto a, auto b) { return Keyword(a) < Keyword(b); });
        tail += '(';
        // Each entity is its own sole owner here, so inherited attributes appear only in the
        // record of the entity that declares them.
        for (const entity::Id& entity : entities) addRecord(layout, entity, {&entity, 1});
        tail += ')';
    }

    void addRecord(const Layout& layout, entity::Id name, std::span<const entity::Id> owners) {
        tail += Keyword(name) + '(';
        std::string_view separator;
        for (const entity::Id owner : owners) {
            for (int slot = DescribeEntity(owner).firstSlot; slot < DescribeEntity(owner).endSlot; ++slot) {
                // The separator is empty once and a comma from then on, also across owners, so an
                // owner without attributes leaves no stray comma.
                tail += std::exchange(separator, ",");
                addAttribute(slot, layout.offsets[slot]);
            }
        }
        tail += ')';
    }

    void addAttribute(int slot, std::size_t offset) {
        if (offset == 0) {
            // An offset of 0 means that the layout stores no value for the slot. The asterisk is
            // fixed text and needs no step.
            tail += '*';
        } else {
            // Taking the text empties `tail` for what follows. A record NAME with a stored, an
            // unstored and a stored attribute gives steps with "=NAME(" and ",*," before them, and
            // leaves ")" in `tail`.
            steps.push_back({std::exchange(tail, {}), DescribeAttribute(slot).write, offset});
        }
    }

    std::vector<Step> steps;
    std::string tail = "=";  ///< The text after the last attribute so far.
};

/// The header's lists must have a member, so an empty one is written as one empty text.
void WriteHeaderValue(Encoder& out, const std::vector<std::string>& texts) {
    out.raw('(');
    out.text(texts.empty() ? std::string_view() : texts.front());
    for (std::size_t i = 1; i < texts.size(); ++i) {
        out.raw(',');
        out.text(texts[i]);
    }
    out.raw(')');
}

void WriteHeaderValue(Encoder& out, const std::string& text) {
    out.text(text);
}

// The opening bracket comes out with the first value, so at least one value must be passed.
template <class... Values>
void WriteHeaderRecord(Encoder& out, std::string_view keyword, const Values&... values) {
    out.raw(keyword);
    char separator = '(';
    ((out.raw(std::exchange(separator, ',')), WriteHeaderValue(out, values)), ...);
    out.raw(");\n");
}

void WriteHeader(Encoder& out) {
    const RoseFileDescription& description = out.design().header_description;
    const RoseFileName& file = out.design().header_name;
    out.raw("HEADER;\n");
    WriteHeaderRecord(out, "FILE_DESCRIPTION", description.description, description.implementation_level);
    WriteHeaderRecord(out, "FILE_NAME", file.name, file.time_stamp, file.author, file.organization,
                      file.preprocessor_version, file.originating_system, file.authorization);
    // The vector selects the list overload, which gives the name the inner brackets of a list.
    WriteHeaderRecord(out, "FILE_SCHEMA", std::vector{out.design().ap_context.schema_name});
    out.raw("ENDSEC;\n");
}

void WriteData(Encoder& out) {
    std::vector<std::optional<Template>> templates;
    out.raw("DATA;\n");
    RoseCursor cursor(out.design());
    for (RoseObject object = cursor.next(); object && !out.failed(); object = cursor.next()) {
        if (!out.writes(object.entity_id())) continue;
        const Layout& layout = *object.instance()->layout;
        // Indexes may arrive in any order, hence the optionals: if 7 comes first, eight slots
        // exist and seven stay empty. The reference below is taken after the resize, which may
        // move the templates.
        if (layout.index >= templates.size()) templates.resize(layout.index + 1);
        std::optional<Template>& format = templates[layout.index];
        if (!format) format.emplace(layout);
        format->write(out, *object.instance());
    }
    out.raw("ENDSEC;\n");
}

RoseWriteResult WriteClearText(const RoseDesign& design, RoseOutputStream& stream) {
    Encoder out(design, stream);
    out.raw("ISO-10303-21;\n");
    WriteHeader(out);
    WriteData(out);
    out.raw("END-ISO-10303-21;\n");
    // Must come before the result is read, so that a failure while flushing still counts.
    out.flush();
    return {out.failed(), out.nonFiniteReals()};
}

}  // namespace
}  // namespace rose

RoseWriteResult rose_write_design(const RoseDesign& design, RoseOutputStream& stream) {
    if (design.format == RoseFormat::kStep) return rose::WriteClearText(design, stream);
    rose::ZipStream archive(stream);
    RoseWriteResult result = rose::WriteClearText(design, archive);
    // `finish` is skipped after a failure, so a broken archive gets no trailer; otherwise its own
    // failure counts too.
    result.failed = result.failed || !archive.finish();
    return result;
}
