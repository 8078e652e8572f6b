#include "consumer/consumer_impl.h"
#include "step_consumer.h"

namespace corvane {
namespace {

using Answer = IConsumer::ConsumptionReturnTypeEnum;

/// Hands an object to the running export, if there is one. Nothing refers to the object afterwards.
template <class Object>
Answer Forward(STEPConsumerImpl& impl, Object* object) {
    if (object && impl.IsRunning()) impl.Consume(*object);
    return Answer::kReleased;
}

}  // namespace

STEPConsumer::STEPConsumer(const UTF16String& path, STEPConsumerOptions* options)
    : impl(std::make_unique<STEPConsumerImpl>(path, *options)) {}

STEPConsumer::~STEPConsumer() = default;

const ModelingServiceSettings* STEPConsumer::CustomizedServices() const {
    return &impl->Settings();
}

IsValueSpecifiedEnum STEPConsumer::SupportedExtensions(IdSet& typeIds) const {
    for (const UTF8String& id : impl->SupportedExtensions()) typeIds.Add(id);
    return IsValueSpecifiedEnum::kSpecified;
}

void STEPConsumer::BeginProcess(const EventManager* eventManager, const IUniverse* universe,
                                const IParameterUtility* /*parameterUtility*/) {
    impl->BeginProcess(eventManager, universe);
}

void STEPConsumer::EndContainerObjectConsume(const UTF8String& id) const {
    if (impl->IsRunning()) impl->EndContainerObjectConsume(id);
}

void STEPConsumer::EndProcess() {
    impl->EndProcess();
}

Answer STEPConsumer::Consume(IFile* file) {
    return Forward(*impl, file);
}

Answer STEPConsumer::Consume(IAssembly* assembly) {
    return Forward(*impl, assembly);
}

Answer STEPConsumer::Consume(IPart* part) {
    return Forward(*impl, part);
}

}  // namespace corvane
