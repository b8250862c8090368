#include <StepWrite_Geometry.hxx>

#include <StepWrite_Fields.pxx>
#include <StepWrite_GeometryTools.pxx>

#include <GeomAPI.hxx>
#include <GeomConvert.hxx>
#include <Geom2dConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Standard_Failure.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <cmath>

namespace
{
  using namespace StepWrite_Fields;

  // Offsets of offsets and trimmed curves of trimmed curves are followed
  // this deep; kernel geometry nests a few levels at most.
  constexpr int THE_MAX_NESTING = 16;

  //! Writes geometry in one unit system: 3D geometry scaled to the file
  //! unit, 2D geometry (pcurves, taken into the plane z = 0) unscaled with
  //! two coordinates.
  class Writer
  {
  public:
    Writer(StepWrite_Context& theContext, const bool theIs2d)
    : myContext(theContext), myLength(theIs2d ? 1.0 : theContext.LengthFactor()), myIs2d(theIs2d)
    {
    }

    //! A working length in the file unit (2D lengths are parameters: kept).
    double Length(const double theValue) const { return myIs2d ? theValue : myContext.ToFile(theValue); }

    Entity Point(const gp_Pnt& thePoint)
    {
      const Entity anEntity = myContext.NewEntity("CARTESIAN_POINT");
      Fill(anEntity->ChangePart(1), { Text(""), coordinates(gp_XYZ(Length(thePoint.X()), Length(thePoint.Y()), Length(thePoint.Z()))) });
      return anEntity;
    }

    Entity Direction(const gp_Dir& theDir)
    {
      const Entity anEntity = myContext.NewEntity("DIRECTION");
      Fill(anEntity->ChangePart(1), { Text(""), coordinates(theDir.XYZ()) });
      return anEntity;
    }

    Entity Vector(const gp_Dir& theDir)
    {
      // The magnitude is the file's length of one kernel parameter unit.
      const Entity anEntity = myContext.NewEntity("VECTOR");
      Fill(anEntity->ChangePart(1), { Text(""), Ref(Direction(theDir)), Real(Length(1.0)) });
      return anEntity;
    }

    Entity Placement(const gp_Pnt& theOrigin, const gp_Dir& theAxis, const gp_Dir& theRef)
    {
      if (myIs2d)
      {
        const Entity anEntity = myContext.NewEntity("AXIS2_PLACEMENT_2D");
        Fill(anEntity->ChangePart(1), { Text(""), Ref(Point(theOrigin)), Ref(Direction(theRef)) });
        return anEntity;
      }
      const Entity anEntity = myContext.NewEntity("AXIS2_PLACEMENT_3D");
      Fill(anEntity->ChangePart(1), { Text(""), Ref(Point(theOrigin)), Ref(Direction(theAxis)), Ref(Direction(theRef)) });
      return anEntity;
    }

    Entity Placement(const gp_Ax2& theAx2) { return Placement(theAx2.Location(), theAx2.Direction(), theAx2.XDirection()); }

    //! A right-handed placement: a left-handed one keeps its axis and X
    //! direction, so its Y direction turns (see IsMirrored).
    Entity Placement(const gp_Ax3& theAx3) { return Placement(theAx3.Location(), theAx3.Direction(), theAx3.XDirection()); }

    Entity Curve(const quorvane::handle<Geom_Curve>& theCurve);
    Entity Surface(const quorvane::handle<Geom_Surface>& theSurface);

  private:
    StepData_Field coordinates(const gp_XYZ& theXYZ) const
    {
      if (myIs2d)
        return Reals({ theXYZ.X(), theXYZ.Y() });
      return Reals({ theXYZ.X(), theXYZ.Y(), theXYZ.Z() });
    }

