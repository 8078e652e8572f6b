#pragma once

#include "corvane/object.h"

namespace corvane {

class STEPExporter;

/// Runs the end step that fits a container's kind.
class STEPHierarchicalContainerVisitor final : private ObjectVisitor {
public:
    explicit STEPHierarchicalContainerVisitor(STEPExporter& exporter) : exporter(exporter) {}

    /// The container, one of the exporter's open ones, is deleted by its end step. Null does nothing.
    void EndContainer(IObject* container);

private:
    using ObjectVisitor::Visit;
    void Visit(IAssembly* assembly) override;
    void Visit(IFile* file) override;
    void Visit(IPart* part) override;

    STEPExporter& exporter;
};

}  // namespace corvane
