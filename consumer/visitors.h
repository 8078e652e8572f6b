#pragma once

#include "corvane/object.h"

namespace corvane {

class STEPExporter;

/// Hands one leaf to the step that fits its container's kind.
class STEPObjectConsumingVisitor final : private ObjectVisitor {
public:
    STEPObjectConsumingVisitor(STEPExporter& exporter, IObject& leaf) : exporter(exporter), leaf(leaf) {}

    /// The container is one of the exporter's open ones. Null drops the leaf.
    void ConsumeInto(IObject* container);

private:
    using ObjectVisitor::Visit;
    void Visit(IAnnotationCallout* callout) override;
    void Visit(IAnnotationCalloutElement* element) override;
    void Visit(IAssembly* assembly) override;
    void Visit(IFile* file) override;
    void Visit(IPart* part) override;

    STEPExporter& exporter;
    IObject& leaf;
};

/// Runs the end step that fits a container's kind.
class STEPHierarchicalContainerVisitor final : private ObjectVisitor {
public:
    explicit STEPHierarchicalContainerVisitor(STEPExporter& exporter) : exporter(exporter) {}

    /// The container, one of the exporter's open ones, is deleted by its end step. Null does nothing.
    void EndContainer(IObject* container);

private:
    using ObjectVisitor::Visit;
    void Visit(IAnnotationCallout* callout) override;
    void Visit(IAnnotationCalloutElement* element) override;
    void Visit(IAssembly* assembly) override;
    void Visit(IFile* file) override;
    void Visit(IPart* part) override;

    STEPExporter& exporter;
};

}  // namespace corvane
