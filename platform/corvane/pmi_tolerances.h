#pragma once

#include "corvane/pmi_geometric_tolerance.h"

namespace corvane::PMI3DAExtensionData {

class CORVANE_API CylindricityTolerance : public GeometricTolerance {
public:
    using GeometricTolerance::GeometricTolerance;
};

class CORVANE_API FlatnessTolerance : public GeometricTolerance {
public:
    using GeometricTolerance::GeometricTolerance;
};

class CORVANE_API RoundnessTolerance : public GeometricTolerance {
public:
    using GeometricTolerance::GeometricTolerance;
};

class CORVANE_API StraightnessTolerance : public GeometricTolerance {
public:
    using GeometricTolerance::GeometricTolerance;
};

class CORVANE_API AngularityTolerance : public GeometricToleranceWithDatumReference {
public:
    using GeometricToleranceWithDatumReference::GeometricToleranceWithDatumReference;
};

class CORVANE_API CircularRunoutTolerance : public GeometricToleranceWithDatumReference {
public:
    using GeometricToleranceWithDatumReference::GeometricToleranceWithDatumReference;
};

class CORVANE_API CoaxialityTolerance : public GeometricToleranceWithDatumReference {
public:
    using GeometricToleranceWithDatumReference::GeometricToleranceWithDatumReference;
};

class CORVANE_API ConcentricityTolerance : public GeometricToleranceWithDatumReference {
public:
    using GeometricToleranceWithDatumReference::GeometricToleranceWithDatumReference;
};

class CORVANE_API LineProfileTolerance : public GeometricToleranceWithDatumReference {
public:
    using GeometricToleranceWithDatumReference::GeometricToleranceWithDatumReference;
};

class CORVANE_API ParallelismTolerance : public GeometricToleranceWithDatumReference {
public:
    using GeometricToleranceWithDatumReference::GeometricToleranceWithDatumReference;
};

class CORVANE_API PerpendicularityTolerance : public GeometricToleranceWithDatumReference {
public:
    using GeometricToleranceWithDatumReference::GeometricToleranceWithDatumReference;
};

class CORVANE_API PositionTolerance : public GeometricToleranceWithDatumReference {
public:
    using GeometricToleranceWithDatumReference::GeometricToleranceWithDatumReference;
};

class CORVANE_API SurfaceProfileTolerance : public GeometricToleranceWithDatumReference {
public:
    using GeometricToleranceWithDatumReference::GeometricToleranceWithDatumReference;
};

class CORVANE_API SymmetryTolerance : public GeometricToleranceWithDatumReference {
public:
    using GeometricToleranceWithDatumReference::GeometricToleranceWithDatumReference;
};

class CORVANE_API TotalRunoutTolerance : public GeometricToleranceWithDatumReference {
public:
    using GeometricToleranceWithDatumReference::GeometricToleranceWithDatumReference;
};

}  // namespace corvane::PMI3DAExtensionData
