#pragma once

#include <memory>
#include <vector>

#include "corvane/components.h"
#include "step/schema.h"
#include "step_consumer_options.h"

namespace corvane {

class EventManager;
class IUniverse;
class IValueLookup;
class STEPAPExporter;

/// The one writer of an export. It owns the output design, which is the class library's current one for as long as
/// the exporter lives, so a process has one exporter at a time. Each section below has a source file of its name.
class STEPExporter final {
public:
    // Lifecycle

    /// The options are borrowed.
    STEPExporter(UTF16String path, const STEPConsumerOptions& options);
    STEPExporter(const STEPExporter&) = delete;
    STEPExporter& operator=(const STEPExporter&) = delete;

    /// Completes and writes the file. Any failure to do so is posted as a `FileException`; nothing is thrown.
    ~STEPExporter();

    void SetEventManager(const EventManager* manager) { eventManager = manager; }
    void SetUniverse(const IUniverse* hostUniverse) { universe = hostUniverse; }

    const STEPConsumerOptions& Options() const { return options; }
    bool IsAP242() const;

    /// Null without a universe.
    const IValueLookup* ValueLookup() const;

    /// Posts a warning to the host; nothing happens without an event manager.
    void ReportError(const UTF8String& message) const;

    // Containers

    /// Opens a container, which the exporter owns until its end step.
    void AddPendingObject(std::unique_ptr<IObject> container);
    /// The container opened last, or null.
    IObject* CurrentContainer() const;
    /// The container opened last among those with this id, or null.
    IObject* FindContainer(const UTF8String& id) const;
    /// Closes a container and deletes it.
    void RemovePendingFor(const IObject* container);

    void EndFile(IFile* file);

    // Header

    /// Borrowed; stands in for the properties of a file that has none.
    void SetFallbackFileProperties(const FileProperties* properties) { fallbackFileProperties = properties; }

    /// Fills FILE_NAME anew and appends to FILE_DESCRIPTION. The options' texts go before those of the properties,
    /// which may be null.
    void WriteFileHeader(const FileProperties* properties);

private:
    // Lifecycle

    void Initialize();
    bool WriteFile();

    UTF16String path;
    const STEPConsumerOptions& options;
    const EventManager* eventManager = nullptr;
    const IUniverse* universe = nullptr;
    RoseDesign design;
    std::unique_ptr<STEPAPExporter> apExporter;

    // Containers

    std::vector<std::unique_ptr<IObject>> openContainers;

    // Header

    const FileProperties* fallbackFileProperties = nullptr;
};

}  // namespace corvane