    //! theBuild's entity for theGeometry, written once when theToShare; a
    //! kernel failure gives none.
    template <typename Geometry, typename Build>
    Entity shared(const quorvane::handle<Geometry>& theGeometry, const bool theToShare, Build theBuild);
    Entity curve(const quorvane::handle<Geom_Curve>& theCurve);
    Entity surface(const quorvane::handle<Geom_Surface>& theSurface);
    Entity conic(const char* theType, const gp_Ax2& thePosition, std::initializer_list<double> theLengths);
    Entity bspline(const quorvane::handle<Geom_BSplineCurve>& theCurve);
    Entity bsplineSurface(const quorvane::handle<Geom_BSplineSurface>& theSurface);

  private:
    StepWrite_Context& myContext;
    double myLength;
    bool myIs2d;
    int myDepth = 0;
  };

  struct Nesting
  {
    explicit Nesting(int& theDepth) : Depth(theDepth) { ++Depth; }
    ~Nesting() { --Depth; }
    int& Depth;
  };

  std::vector<int> integers(const TColStd_Array1OfInteger& theArray)
  {
    std::vector<int> aResult;
    aResult.reserve(static_cast<size_t>(theArray.Length()));
    for (int i = theArray.Lower(); i <= theArray.Upper(); ++i)
      aResult.push_back(theArray.Value(i));
    return aResult;
  }

  std::vector<double> reals(const TColStd_Array1OfReal& theArray)
  {
    std::vector<double> aResult;
    aResult.reserve(static_cast<size_t>(theArray.Length()));
    for (int i = theArray.Lower(); i <= theArray.Upper(); ++i)
      aResult.push_back(theArray.Value(i));
    return aResult;
  }

  //! The representation_item and geometric supertypes every complex
  //! geometric instance carries.
  void addGeometricParts(const Entity& theEntity, const char* theKind)
  {
    theEntity->AddPart(theKind);
    theEntity->AddPart("GEOMETRIC_REPRESENTATION_ITEM");
    theEntity->AddPart("REPRESENTATION_ITEM").Fields.push_back(Text(""));
  }
}

template <typename Geometry, typename Build>
Entity Writer::shared(const quorvane::handle<Geometry>& theGeometry, const bool theToShare, Build theBuild)
{
  if (theGeometry.IsNull())
    return Entity();
  Nesting aNesting(myDepth);
  if (myDepth > THE_MAX_NESTING)
    return Entity();
  if (theToShare)
  {
    const Entity aShared = myContext.Shared(theGeometry.get());
    if (!aShared.IsNull())
      return aShared;
  }
  Entity aResult;
  try
  {
    aResult = theBuild();
  }
  catch (const Standard_Failure&)
  {
    aResult.Nullify();
  }
  if (theToShare && !aResult.IsNull())
    myContext.SetShared(theGeometry.get(), aResult);
  return aResult;
}

Entity Writer::Curve(const quorvane::handle<Geom_Curve>& theCurve)
{
  // 2D curves come as new 3D ones of the plane: nothing to share.
  return shared(theCurve, !myIs2d, [&] { return curve(theCurve); });
}

Entity Writer::conic(const char* theType, const gp_Ax2& thePosition, std::initializer_list<double> theLengths)
{
  if (myIs2d && thePosition.Direction().Z() < 0.0)
    return Entity(); // a clockwise conic has no form in the plane: the caller converts it
  const Entity anEntity = myContext.NewEntity(theType);
  StepData_Entity::Part& aPart = anEntity->ChangePart(1);
  Fill(aPart, { Text(""), Ref(Placement(thePosition)) });
  for (const double aLength : theLengths)
    aPart.Fields.push_back(Real(Length(aLength)));
  return anEntity;
}

