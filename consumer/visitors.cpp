#include "consumer/visitors.h"

#include "exporter/exporter.h"

namespace corvane {

void STEPHierarchicalContainerVisitor::EndContainer(IObject* container) {
    if (container) container->AcceptVisitor(this);
}

void STEPHierarchicalContainerVisitor::Visit(IAssembly* assembly) {
    exporter.RemovePendingFor(assembly);
}

void STEPHierarchicalContainerVisitor::Visit(IFile* file) {
    exporter.EndFile(file);
}

void STEPHierarchicalContainerVisitor::Visit(IPart* part) {
    exporter.RemovePendingFor(part);
}

}  // namespace corvane
