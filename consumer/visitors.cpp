/*
 * Routes a leaf, or the end of a container, to the exporter step that fits the container's kind.
 * AcceptVisitor calls back the matching Visit overload, which casts the interface to the snapshot
 * class if the step needs it and then calls the exporter.
 */
#include "consumer/visitors.h"

#include "consumer/container_snapshots.h"
#include "exporter/exporter.h"
#include "pmi/callout_element_exporter.h"
#include "pmi/callout_exporter.h"

// An open container is always a snapshot of our own, so its interface tells its class.

namespace corvane {

void STEPObjectConsumingVisitor::ConsumeInto(IObject* container) {
    if (container) container->AcceptVisitor(this);
}

// Nothing checks the class at run time, so a callout made by the host would make this cast
// undefined behaviour.
void STEPObjectConsumingVisitor::Visit(IAnnotationCallout* callout) {
    STEPExporter::ConsumeObjectInCallout(static_cast<STEPCalloutExporter&>(*callout), leaf);
}

void STEPObjectConsumingVisitor::Visit(IAnnotationCalloutElement* element) {
    STEPExporter::ConsumeObjectInCalloutElement(static_cast<STEPCalloutElementExporter&>(*element), leaf);
}

// Assemblies and parts share one step that takes the interface, so neither needs a cast.
void STEPObjectConsumingVisitor::Visit(IAssembly* assembly) {
    exporter.ConsumeObjectInComponent(*assembly, leaf);
}

void STEPObjectConsumingVisitor::Visit(IFile* file) {
    exporter.ConsumeObjectInFile(static_cast<STEPConsumerFileHelper&>(*file), leaf);
}

void STEPObjectConsumingVisitor::Visit(IPart* part) {
    exporter.ConsumeObjectInComponent(*part, leaf);
}

void STEPHierarchicalContainerVisitor::EndContainer(IObject* container) {
    // The end step deletes the container while its AcceptVisitor is still running, so that method
    // must not touch its object after calling Visit.
    if (container) container->AcceptVisitor(this);
}

void STEPHierarchicalContainerVisitor::Visit(IAnnotationCallout* callout) {
    exporter.EndAnnotationCallout(static_cast<STEPCalloutExporter&>(*callout));
}

void STEPHierarchicalContainerVisitor::Visit(IAnnotationCalloutElement* element) {
    exporter.EndAnnotationCalloutElement(static_cast<STEPCalloutElementExporter&>(*element));
}

void STEPHierarchicalContainerVisitor::Visit(IAssembly* assembly) {
    exporter.EndAssembly(*assembly);
}

void STEPHierarchicalContainerVisitor::Visit(IFile* file) {
    exporter.EndFile(static_cast<STEPConsumerFileHelper&>(*file));
}

void STEPHierarchicalContainerVisitor::Visit(IPart* part) {
    exporter.EndPart(*part);
}

}  // namespace corvane