Entity Writer::curve(const quorvane::handle<Geom_Curve>& theCurve)
{
  if (const Geom_Line* aLine = dynamic_cast<const Geom_Line*>(theCurve.get()))
  {
    const Entity anEntity = myContext.NewEntity("LINE");
    Fill(anEntity->ChangePart(1), { Text(""), Ref(Point(aLine->Position().Location())),
                                    Ref(Vector(aLine->Position().Direction())) });
    return anEntity;
  }
  if (const Geom_Circle* aCircle = dynamic_cast<const Geom_Circle*>(theCurve.get()))
  {
    const Entity anEntity = conic("CIRCLE", aCircle->Position(), { aCircle->Radius() });
    return anEntity.IsNull() ? bspline(GeomConvert::CurveToBSplineCurve(theCurve)) : anEntity;
  }
  if (const Geom_Ellipse* anEllipse = dynamic_cast<const Geom_Ellipse*>(theCurve.get()))
  {
    const Entity anEntity = conic("ELLIPSE", anEllipse->Position(), { anEllipse->MajorRadius(), anEllipse->MinorRadius() });
    return anEntity.IsNull() ? bspline(GeomConvert::CurveToBSplineCurve(theCurve)) : anEntity;
  }
  if (const Geom_Hyperbola* aHyperbola = dynamic_cast<const Geom_Hyperbola*>(theCurve.get()))
    return conic("HYPERBOLA", aHyperbola->Position(), { aHyperbola->MajorRadius(), aHyperbola->MinorRadius() });
  if (const Geom_Parabola* aParabola = dynamic_cast<const Geom_Parabola*>(theCurve.get()))
    return conic("PARABOLA", aParabola->Position(), { aParabola->Focal() });
  if (const quorvane::handle<Geom_BSplineCurve> aBSpline = quorvane::handle<Geom_BSplineCurve>::DownCast(theCurve))
    return bspline(aBSpline);
  if (const Geom_BezierCurve* aBezier = dynamic_cast<const Geom_BezierCurve*>(theCurve.get()))
  {
    (void)aBezier;
    return bspline(GeomConvert::CurveToBSplineCurve(theCurve));
  }
  if (const Geom_TrimmedCurve* aTrimmed = dynamic_cast<const Geom_TrimmedCurve*>(theCurve.get()))
  {
    const quorvane::handle<Geom_Curve>& aBasis = aTrimmed->BasisCurve();
    const Entity aBasisEntity = Curve(aBasis);
    if (aBasisEntity.IsNull())
      return Entity();
    const double aScale = StepWrite_GeometryTools::ParameterScale(aBasis, myLength);
    // Both the point and the parameter trim, the parameter being master:
    // readers that take either find the same ends.
    const auto trim = [&](const double theParameter) {
      return List({ Ref(Point(aBasis->Value(theParameter))), Typed("PARAMETER_VALUE", Real(theParameter * aScale)) });
    };
    const Entity anEntity = myContext.NewEntity("TRIMMED_CURVE");
    Fill(anEntity->ChangePart(1), { Text(""), Ref(aBasisEntity), trim(aTrimmed->FirstParameter()),
                                    trim(aTrimmed->LastParameter()), Logical(true), Enum("PARAMETER") });
    return anEntity;
  }
  if (const Geom_OffsetCurve* anOffset = dynamic_cast<const Geom_OffsetCurve*>(theCurve.get()))
  {
    if (myIs2d)
      return Entity(); // no 2D offset whose side the file fixes as the kernel does
    const Entity aBasis = Curve(anOffset->BasisCurve());
    if (aBasis.IsNull())
      return Entity();
    const Entity anEntity = myContext.NewEntity("OFFSET_CURVE_3D");
    Fill(anEntity->ChangePart(1), { Text(""), Ref(aBasis), Real(Length(anOffset->Offset())), Logical(false),
                                    Ref(Direction(anOffset->Direction())) });
    return anEntity;
  }
  // Kinds without a STEP form go as B-splines over their range.
  return bspline(GeomConvert::CurveToBSplineCurve(theCurve));
}

