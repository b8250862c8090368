#ifndef AcisData_QuorvaneToObj_HeaderFile
#define AcisData_QuorvaneToObj_HeaderFile

#include <Standard_Type.hxx>
#include <TopAbs_ShapeEnum.hxx>

class Geom_Geometry;
class Geom_OffsetCurve;
class Geom_RectangularTrimmedSurface;
class Geom_TrimmedCurve;
class Geom2d_Geometry;
class Geom2d_OffsetCurve;
class Geom2d_TrimmedCurve;

//! Kinds of kernel geometry, as the translators dispatch on them.
enum AcisData_GeomTypeNum
{
  AcisData_CartesianPoint = 0,
  AcisData_Line,
  AcisData_Circle,
  AcisData_Ellipse,
  AcisData_Hyperbola,
  AcisData_Parabola,
  AcisData_BezierCurve,
  AcisData_BSplineCurve,
  AcisData_TrimmedCurve,
  AcisData_OffsetCurve,
  AcisData_Plane,
  AcisData_ConicalSurface,
  AcisData_CylindricalSurface,
  AcisData_SphericalSurface,
  AcisData_ToroidalSurface,
  AcisData_SurfaceOfLinearExtrusion,
  AcisData_SurfaceOfRevolution,
  AcisData_BezierSurface,
  AcisData_BSplineSurface,
  AcisData_RectangularTrimmedSurface,
  AcisData_OffsetSurface,
  AcisData_CartesianPoint2d,
  AcisData_Line2d,
  AcisData_Circle2d,
  AcisData_Ellipse2d,
  AcisData_Hyperbola2d,
  AcisData_Parabola2d,
  AcisData_BezierCurve2d,
  AcisData_BSplineCurve2d,
  AcisData_TrimmedCurve2d,
  AcisData_OffsetCurve2d,
  //! A trimmed 3-D line .. B-spline curve: the basis's code + 30.
  AcisData_TrimmedLine = 31,
  AcisData_TrimmedBSplineCurve = 37,
  //! A trimmed 2-D line .. B-spline curve: the basis's code + 16.
  AcisData_TrimmedLine2d = 38,
  AcisData_TrimmedBSplineCurve2d = 44,
  AcisData_UnknownGeometry = 45
};

//! What both shape translators share: the status flag, the precision of
//! their geometric tests, the result level (the highest shape type whose
//! results are bound in the transfer process; `TopAbs_SHAPE` binds none)
//! and the flag that binds the results of geometry too; and the table of
//! kernel geometry kinds, filled once by the first translator.
class AcisData_QuorvaneToObj
{
public:
  AcisData_QuorvaneToObj();

  //! Sets the four settings back to their first values.
  void Init();

  bool Status() const { return myStatus; }
  void SetStatus(bool theStatus) { myStatus = theStatus; }
  double Precision() const { return myPrecision; }
  void SetPrecision(double thePrecision) { myPrecision = thePrecision; }
  TopAbs_ShapeEnum ResultLevel() const { return myResultLevel; }
  void SetResultLevel(TopAbs_ShapeEnum theLevel) { myResultLevel = theLevel; }
  bool IsTransientLookup() const { return myTransientLookup; }
  void SetTransientLookup(bool theLookup) { myTransientLookup = theLookup; }
  //! Whether a result of theType is bound in the transfer process.
  bool IsBound(TopAbs_ShapeEnum theType) const { return myResultLevel != TopAbs_SHAPE && theType <= myResultLevel; }

  static AcisData_GeomTypeNum TypeOfGeometricObject(const quorvane::handle<Standard_Type>& theType);
  //! With theResolve, trimmed and offset curves and trimmed surfaces are
  //! looked through, one level.
  static AcisData_GeomTypeNum TypeOfGeometricObject(const quorvane::handle<Geom_Geometry>& theGeometry, bool theResolve);
  static AcisData_GeomTypeNum TypeOfGeometricObject(const quorvane::handle<Geom_TrimmedCurve>& theCurve);
  static AcisData_GeomTypeNum TypeOfGeometricObject(const quorvane::handle<Geom_OffsetCurve>& theCurve);
  static AcisData_GeomTypeNum TypeOfGeometricObject(const quorvane::handle<Geom_RectangularTrimmedSurface>& theSurface);
  static AcisData_GeomTypeNum TypeOfGeometricObject(const quorvane::handle<Geom2d_Geometry>& theGeometry, bool theResolve);
  static AcisData_GeomTypeNum TypeOfGeometricObject(const quorvane::handle<Geom2d_TrimmedCurve>& theCurve);
  static AcisData_GeomTypeNum TypeOfGeometricObject(const quorvane::handle<Geom2d_OffsetCurve>& theCurve);

protected:
  bool myStatus = true;
  double myPrecision = 1e-7;
  TopAbs_ShapeEnum myResultLevel = TopAbs_EDGE;
  bool myTransientLookup = false;
};

#endif
