#pragma once

#include "corvane/object.h"

// Kinds of object that a host may stream and of which the framework offers no more than `IObject` does.
namespace corvane {

class CORVANE_API IAnimation : public IObject {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;
};

class CORVANE_API IAssemblyFeatureOverride : public IObject {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;
};

class CORVANE_API IConfig : public IObject {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;
};

class CORVANE_API IExtensionGeometry : public IObject {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;
};

class CORVANE_API IGenericObject : public IObject {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;
};

class CORVANE_API ILight : public IObject {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;
};

class CORVANE_API ILod : public IObject {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;
};

class CORVANE_API IMaterial : public IObject {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;
};

class CORVANE_API IMaterialTexture : public IObject {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;
};

class CORVANE_API IWorkAxis : public IObject {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;
};

class CORVANE_API IWorkPoint : public IObject {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;
};

}  // namespace corvane