Entity Writer::bspline(const quorvane::handle<Geom_BSplineCurve>& theCurve)
{
  if (theCurve.IsNull())
    return Entity();
  quorvane::handle<Geom_BSplineCurve> aCurve = theCurve;
  if (aCurve->IsPeriodic())
  {
    // The file has no periodic knots: the same curve, its knots spelt out.
    aCurve = quorvane::handle<Geom_BSplineCurve>::DownCast(theCurve->Copy());
    aCurve->SetNotPeriodic();
  }
  std::vector<StepData_Field> aPoles;
  aPoles.reserve(static_cast<size_t>(aCurve->NbPoles()));
  const TColgp_Array1OfPnt& aPoints = aCurve->Poles();
  for (int i = aPoints.Lower(); i <= aPoints.Upper(); ++i)
    aPoles.push_back(Ref(Point(aPoints.Value(i))));
  const StepData_Field aClosed = Logical(aCurve->IsClosed());
  const TColStd_Array1OfReal* aWeights = aCurve->IsRational() ? aCurve->Weights() : nullptr;
  if (aWeights == nullptr)
  {
    const Entity anEntity = myContext.NewEntity("B_SPLINE_CURVE_WITH_KNOTS");
    Fill(anEntity->ChangePart(1), { Text(""), Integer(aCurve->Degree()), List(std::move(aPoles)), Enum("UNSPECIFIED"),
                                    aClosed, Logical(false), Integers(integers(aCurve->Multiplicities())),
                                    Reals(reals(aCurve->Knots())), Enum("UNSPECIFIED") });
    return anEntity;
  }
  const Entity anEntity = myContext.NewEntity("BOUNDED_CURVE");
  Fill(anEntity->AddPart("B_SPLINE_CURVE"),
       { Integer(aCurve->Degree()), List(std::move(aPoles)), Enum("UNSPECIFIED"), aClosed, Logical(false) });
  Fill(anEntity->AddPart("B_SPLINE_CURVE_WITH_KNOTS"),
       { Integers(integers(aCurve->Multiplicities())), Reals(reals(aCurve->Knots())), Enum("UNSPECIFIED") });
  anEntity->AddPart("RATIONAL_B_SPLINE_CURVE").Fields.push_back(Reals(reals(*aWeights)));
  addGeometricParts(anEntity, "CURVE");
  return anEntity;
}

Entity Writer::Surface(const quorvane::handle<Geom_Surface>& theSurface)
{
  return shared(theSurface, true, [&] { return surface(theSurface); });
}

