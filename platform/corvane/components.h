#pragma once

#include <cstddef>

#include "corvane/object.h"
#include "corvane/time_stamp.h"

namespace corvane {

/// What the source file says about itself.
class CORVANE_API FileProperties {
public:
    virtual ~FileProperties();

    virtual IsValueSpecifiedEnum Author(UTF16String& /*text*/) const { return IsValueSpecifiedEnum::kUnspecified; }
    virtual IsValueSpecifiedEnum Organization(UTF16String& /*text*/) const {
        return IsValueSpecifiedEnum::kUnspecified;
    }
    virtual IsValueSpecifiedEnum Authorization(UTF16String& /*text*/) const {
        return IsValueSpecifiedEnum::kUnspecified;
    }
    virtual IsValueSpecifiedEnum Description(UTF16String& /*text*/) const { return IsValueSpecifiedEnum::kUnspecified; }
    virtual IsValueSpecifiedEnum OriginatingSystem(UTF16String& /*text*/) const {
        return IsValueSpecifiedEnum::kUnspecified;
    }
    virtual IsValueSpecifiedEnum ProductId(UTF16String& /*text*/) const { return IsValueSpecifiedEnum::kUnspecified; }
    virtual IsValueSpecifiedEnum VersionId(UTF16String& /*text*/) const { return IsValueSpecifiedEnum::kUnspecified; }
    virtual IsValueSpecifiedEnum TimeStamp(Time& /*time*/) const { return IsValueSpecifiedEnum::kUnspecified; }

protected:
    CORVANE_COPYABLE_INTERFACE(FileProperties);
};

/// A source file: the outermost container of a stream.
class CORVANE_API IFile : public IObject, public IAttributeSets, public IUnit {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;

    /// False for a file that another file refers to.
    virtual bool IsRoot() const { return false; }

    /// Owned by the file; null when it has none.
    virtual const corvane::FileProperties* FileProperties() const { return nullptr; }

    virtual std::size_t CountChildren() const = 0;
    virtual FileChildId ChildAt(std::size_t index) const = 0;
};

/// What assemblies and parts have in common.
class CORVANE_API IComponent : public IObject, public IAttributeSets, public IUnit {
public:
    ~IComponent() override;

    /// True for the top of the product structure.
    virtual bool IsRoot() const { return false; }

    /// Owned by the component; null when it has none.
    virtual const corvane::FileProperties* FileProperties() const { return nullptr; }

    /// Ids of the render styles for bodies that name none of their own.
    virtual IdSet Styles() const { return {}; }

protected:
    CORVANE_COPYABLE_INTERFACE(IComponent);
};

/// A component that places other components. An override applies to one occurrence, named by a path: instance ids
/// from this assembly downwards, the last of which may be the id of a body.
class CORVANE_API IAssembly : public IComponent {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual std::size_t CountChildren() const = 0;
    virtual AssemblyChildId ChildAt(std::size_t index) const = 0;

    virtual std::size_t NumberOfOverridingVisibility() const { return 0; }
    /// The caller keeps the index below the count.
    virtual void OverridingVisibility(std::size_t /*index*/, IdSet& /*path*/, bool& /*visible*/) const {}

    virtual std::size_t NumberOfOverridingStyle() const { return 0; }
    /// The caller keeps the index below the count.
    virtual void OverridingStyle(std::size_t /*index*/, IdSet& /*path*/, IdSet& /*styleIds*/) const {}
};

/// A component that holds geometry.
class CORVANE_API IPart : public IComponent {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual std::size_t CountChildren() const = 0;
    virtual PartChildId ChildAt(std::size_t index) const = 0;
};

/// One placement of a component.
class CORVANE_API IInstance : public IObject, public ITransformable, public IUnit, public IVisible {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;

    /// The component that is placed.
    virtual corvane::InstanceChildId InstanceChildId() const = 0;

    /// Ids of the render styles that override the component's own in this placement.
    virtual IdSet Styles() const { return {}; }
};

}  // namespace corvane
