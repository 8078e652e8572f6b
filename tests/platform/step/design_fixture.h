#pragma once

#include <gmock/gmock.h>

#include <string>

#include "step/schema.h"
#include "step/writer.h"
#include "tests/support/step_file.h"

namespace support {

/// A current design that is written into memory, so it need not keep to the schema's rules.
class DesignFixture : public testing::Test {
protected:
    DesignFixture() { RoseInterface::useDesign(&design); }

    std::string Write() {
        struct Memory final : RoseOutputStream {
            bool write(std::string_view more) override {
                bytes += more;
                return true;
            }
            std::string bytes;
        } memory;
        result = rose_write_design(design, memory);
        EXPECT_FALSE(result.failed);
        return memory.bytes;
    }

    StepFile Read() { return StepFile::Parse(Write()); }

    /// What stands between "#n=" and ";" in the file.
    std::string RecordOf(RoseObject object) {
        const std::string text = Write();
        const std::string label = "\n#" + std::to_string(object.entity_id()) + "=";
        const std::size_t start = text.find(label);
        if (start == std::string::npos) return "no such instance";
        return text.substr(start + label.size(), text.find(";\n", start) - start - label.size());
    }

    RoseDesign design{"test"};
    RoseWriteResult result;
};

}  // namespace support