Entity Writer::surface(const quorvane::handle<Geom_Surface>& theSurface)
{
  const auto elementary = [&](const char* theType, const gp_Ax3& thePosition, std::initializer_list<StepData_Field> theValues) {
    const Entity anEntity = myContext.NewEntity(theType);
    StepData_Entity::Part& aPart = anEntity->ChangePart(1);
    Fill(aPart, { Text(""), Ref(Placement(thePosition)) });
    aPart.Fields.insert(aPart.Fields.end(), theValues.begin(), theValues.end());
    return anEntity;
  };
  if (const Geom_Plane* aPlane = dynamic_cast<const Geom_Plane*>(theSurface.get()))
  {
    // A plane's parameters and normal follow its X and Y directions only:
    // its axis is taken from them, so a left-handed plane is written as it
    // is.
    const gp_Ax3& anAxes = aPlane->Position();
    const Entity anEntity = myContext.NewEntity("PLANE");
    Fill(anEntity->ChangePart(1), { Text(""), Ref(Placement(anAxes.Location(), anAxes.XDirection().Crossed(anAxes.YDirection()),
                                                            anAxes.XDirection())) });
    return anEntity;
  }
  if (const Geom_CylindricalSurface* aCylinder = dynamic_cast<const Geom_CylindricalSurface*>(theSurface.get()))
    return elementary("CYLINDRICAL_SURFACE", aCylinder->Position(), { Real(Length(aCylinder->Radius())) });
  if (const Geom_ConicalSurface* aCone = dynamic_cast<const Geom_ConicalSurface*>(theSurface.get()))
    return elementary("CONICAL_SURFACE", aCone->Position(), { Real(Length(aCone->RefRadius())), Real(aCone->SemiAngle()) });
  if (const Geom_SphericalSurface* aSphere = dynamic_cast<const Geom_SphericalSurface*>(theSurface.get()))
    return elementary("SPHERICAL_SURFACE", aSphere->Position(), { Real(Length(aSphere->Radius())) });
  if (const Geom_ToroidalSurface* aTorus = dynamic_cast<const Geom_ToroidalSurface*>(theSurface.get()))
    return elementary("TOROIDAL_SURFACE", aTorus->Position(),
                      { Real(Length(aTorus->MajorRadius())), Real(Length(aTorus->MinorRadius())) });
  if (const Geom_SurfaceOfLinearExtrusion* anExtrusion = dynamic_cast<const Geom_SurfaceOfLinearExtrusion*>(theSurface.get()))
  {
    const Entity aCurve = Curve(anExtrusion->BasisCurve());
    if (aCurve.IsNull())
      return Entity();
    const Entity anEntity = myContext.NewEntity("SURFACE_OF_LINEAR_EXTRUSION");
    Fill(anEntity->ChangePart(1), { Text(""), Ref(aCurve), Ref(Vector(anExtrusion->Direction())) });
    return anEntity;
  }
  if (const Geom_SurfaceOfRevolution* aRevolution = dynamic_cast<const Geom_SurfaceOfRevolution*>(theSurface.get()))
  {
    const Entity aCurve = Curve(aRevolution->BasisCurve());
    if (aCurve.IsNull())
      return Entity();
    const Entity anAxis = myContext.NewEntity("AXIS1_PLACEMENT");
    Fill(anAxis->ChangePart(1), { Text(""), Ref(Point(aRevolution->Location())), Ref(Direction(aRevolution->Direction())) });
    const Entity anEntity = myContext.NewEntity("SURFACE_OF_REVOLUTION");
    Fill(anEntity->ChangePart(1), { Text(""), Ref(aCurve), Ref(anAxis) });
    return anEntity;
  }
  if (const quorvane::handle<Geom_BSplineSurface> aBSpline = quorvane::handle<Geom_BSplineSurface>::DownCast(theSurface))
    return bsplineSurface(aBSpline);
  if (const Geom_OffsetSurface* anOffset = dynamic_cast<const Geom_OffsetSurface*>(theSurface.get()))
  {
    const Entity aBasis = Surface(anOffset->BasisSurface());
    if (aBasis.IsNull())
      return Entity();
    const Entity anEntity = myContext.NewEntity("OFFSET_SURFACE");
    Fill(anEntity->ChangePart(1), { Text(""), Ref(aBasis), Real(Length(anOffset->Offset())), Logical(false) });
    return anEntity;
  }
  if (const Geom_RectangularTrimmedSurface* aTrimmed = dynamic_cast<const Geom_RectangularTrimmedSurface*>(theSurface.get()))
  {
    const quorvane::handle<Geom_Surface>& aBasis = aTrimmed->BasisSurface();
    double aU = 1.0, aV = 1.0;
    const Entity aBasisEntity = Surface(aBasis);
    if (aBasisEntity.IsNull() || !StepWrite_GeometryTools::ParameterScales(aBasis, myLength, aU, aV))
      return Entity();
    double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    aTrimmed->Bounds(aU1, aU2, aV1, aV2);
    // A mirrored parameter runs the other way: the bounds keep their order
    // by the sense flags.
    const Entity anEntity = myContext.NewEntity("RECTANGULAR_TRIMMED_SURFACE");
    Fill(anEntity->ChangePart(1), { Text(""), Ref(aBasisEntity), Real(aU1 * aU), Real(aU2 * aU), Real(aV1 * aV),
                                    Real(aV2 * aV), Logical(aU > 0.0), Logical(aV > 0.0) });
    return anEntity;
  }
  // Bezier surfaces and any other kind go as B-splines.
  return bsplineSurface(GeomConvert::SurfaceToBSplineSurface(theSurface));
}

