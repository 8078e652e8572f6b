#pragma once

namespace corvane {

/// How geometry is converted from the source system's form.
class ConversionSettings {
public:
    bool DisableSimplification() const { return disableSimplification; }
    bool MergeFacesFlag() const { return mergeFacesFlag; }
    bool WantCurveVelmConversion() const { return wantCurveVelmConversion; }
    bool WantPolylineVelmConversion() const { return wantPolylineVelmConversion; }

    void SetDisableSimplification(bool on) { disableSimplification = on; }
    void SetMergeFacesFlag(bool on) { mergeFacesFlag = on; }
    void SetWantCurveVelmConversion(bool on) { wantCurveVelmConversion = on; }
    void SetWantPolylineVelmConversion(bool on) { wantPolylineVelmConversion = on; }

private:
    bool disableSimplification = false;
    bool mergeFacesFlag = true;
    bool wantCurveVelmConversion = false;
    bool wantPolylineVelmConversion = true;
};

/// Which cones are replaced by NURBS surfaces.
struct ConeConversion {
    bool enabled = false;
    bool ellipticalOnly = false;

    bool operator==(const ConeConversion&) const = default;
};

/// Which toruses are replaced by NURBS surfaces.
struct TorusConversion {
    bool enabled = false;
    bool doughnut = false;
    bool apple = false;
    bool lemon = false;
    bool vortex = false;

    bool operator==(const TorusConversion&) const = default;
};

/// Whether faces on periodic surfaces are split, and the closed edges with them.
struct PeriodicSplit {
    bool surfaces = false;
    bool closedEdges = false;

    bool operator==(const PeriodicSplit&) const = default;
};

/// How geometry that a consumer has no form for is approximated. The separation is the greatest deviation allowed.
class ApproximationSettings {
public:
    bool RemoveSurfaceReversal() const { return removeSurfaceReversal; }
    bool MakeTolerance() const { return makeTolerance; }
    double Separation() const { return separation; }
    bool MakeSurfaceRightHanded() const { return makeSurfaceRightHanded; }
    bool UnzipNonmanifold() const { return unzipNonmanifold; }
    bool AdjustFacesCrossingSeams() const { return adjustFacesCrossingSeams; }
    bool PreserveParameterSpaceCurves() const { return preserveParameterSpaceCurves; }

    void SetRemoveSurfaceReversal(bool on) { removeSurfaceReversal = on; }
    void SetMakeTolerance(bool on) { makeTolerance = on; }
    void SetSeparation(double value) { separation = value; }
    void SetMakeSurfaceRightHanded(bool on) { makeSurfaceRightHanded = on; }
    void SetUnzipNonmanifold(bool on) { unzipNonmanifold = on; }
    void SetAdjustFacesCrossingSeams(bool on) { adjustFacesCrossingSeams = on; }
    void SetPreserveParameterSpaceCurves(bool on) { preserveParameterSpaceCurves = on; }

    ConeConversion ConvertConesToNurbs() const { return cones; }
    TorusConversion ConvertTorusesToNurbs() const { return toruses; }
    PeriodicSplit SplitAllPeriodicSurfaces() const { return periodicSplit; }

    void SetConvertConesToNurbs(bool enabled, bool ellipticalOnly) { cones = {enabled, ellipticalOnly}; }
    void SetConvertTorusesToNurbs(bool enabled, bool doughnut, bool apple, bool lemon, bool vortex) {
        toruses = {enabled, doughnut, apple, lemon, vortex};
    }
    void SetSplitAllPeriodicSurfaces(bool surfaces, bool closedEdges) { periodicSplit = {surfaces, closedEdges}; }

private:
    bool removeSurfaceReversal = false;
    bool makeTolerance = true;
    double separation = 0.01;
    bool makeSurfaceRightHanded = false;
    bool unzipNonmanifold = false;
    bool adjustFacesCrossingSeams = false;
    bool preserveParameterSpaceCurves = false;
    ConeConversion cones;
    TorusConversion toruses;
    PeriodicSplit periodicSplit;
};

/// Which repairs are made to a body.
class AdvancedHealingSettings {
public:
    bool SeparateIntersectingLumps() const { return separateIntersectingLumps; }

    void SetSeparateIntersectingLumps(bool on) { separateIntersectingLumps = on; }

private:
    bool separateIntersectingLumps = false;
};

/// What is worked out about a body beyond its topology and geometry.
class BRepDataRetrievalSettings {
public:
    bool WantShellTypeInfo() const { return wantShellTypeInfo; }

protected:
    bool wantShellTypeInfo = false;
};

class EditableBRepDataRetrievalSettings : public BRepDataRetrievalSettings {
public:
    void SetWantShellTypeInfo(bool on) { wantShellTypeInfo = on; }
};

}  // namespace corvane