Entity Writer::bsplineSurface(const quorvane::handle<Geom_BSplineSurface>& theSurface)
{
  if (theSurface.IsNull())
    return Entity();
  quorvane::handle<Geom_BSplineSurface> aSurface = theSurface;
  if (aSurface->IsUPeriodic() || aSurface->IsVPeriodic())
  {
    aSurface = quorvane::handle<Geom_BSplineSurface>::DownCast(theSurface->Copy());
    if (aSurface->IsUPeriodic())
      aSurface->SetUNotPeriodic();
    if (aSurface->IsVPeriodic())
      aSurface->SetVNotPeriodic();
  }
  const TColgp_Array2OfPnt& aPoints = aSurface->Poles();
  const TColStd_Array2OfReal* aWeights = aSurface->IsURational() || aSurface->IsVRational() ? aSurface->Weights() : nullptr;
  std::vector<StepData_Field> aRows, aWeightRows;
  aRows.reserve(static_cast<size_t>(aPoints.ColLength()));
  for (int i = aPoints.LowerRow(); i <= aPoints.UpperRow(); ++i)
  {
    std::vector<StepData_Field> aRow;
    std::vector<double> aRowWeights;
    aRow.reserve(static_cast<size_t>(aPoints.RowLength()));
    for (int j = aPoints.LowerCol(); j <= aPoints.UpperCol(); ++j)
    {
      aRow.push_back(Ref(Point(aPoints.Value(i, j))));
      if (aWeights != nullptr)
        aRowWeights.push_back(aWeights->Value(i, j));
    }
    aRows.push_back(List(std::move(aRow)));
    if (aWeights != nullptr)
      aWeightRows.push_back(Reals(aRowWeights));
  }
  const StepData_Field aUClosed = Logical(aSurface->IsUClosed()), aVClosed = Logical(aSurface->IsVClosed());
  std::initializer_list<StepData_Field> aKnots = {
    Integers(integers(aSurface->UMultiplicities())), Integers(integers(aSurface->VMultiplicities())),
    Reals(reals(aSurface->UKnots())), Reals(reals(aSurface->VKnots())), Enum("UNSPECIFIED") };
  if (aWeights == nullptr)
  {
    const Entity anEntity = myContext.NewEntity("B_SPLINE_SURFACE_WITH_KNOTS");
    StepData_Entity::Part& aPart = anEntity->ChangePart(1);
    Fill(aPart, { Text(""), Integer(aSurface->UDegree()), Integer(aSurface->VDegree()), List(std::move(aRows)),
                  Enum("UNSPECIFIED"), aUClosed, aVClosed, Logical(false) });
    aPart.Fields.insert(aPart.Fields.end(), aKnots.begin(), aKnots.end());
    return anEntity;
  }
  const Entity anEntity = myContext.NewEntity("BOUNDED_SURFACE");
  Fill(anEntity->AddPart("B_SPLINE_SURFACE"), { Integer(aSurface->UDegree()), Integer(aSurface->VDegree()),
                                                List(std::move(aRows)), Enum("UNSPECIFIED"), aUClosed, aVClosed,
                                                Logical(false) });
  Fill(anEntity->AddPart("B_SPLINE_SURFACE_WITH_KNOTS"), aKnots);
  anEntity->AddPart("RATIONAL_B_SPLINE_SURFACE").Fields.push_back(List(std::move(aWeightRows)));
  addGeometricParts(anEntity, "SURFACE");
  return anEntity;
}

double StepWrite_GeometryTools::ParameterScale(const quorvane::handle<Geom_Curve>& theCurve, const double theLength)
{
  if (dynamic_cast<const Geom_Line*>(theCurve.get()) != nullptr)
    return 1.0; // the vector's magnitude carries the length unit
  if (const Geom_Parabola* aParabola = dynamic_cast<const Geom_Parabola*>(theCurve.get()))
    return 1.0 / (2.0 * aParabola->Focal());
  (void)theLength;
  return 1.0;
}

bool StepWrite_GeometryTools::ParameterScales(const quorvane::handle<Geom_Surface>& theSurface, const double theLength,
                                              double& theU, double& theV)
{
  theU = theV = 1.0;
  const Geom_Surface* aSurface = theSurface.get();
  if (aSurface == nullptr)
    return false;
  if (const Geom_ElementarySurface* anElementary = dynamic_cast<const Geom_ElementarySurface*>(aSurface))
  {
    const bool isMirrored = !anElementary->Position().Direct();
    if (dynamic_cast<const Geom_Plane*>(aSurface) != nullptr)
    {
      theU = theV = theLength;
      return true;
    }
    theU = isMirrored ? -1.0 : 1.0;
    if (dynamic_cast<const Geom_CylindricalSurface*>(aSurface) != nullptr)
      theV = theLength;
    else if (const Geom_ConicalSurface* aCone = dynamic_cast<const Geom_ConicalSurface*>(aSurface))
      theV = theLength * std::cos(aCone->SemiAngle());
    return true;
  }
  if (dynamic_cast<const Geom_SurfaceOfLinearExtrusion*>(aSurface) != nullptr)
  {
    theV = 1.0; // the vector's magnitude carries the length unit
    return true;
  }
  if (dynamic_cast<const Geom_SurfaceOfRevolution*>(aSurface) != nullptr)
    return true;
  if (dynamic_cast<const Geom_BSplineSurface*>(aSurface) != nullptr || dynamic_cast<const Geom_BezierSurface*>(aSurface) != nullptr)
    return true;
  if (const Geom_OffsetSurface* anOffset = dynamic_cast<const Geom_OffsetSurface*>(aSurface))
    return ParameterScales(anOffset->BasisSurface(), theLength, theU, theV);
  return false;
}

bool StepWrite_GeometryTools::IsMirrored(const quorvane::handle<Geom_Surface>& theSurface)
{
  const Geom_ElementarySurface* anElementary = dynamic_cast<const Geom_ElementarySurface*>(theSurface.get());
  return anElementary != nullptr && dynamic_cast<const Geom_Plane*>(anElementary) == nullptr
         && !anElementary->Position().Direct();
}

quorvane::handle<StepData_Entity> StepWrite_Geometry::Curve(const quorvane::handle<Geom_Curve>& theCurve,
                                                            StepWrite_Context& theContext)
{
  Writer aWriter(theContext, false);
  return aWriter.Curve(theCurve);
}

quorvane::handle<StepData_Entity> StepWrite_Geometry::Curve2d(const quorvane::handle<Geom2d_Curve>& theCurve,
                                                              StepWrite_Context& theContext)
{
  if (theCurve.IsNull())
    return nullptr;
  quorvane::handle<Geom_Curve> aCurve;
  try
  {
    aCurve = GeomAPI::To3d(theCurve, gp_Pln(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0)));
  }
  catch (const Standard_Failure&)
  {
    return nullptr;
  }
  Writer aWriter(theContext, true);
  return aWriter.Curve(aCurve);
}

quorvane::handle<StepData_Entity> StepWrite_Geometry::Surface(const quorvane::handle<Geom_Surface>& theSurface,
                                                              StepWrite_Context& theContext)
{
  Writer aWriter(theContext, false);
  return aWriter.Surface(theSurface);
}

quorvane::handle<StepData_Entity> StepWrite_Geometry::Placement(const gp_Ax2& thePlacement, StepWrite_Context& theContext)
{
  Writer aWriter(theContext, false);
  return aWriter.Placement(thePlacement);
}

quorvane::handle<StepData_Entity> StepWrite_Geometry::Point(const gp_Pnt& thePoint, StepWrite_Context& theContext)
{
  Writer aWriter(theContext, false);
  return aWriter.Point(thePoint);
}

quorvane::handle<StepData_Entity> StepWrite_Geometry::Transformation(const gp_Trsf& theTrsf, StepWrite_Context& theContext)
{
  Writer aWriter(theContext, false);
  const gp_Ax2 anIdentity;
  const gp_Ax2 anImage = anIdentity.Transformed(theTrsf);
  const Entity anEntity = theContext.NewEntity("ITEM_DEFINED_TRANSFORMATION");
  Fill(anEntity->ChangePart(1), { Text(""), Text(""), Ref(aWriter.Placement(anIdentity)), Ref(aWriter.Placement(anImage)) });
  return anEntity;
}
