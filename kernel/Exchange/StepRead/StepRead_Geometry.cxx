#include <StepRead_Geometry.hxx>

#include <StepRead_Fields.pxx>
#include <StepRead_GeometryTools.pxx>

#include <Geom2d_Curve.hxx>
#include <GeomAPI.hxx>
#include <GeomConvert_CompCurveToBSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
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
#include <Precision.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <string>

namespace
{
  using namespace StepRead_Fields;
  using EntityRef = quorvane::handle<StepData_Entity>;

  // Curves and surfaces refer to curves and surfaces (a trimmed curve of an
  // offset of a composite ...). Real files nest a few levels; a deeper chain
  // is a loop of references or a hostile file, and a fail.
  constexpr int THE_MAX_NESTING = 16;

  // Coordinates read per point: at most 3; a 2D point gets z = 0.
  constexpr int THE_MAX_COORDS = 3;

  // Reads geometry in one unit system: 3D geometry in working units, 2D
  // geometry (pcurves) in the surface's parameter space, where only angles
  // are converted. Faults become fails on the entity where they are found.
  class Reader
  {
  public:
    Reader(StepRead_Context& theContext, const bool theIs2d)
    : myContext(theContext), myLength(theIs2d ? 1.0 : theContext.LengthFactor()), myAngle(theContext.AngleFactor())
    {
    }

    quorvane::handle<Geom_Curve> Curve(const EntityRef& theEntity);
    quorvane::handle<Geom_Surface> Surface(const EntityRef& theEntity);
    bool Point(const EntityRef& theEntity, gp_Pnt& thePoint);
    bool Direction(const EntityRef& theEntity, gp_Dir& theDir);
    bool Vector(const EntityRef& theEntity, gp_Dir& theDir, double& theMagnitude);
    bool Placement(const EntityRef& theEntity, gp_Ax2& thePlacement);
    bool Axis1(const EntityRef& theEntity, gp_Ax1& theAxis);
    //! Kernel parameter per file parameter on theCurve.
    double ParameterFactor(const EntityRef& theCurve);
    double Length() const { return myLength; }

    bool Fail(const EntityRef& theEntity, const std::string& theMessage)
    {
      myContext.AddFail(theEntity, theMessage.c_str());
      return false;
    }

  private:
    template <typename Result, typename Build>
    Result guarded(const EntityRef& theEntity, const char* theWhat, Build theBuild);
    bool knots(const EntityRef& theEntity, const Part* theWithKnots, const size_t theMultField,
               const size_t theKnotField, const int theDegree, const int theNbPoles, std::vector<double>& theKnots,
               std::vector<int>& theMults);
    quorvane::handle<Geom_Curve> curve(const EntityRef& theEntity);
    quorvane::handle<Geom_Surface> surface(const EntityRef& theEntity);
    quorvane::handle<Geom_Curve> bspline(const EntityRef& theEntity);
    quorvane::handle<Geom_Surface> bsplineSurface(const EntityRef& theEntity);
    quorvane::handle<Geom_Curve> trimmed(const EntityRef& theEntity, const Part* thePart);
    quorvane::handle<Geom_Curve> composite(const EntityRef& theEntity, const Part* thePart);
    bool positiveLength(const EntityRef& theEntity, const StepData_Field* theField, double& theValue, bool theZero = false);
    bool points(const EntityRef& theEntity, const StepData_Field* theList, std::vector<gp_Pnt>& thePoints);

  private:
    StepRead_Context& myContext;
    double myLength;
    double myAngle;
    int myDepth = 0;
  };

  // Counts the nesting of one call; the reader refuses beyond the bound.
  struct Nesting
  {
    explicit Nesting(int& theDepth) : Depth(theDepth) { ++Depth; }
    ~Nesting() { --Depth; }
    bool TooDeep() const { return Depth > THE_MAX_NESTING; }
    int& Depth;
  };

  // The attributes of a simple instance of a subtype come after those of
  // its supertypes: the name first. A complex instance has them in parts.
  const Part* attributes(const EntityRef& theEntity, const char* theType, size_t& theFirst)
  {
    const Part* aPart = theEntity->FindPart(theType);
    if (aPart == nullptr)
      return nullptr;
    theFirst = theEntity->IsComplex() ? 1 : 2;
    return aPart;
  }

  bool coordinates(const StepData_Field* theList, double theXYZ[THE_MAX_COORDS])
  {
    const int aNb = NbItems(theList);
    if (aNb < 1 || aNb > THE_MAX_COORDS)
      return false;
    for (int i = 0; i < THE_MAX_COORDS; ++i)
      theXYZ[i] = 0.0;
    for (int i = 1; i <= aNb; ++i)
      if (!Real(&theList->Item(i), theXYZ[i - 1]))
        return false;
    return true;
  }

  std::string typeOf(const EntityRef& theEntity)
  {
    return theEntity.IsNull() ? std::string("nothing") : std::string(theEntity->Type().ToCString());
  }
} // namespace

bool Reader::Point(const EntityRef& theEntity, gp_Pnt& thePoint)
{
  const Part* aPart = FindPart(theEntity, "CARTESIAN_POINT");
  if (aPart == nullptr)
    return Fail(theEntity, "Not a cartesian point: " + typeOf(theEntity));
  double aXYZ[THE_MAX_COORDS];
  if (!coordinates(Field(aPart, theEntity->IsComplex() ? 1 : 2), aXYZ))
    return Fail(theEntity, "Cartesian point without 1 to 3 finite coordinates");
  thePoint.SetCoord(aXYZ[0] * myLength, aXYZ[1] * myLength, aXYZ[2] * myLength);
  return true;
}

bool Reader::Direction(const EntityRef& theEntity, gp_Dir& theDir)
{
  const Part* aPart = FindPart(theEntity, "DIRECTION");
  if (aPart == nullptr)
    return Fail(theEntity, "Not a direction: " + typeOf(theEntity));
  double aXYZ[THE_MAX_COORDS];
  if (!coordinates(Field(aPart, theEntity->IsComplex() ? 1 : 2), aXYZ))
    return Fail(theEntity, "Direction without 1 to 3 finite ratios");
  const gp_XYZ aVec(aXYZ[0], aXYZ[1], aXYZ[2]);
  const double aNorm = aVec.Modulus();
  if (!(aNorm > gp::Resolution()) || !std::isfinite(aNorm))
    return Fail(theEntity, "Zero direction");
  theDir = gp_Dir(aVec / aNorm);
  return true;
}

bool Reader::Vector(const EntityRef& theEntity, gp_Dir& theDir, double& theMagnitude)
{
  if (!theEntity.IsNull() && theEntity->IsKind("DIRECTION"))
  {
    theMagnitude = 1.0;
    return Direction(theEntity, theDir);
  }
  size_t aFirst = 0;
  const Part* aPart = theEntity.IsNull() ? nullptr : attributes(theEntity, "VECTOR", aFirst);
  if (aPart == nullptr)
    return Fail(theEntity, "Not a vector: " + typeOf(theEntity));
  if (!Direction(Ref(Field(aPart, aFirst)), theDir))
    return Fail(theEntity, "Vector without a valid direction");
  if (!Real(Field(aPart, aFirst + 1), theMagnitude) || theMagnitude < 0.0)
    return Fail(theEntity, "Vector without a finite magnitude of 0 or more");
  return true;
}

bool Reader::Axis1(const EntityRef& theEntity, gp_Ax1& theAxis)
{
  size_t aFirst = 0;
  const Part* aPart = theEntity.IsNull() ? nullptr : attributes(theEntity, "AXIS1_PLACEMENT", aFirst);
  if (aPart == nullptr)
    return Fail(theEntity, "Not an axis1_placement: " + typeOf(theEntity));
  gp_Pnt aLocation;
  if (!Point(Ref(Field(aPart, aFirst)), aLocation))
    return Fail(theEntity, "Axis placement without a valid location");
  gp_Dir anAxis(0.0, 0.0, 1.0);
  const EntityRef aDir = Ref(Field(aPart, aFirst + 1));
  if (!aDir.IsNull() && !Direction(aDir, anAxis))
    return Fail(theEntity, "Axis placement with a bad axis");
  theAxis = gp_Ax1(aLocation, anAxis);
  return true;
}

bool Reader::Placement(const EntityRef& theEntity, gp_Ax2& thePlacement)
{
  size_t aFirst = 0;
  const Part* aPart = nullptr;
  bool is2d = false;
  if (!theEntity.IsNull())
  {
    aPart = attributes(theEntity, "AXIS2_PLACEMENT_3D", aFirst);
    if (aPart == nullptr)
    {
      aPart = attributes(theEntity, "AXIS2_PLACEMENT_2D", aFirst);
      is2d = aPart != nullptr;
    }
  }
  if (aPart == nullptr)
    return Fail(theEntity, "Not an axis2_placement: " + typeOf(theEntity));
  gp_Pnt aLocation;
  if (!Point(Ref(Field(aPart, aFirst)), aLocation))
    return Fail(theEntity, "Axis placement without a valid location");
  gp_Dir anAxis(0.0, 0.0, 1.0), aRef(1.0, 0.0, 0.0);
  const EntityRef anAxisEntity = is2d ? EntityRef() : Ref(Field(aPart, aFirst + 1));
  const EntityRef aRefEntity = Ref(Field(aPart, is2d ? aFirst + 1 : aFirst + 2));
  if (!anAxisEntity.IsNull() && !Direction(anAxisEntity, anAxis))
    return Fail(theEntity, "Axis placement with a bad axis");
  if (!aRefEntity.IsNull() && !Direction(aRefEntity, aRef))
    return Fail(theEntity, "Axis placement with a bad reference direction");
  // The reference direction is made normal to the axis; one along the axis
  // says nothing, and any normal direction serves.
  gp_XYZ aX = aRef.XYZ() - anAxis.XYZ() * aRef.XYZ().Dot(anAxis.XYZ());
  if (aX.Modulus() < 1.e-10)
  {
    if (!aRefEntity.IsNull())
      myContext.AddWarning(theEntity, "Reference direction along the axis: another one taken");
    aX = std::abs(anAxis.X()) < 0.9 ? gp_XYZ(1.0, 0.0, 0.0) : gp_XYZ(0.0, 1.0, 0.0);
    aX -= anAxis.XYZ() * aX.Dot(anAxis.XYZ());
  }
  thePlacement = gp_Ax2(aLocation, anAxis, gp_Dir(aX));
  return true;
}

bool Reader::positiveLength(const EntityRef& theEntity, const StepData_Field* theField, double& theValue, bool theZero)
{
  if (!Real(theField, theValue) || theValue < 0.0 || (!theZero && theValue == 0.0))
    return Fail(theEntity, typeOf(theEntity) + ": a length is not a finite positive number");
  theValue *= myLength;
  return true;
}

bool Reader::points(const EntityRef& theEntity, const StepData_Field* theList, std::vector<gp_Pnt>& thePoints)
{
  std::vector<EntityRef> anEntities;
  if (!Entities(theList, anEntities))
    return Fail(theEntity, typeOf(theEntity) + ": a point of the list is missing");
  thePoints.resize(anEntities.size());
  for (size_t i = 0; i < anEntities.size(); ++i)
    if (!Point(anEntities[i], thePoints[i]))
      return Fail(theEntity, typeOf(theEntity) + ": a point of the list is bad");
  return true;
}

double Reader::ParameterFactor(const EntityRef& theCurve)
{
  if (theCurve.IsNull())
    return 1.0;
  if (theCurve->IsKind("CIRCLE") || theCurve->IsKind("ELLIPSE"))
    return myAngle;
  size_t aFirst = 0;
  if (const Part* aLine = attributes(theCurve, "LINE", aFirst))
  {
    gp_Dir aDir;
    double aMagnitude = 1.0;
    return Vector(Ref(Field(aLine, aFirst + 1)), aDir, aMagnitude) && aMagnitude > 0.0 ? aMagnitude * myLength
                                                                                             : myLength;
  }
  if (const Part* aParabola = attributes(theCurve, "PARABOLA", aFirst))
  {
    // The file's parabola runs a(t^2, 2t); the kernel's (u^2 / 4a, u).
    double aFocal = 1.0;
    return Real(Field(aParabola, aFirst + 1), aFocal) ? 2.0 * aFocal * myLength : 1.0;
  }
  return 1.0;
}

template <typename Result, typename Build>
Result Reader::guarded(const EntityRef& theEntity, const char* theWhat, Build theBuild)
{
  Nesting aNesting(myDepth);
  if (aNesting.TooDeep())
  {
    Fail(theEntity, std::string(theWhat) + " nested too deep (" + std::to_string(THE_MAX_NESTING) + " levels)");
    return nullptr;
  }
  if (theEntity.IsNull())
    return nullptr;
  try
  {
    return theBuild();
  }
  catch (const Standard_Failure& theFailure)
  {
    Fail(theEntity, std::string(theWhat) + " not built: " + theFailure.GetMessageString());
    return nullptr;
  }
}

quorvane::handle<Geom_Curve> Reader::Curve(const EntityRef& theEntity)
{
  return guarded<quorvane::handle<Geom_Curve>>(theEntity, "Curve", [&] { return curve(theEntity); });
}

quorvane::handle<Geom_Curve> Reader::curve(const EntityRef& theEntity)
{
  size_t aFirst = 0;
  if (const Part* aPart = attributes(theEntity, "LINE", aFirst))
  {
    gp_Pnt aPoint;
    gp_Dir aDir;
    double aMagnitude = 1.0;
    if (!Point(Ref(Field(aPart, aFirst)), aPoint) || !Vector(Ref(Field(aPart, aFirst + 1)), aDir, aMagnitude))
      return Fail(theEntity, "Line without valid point and direction"), nullptr;
    return new Geom_Line(aPoint, aDir);
  }
  const bool isCircle = theEntity->IsKind("CIRCLE"), isEllipse = theEntity->IsKind("ELLIPSE"),
             isHyperbola = theEntity->IsKind("HYPERBOLA"), isParabola = theEntity->IsKind("PARABOLA");
  if (isCircle || isEllipse || isHyperbola || isParabola)
  {
    const char* aType = isCircle ? "CIRCLE" : isEllipse ? "ELLIPSE" : isHyperbola ? "HYPERBOLA" : "PARABOLA";
    const Part* aPart = attributes(theEntity, aType, aFirst);
    // The placement is an attribute of the conic supertype.
    const Part* aConic = theEntity->IsComplex() ? theEntity->FindPart("CONIC") : aPart;
    size_t aPlacementField = theEntity->IsComplex() ? 1 : aFirst;
    size_t aValueField = theEntity->IsComplex() ? 1 : aFirst + 1;
    if (aConic == nullptr)
      return Fail(theEntity, "Conic without placement"), nullptr;
    gp_Ax2 aPosition;
    if (!Placement(Ref(Field(aConic, aPlacementField)), aPosition))
      return Fail(theEntity, "Conic without a valid placement"), nullptr;
    double a = 0.0, b = 0.0;
    if (!positiveLength(theEntity, Field(aPart, aValueField), a, isCircle))
      return nullptr;
    if (isCircle)
      return new Geom_Circle(aPosition, a);
    if (isParabola)
      return new Geom_Parabola(aPosition, a);
    if (!positiveLength(theEntity, Field(aPart, aValueField + 1), b))
      return nullptr;
    if (isHyperbola)
      return new Geom_Hyperbola(aPosition, a, b);
    // The kernel's ellipse has its major axis along X.
    if (a < b)
    {
      aPosition = gp_Ax2(aPosition.Location(), aPosition.Direction(), aPosition.YDirection());
      return new Geom_Ellipse(aPosition, b, a);
    }
    return new Geom_Ellipse(aPosition, a, b);
  }
  if (theEntity->IsKind("B_SPLINE_CURVE") || theEntity->IsKind("B_SPLINE_CURVE_WITH_KNOTS")
      || theEntity->IsKind("BEZIER_CURVE") || theEntity->IsKind("UNIFORM_CURVE")
      || theEntity->IsKind("QUASI_UNIFORM_CURVE"))
    return bspline(theEntity);
  if (const Part* aPart = attributes(theEntity, "POLYLINE", aFirst))
  {
    std::vector<gp_Pnt> aPoints;
    if (!points(theEntity, Field(aPart, aFirst), aPoints))
      return nullptr;
    if (aPoints.size() < 2)
      return Fail(theEntity, "Polyline of fewer than 2 points"), nullptr;
    const int aNb = static_cast<int>(aPoints.size());
    TColgp_Array1OfPnt aPoles(1, aNb);
    TColStd_Array1OfReal aKnots(1, aNb);
    TColStd_Array1OfInteger aMults(1, aNb);
    for (int i = 1; i <= aNb; ++i)
    {
      aPoles.SetValue(i, aPoints[static_cast<size_t>(i - 1)]);
      aKnots.SetValue(i, i - 1);
      aMults.SetValue(i, i == 1 || i == aNb ? 2 : 1);
    }
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, 1);
  }
  if (const Part* aPart = attributes(theEntity, "TRIMMED_CURVE", aFirst))
    return trimmed(theEntity, aPart);
  if (theEntity->IsKind("COMPOSITE_CURVE"))
  {
    const Part* aPart = attributes(theEntity, "COMPOSITE_CURVE", aFirst);
    return composite(theEntity, aPart);
  }
  if (const Part* aPart = attributes(theEntity, "OFFSET_CURVE_3D", aFirst))
  {
    quorvane::handle<Geom_Curve> aBasis = Curve(Ref(Field(aPart, aFirst)));
    double aDistance = 0.0;
    gp_Dir aRef;
    if (aBasis.IsNull() || !Real(Field(aPart, aFirst + 1), aDistance)
        || !Direction(Ref(Field(aPart, aFirst + 3)), aRef))
      return Fail(theEntity, "Offset curve without basis, distance or direction"), nullptr;
    return new Geom_OffsetCurve(aBasis, aDistance * myLength, aRef);
  }
  if (const Part* aPart = attributes(theEntity, "OFFSET_CURVE_2D", aFirst))
  {
    quorvane::handle<Geom_Curve> aBasis = Curve(Ref(Field(aPart, aFirst)));
    double aDistance = 0.0;
    if (aBasis.IsNull() || !Real(Field(aPart, aFirst + 1), aDistance))
      return Fail(theEntity, "Offset curve without basis or distance"), nullptr;
    // The 2D offset lies to the right of the curve seen from +Z.
    return new Geom_OffsetCurve(aBasis, aDistance * myLength, gp_Dir(0.0, 0.0, -1.0));
  }
  // Curves on surfaces: the 3D curve is the first attribute after the name.
  for (const char* aType : {"SURFACE_CURVE", "SEAM_CURVE", "INTERSECTION_CURVE", "BOUNDED_SURFACE_CURVE"})
    if (const Part* aPart = attributes(theEntity, aType, aFirst))
    {
      if (theEntity->IsComplex() && aPart->Fields.empty())
        continue;
      return Curve(Ref(Field(aPart, aFirst)));
    }
  Fail(theEntity, "Not a curve that can be read: " + typeOf(theEntity));
  return nullptr;
}

quorvane::handle<Geom_Curve> Reader::bspline(const EntityRef& theEntity)
{
  // B_SPLINE_CURVE(degree, control_points, form, closed, self_intersect)
  // then the knots of the subtype: WITH_KNOTS(multiplicities, knots, spec),
  // or implicit ones (uniform, quasi-uniform, Bezier).
  size_t aFirst = 0;
  const Part* aCurve = attributes(theEntity, "B_SPLINE_CURVE", aFirst);
  size_t aKnotField = 0;
  const Part* aWithKnots = nullptr;
  if (aCurve == nullptr)
  {
    for (const char* aType : {"B_SPLINE_CURVE_WITH_KNOTS", "BEZIER_CURVE", "UNIFORM_CURVE", "QUASI_UNIFORM_CURVE"})
      if ((aCurve = attributes(theEntity, aType, aFirst)) != nullptr)
        break;
    if (aCurve == nullptr)
      return Fail(theEntity, "B-spline curve without its attributes"), nullptr;
    aWithKnots = theEntity->FindPart("B_SPLINE_CURVE_WITH_KNOTS");
    aKnotField = aFirst + 5;
  }
  else if ((aWithKnots = theEntity->FindPart("B_SPLINE_CURVE_WITH_KNOTS")) != nullptr)
    aKnotField = 1;

  int aDegree = 0;
  if (!Integer(Field(aCurve, aFirst), aDegree) || aDegree < 1 || aDegree > Geom_BSplineCurve::MaxDegree())
    return Fail(theEntity, "B-spline degree outside 1 to " + std::to_string(Geom_BSplineCurve::MaxDegree())),
           nullptr;
  std::vector<gp_Pnt> aPoints;
  if (!points(theEntity, Field(aCurve, aFirst + 1), aPoints))
    return nullptr;
  const int aNbPoles = static_cast<int>(aPoints.size());
  if (aNbPoles < aDegree + 1)
    return Fail(theEntity, "B-spline curve with fewer than degree + 1 control points"), nullptr;

  std::vector<double> aKnots;
  std::vector<int> aMults;
  if (!knots(theEntity, aWithKnots, aKnotField, aKnotField + 1, aDegree, aNbPoles, aKnots, aMults))
    return nullptr;

  TColgp_Array1OfPnt aPoles(1, aNbPoles);
  for (int i = 1; i <= aNbPoles; ++i)
    aPoles.SetValue(i, aPoints[static_cast<size_t>(i - 1)]);
  TColStd_Array1OfReal aKnotArray(1, static_cast<int>(aKnots.size()));
  TColStd_Array1OfInteger aMultArray(1, static_cast<int>(aKnots.size()));
  for (size_t i = 0; i < aKnots.size(); ++i)
  {
    aKnotArray.SetValue(static_cast<int>(i + 1), aKnots[i]);
    aMultArray.SetValue(static_cast<int>(i + 1), aMults[i]);
  }
  if (const Part* aRational = theEntity->FindPart("RATIONAL_B_SPLINE_CURVE"))
  {
    std::vector<double> aWeights;
    if (!Reals(Field(aRational, theEntity->IsComplex() ? 1 : aFirst + 5), aWeights)
        || static_cast<int>(aWeights.size()) != aNbPoles)
      return Fail(theEntity, "Rational B-spline curve whose weights do not match its control points"), nullptr;
    TColStd_Array1OfReal aWeightArray(1, aNbPoles);
    for (int i = 1; i <= aNbPoles; ++i)
    {
      if (!(aWeights[static_cast<size_t>(i - 1)] > 0.0))
        return Fail(theEntity, "Rational B-spline curve with a weight of 0 or less"), nullptr;
      aWeightArray.SetValue(i, aWeights[static_cast<size_t>(i - 1)]);
    }
    return new Geom_BSplineCurve(aPoles, aWeightArray, aKnotArray, aMultArray, aDegree);
  }
  return new Geom_BSplineCurve(aPoles, aKnotArray, aMultArray, aDegree);
}

bool Reader::knots(const EntityRef& theEntity, const Part* theWithKnots, const size_t theMultField,
                   const size_t theKnotField, const int theDegree, const int theNbPoles, std::vector<double>& theKnots,
                   std::vector<int>& theMults)
{
  theKnots.clear();
  theMults.clear();
  if (theWithKnots != nullptr)
  {
    if (!Integers(Field(theWithKnots, theMultField), theMults) || !Reals(Field(theWithKnots, theKnotField), theKnots)
        || theMults.size() != theKnots.size() || theKnots.size() < 2)
      return Fail(theEntity, "B-spline knots and multiplicities missing or of different counts");
  }
  else if (theEntity->IsKind("BEZIER_CURVE") || theEntity->IsKind("BEZIER_SURFACE"))
  {
    theKnots = {0.0, 1.0};
    theMults = {theDegree + 1, theDegree + 1};
  }
  else if (theEntity->IsKind("QUASI_UNIFORM_CURVE") || theEntity->IsKind("QUASI_UNIFORM_SURFACE"))
  {
    // Clamped ends, unit spacing inside.
    for (int i = 0; i <= theNbPoles - theDegree; ++i)
    {
      theKnots.push_back(i);
      theMults.push_back(i == 0 || i == theNbPoles - theDegree ? theDegree + 1 : 1);
    }
  }
  else if (theEntity->IsKind("UNIFORM_CURVE") || theEntity->IsKind("UNIFORM_SURFACE"))
  {
    for (int i = -theDegree; i <= theNbPoles; ++i)
    {
      theKnots.push_back(i);
      theMults.push_back(1);
    }
  }
  else
    return Fail(theEntity, "B-spline without knots");

  // Some writers repeat a knot instead of raising its multiplicity.
  size_t aKept = 0;
  long aSum = 0;
  for (size_t i = 0; i < theKnots.size(); ++i)
  {
    if (theMults[i] < 1 || theMults[i] > theDegree + 1)
      return Fail(theEntity, "B-spline multiplicity outside 1 to degree + 1");
    aSum += theMults[i];
    if (aKept > 0 && theKnots[i] == theKnots[aKept - 1])
    {
      theMults[aKept - 1] += theMults[i];
      continue;
    }
    if (aKept > 0 && theKnots[i] < theKnots[aKept - 1])
      return Fail(theEntity, "B-spline knots decreasing");
    theKnots[aKept] = theKnots[i];
    theMults[aKept] = theMults[i];
    ++aKept;
  }
  theKnots.resize(aKept);
  theMults.resize(aKept);
  if (aSum != static_cast<long>(theNbPoles) + theDegree + 1 || aKept < 2)
    return Fail(theEntity, "B-spline knots, degree and control points do not agree");
  return true;
}

quorvane::handle<Geom_Curve> Reader::trimmed(const EntityRef& theEntity, const Part* thePart)
{
  // TRIMMED_CURVE(basis, trim_1, trim_2, sense_agreement, master)
  const size_t aFirst = theEntity->IsComplex() ? 1 : 2;
  const EntityRef aBasisEntity = Ref(Field(thePart, aFirst));
  const quorvane::handle<Geom_Curve> aBasis = Curve(aBasisEntity);
  if (aBasis.IsNull())
    return Fail(theEntity, "Trimmed curve without a valid basis curve"), nullptr;
  const bool aSense = Logical(Field(thePart, aFirst + 3), true);
  // An ellipse whose axes were exchanged starts a quarter turn later: its
  // trimming points are taken rather than its parameters.
  bool preferPoints = Enum(Field(thePart, aFirst + 4)).IsEqual("CARTESIAN");
  if (const Part* anEllipse = FindPart(aBasisEntity, "ELLIPSE"))
  {
    double a = 0.0, b = 0.0;
    const size_t aValue = aBasisEntity->IsComplex() ? 1 : 3;
    preferPoints = preferPoints
                   || (Real(Field(anEllipse, aValue), a) && Real(Field(anEllipse, aValue + 1), b) && a < b);
  }
  const double aFactor = ParameterFactor(aBasisEntity);
  double aParams[2] = {0.0, 0.0};
  for (int anEnd = 0; anEnd < 2; ++anEnd)
  {
    const StepData_Field* aTrims = Field(thePart, aFirst + 1 + static_cast<size_t>(anEnd));
    bool aHasParam = false, aHasPoint = false;
    double aParam = 0.0, aPointParam = 0.0;
    for (int i = 1; i <= NbItems(aTrims); ++i)
    {
      const StepData_Field& anItem = aTrims->Item(i);
      double aValue = 0.0;
      if (!aHasParam && anItem.Kind() == StepData_ParamKind_Typed && Real(&anItem, aValue))
      {
        aParam = aValue * aFactor;
        aHasParam = true;
      }
      else if (!aHasPoint && anItem.Kind() == StepData_ParamKind_Reference)
      {
        gp_Pnt aPoint, aProj;
        if (Point(Ref(&anItem), aPoint)
            && ShapeAnalysis_Curve::Project(aBasis, aPoint, myContext.Precision(), aProj, aPointParam)
                   < Precision::Infinite())
          aHasPoint = true;
      }
    }
    if (!aHasParam && !aHasPoint)
      return Fail(theEntity, "Trimmed curve without a usable trimming value"), nullptr;
    aParams[anEnd] = aHasPoint && (preferPoints || !aHasParam) ? aPointParam : aParam;
  }
  if (aParams[0] == aParams[1] && !aBasis->IsPeriodic())
    return Fail(theEntity, "Trimmed curve of zero length"), nullptr;
  if (!aSense)
    std::swap(aParams[0], aParams[1]);
  quorvane::handle<Geom_Curve> aResult;
  if (aBasis->IsPeriodic())
  {
    // A periodic curve runs from the first end forwards, a full turn when
    // both ends are the same.
    const double aPeriod = aBasis->Period();
    double aLast = aParams[1];
    while (aLast <= aParams[0] + Precision::PConfusion())
      aLast += aPeriod;
    while (aLast > aParams[0] + aPeriod + Precision::PConfusion())
      aLast -= aPeriod;
    aResult = new Geom_TrimmedCurve(aBasis, aParams[0], aLast, Standard_True, Standard_False);
  }
  else
  {
    if (aParams[0] > aParams[1])
      return Fail(theEntity, "Trimmed curve whose ends run against its sense"), nullptr;
    aResult = new Geom_TrimmedCurve(aBasis, aParams[0], aParams[1]);
  }
  if (!aSense)
    aResult->Reverse();
  return aResult;
}

quorvane::handle<Geom_Curve> Reader::composite(const EntityRef& theEntity, const Part* thePart)
{
  // COMPOSITE_CURVE(segments, self_intersect); each segment
  // COMPOSITE_CURVE_SEGMENT(transition, same_sense, parent_curve).
  std::vector<EntityRef> aSegments;
  if (thePart == nullptr || !Entities(Field(thePart, theEntity->IsComplex() ? 1 : 2), aSegments) || aSegments.empty())
    return Fail(theEntity, "Composite curve without segments"), nullptr;
  GeomConvert_CompCurveToBSplineCurve aJoin;
  const double aTolerance = std::max(myContext.Precision(), Precision::Confusion());
  for (const EntityRef& aSegment : aSegments)
  {
    // A segment is no representation item: it has no name.
    const size_t aFirst = 1;
    const Part* aPart = FindPart(aSegment, "COMPOSITE_CURVE_SEGMENT");
    if (aPart == nullptr)
      return Fail(theEntity, "Composite curve with a segment that is none"), nullptr;
    quorvane::handle<Geom_Curve> aCurve = Curve(Ref(Field(aPart, aFirst + 2)));
    quorvane::handle<Geom_BoundedCurve> aBounded = quorvane::handle<Geom_BoundedCurve>::DownCast(aCurve);
    if (aBounded.IsNull())
      return Fail(theEntity, "Composite curve with a segment that is no bounded curve"), nullptr;
    if (!Logical(Field(aPart, aFirst + 1), true))
      aBounded = quorvane::handle<Geom_BoundedCurve>::DownCast(aBounded->Reversed());
    if (!aJoin.Add(aBounded, aTolerance, Standard_True))
      return Fail(theEntity, "Composite curve whose segments do not meet"), nullptr;
  }
  return aJoin.BSplineCurve();
}

quorvane::handle<Geom_Surface> Reader::Surface(const EntityRef& theEntity)
{
  return guarded<quorvane::handle<Geom_Surface>>(theEntity, "Surface", [&] { return surface(theEntity); });
}

quorvane::handle<Geom_Surface> Reader::surface(const EntityRef& theEntity)
{
  size_t aFirst = 0;
  const bool isPlane = theEntity->IsKind("PLANE");
  const bool isCylinder = theEntity->IsKind("CYLINDRICAL_SURFACE");
  const bool isCone = theEntity->IsKind("CONICAL_SURFACE");
  const bool isSphere = theEntity->IsKind("SPHERICAL_SURFACE");
  const bool isTorus = theEntity->IsKind("TOROIDAL_SURFACE") || theEntity->IsKind("DEGENERATE_TOROIDAL_SURFACE");
  if (isPlane || isCylinder || isCone || isSphere || isTorus)
  {
    // ELEMENTARY_SURFACE(position), then the subtype's values.
    const char* aType = isPlane      ? "PLANE"
                        : isCylinder ? "CYLINDRICAL_SURFACE"
                        : isCone     ? "CONICAL_SURFACE"
                        : isSphere   ? "SPHERICAL_SURFACE"
                        : theEntity->IsKind("TOROIDAL_SURFACE") ? "TOROIDAL_SURFACE"
                                                                : "DEGENERATE_TOROIDAL_SURFACE";
    const Part* aPart = attributes(theEntity, aType, aFirst);
    const Part* anElementary = theEntity->IsComplex() ? theEntity->FindPart("ELEMENTARY_SURFACE") : aPart;
    const size_t aPlacementField = theEntity->IsComplex() ? 1 : aFirst;
    const size_t aValueField = theEntity->IsComplex() ? 1 : aFirst + 1;
    gp_Ax2 aPosition;
    if (anElementary == nullptr || !Placement(Ref(Field(anElementary, aPlacementField)), aPosition))
      return Fail(theEntity, "Elementary surface without a valid placement"), nullptr;
    const gp_Ax3 anAx3(aPosition);
    if (isPlane)
      return new Geom_Plane(gp_Pln(anAx3));
    double aRadius = 0.0;
    if (!positiveLength(theEntity, Field(aPart, aValueField), aRadius, isCone))
      return nullptr;
    if (isCylinder)
      return new Geom_CylindricalSurface(anAx3, aRadius);
    if (isSphere)
      return new Geom_SphericalSurface(anAx3, aRadius);
    if (isCone)
    {
      double anAngle = 0.0;
      if (!Real(Field(aPart, aValueField + 1), anAngle))
        return Fail(theEntity, "Conical surface without its angle"), nullptr;
      anAngle *= myAngle;
      if (!(std::abs(anAngle) > Precision::Angular()) || !(std::abs(anAngle) < M_PI / 2.0 - Precision::Angular()))
        return Fail(theEntity, "Conical surface with an angle outside (0, 90) degrees"), nullptr;
      return new Geom_ConicalSurface(anAx3, anAngle, aRadius);
    }
    double aMinor = 0.0;
    if (!positiveLength(theEntity, Field(aPart, aValueField + 1), aMinor))
      return nullptr;
    return new Geom_ToroidalSurface(anAx3, aRadius, aMinor);
  }
  if (const Part* aPart = attributes(theEntity, "SURFACE_OF_LINEAR_EXTRUSION", aFirst))
  {
    // SWEPT_SURFACE(swept_curve), then extrusion_axis.
    const Part* aSwept = theEntity->IsComplex() ? theEntity->FindPart("SWEPT_SURFACE") : aPart;
    const quorvane::handle<Geom_Curve> aCurve =
        Curve(Ref(Field(aSwept, theEntity->IsComplex() ? 1 : aFirst)));
    gp_Dir aDir;
    double aMagnitude = 1.0;
    if (aCurve.IsNull() || !Vector(Ref(Field(aPart, theEntity->IsComplex() ? 1 : aFirst + 1)), aDir, aMagnitude))
      return Fail(theEntity, "Extrusion without a valid curve and direction"), nullptr;
    return new Geom_SurfaceOfLinearExtrusion(aCurve, aDir);
  }
  if (const Part* aPart = attributes(theEntity, "SURFACE_OF_REVOLUTION", aFirst))
  {
    const Part* aSwept = theEntity->IsComplex() ? theEntity->FindPart("SWEPT_SURFACE") : aPart;
    const quorvane::handle<Geom_Curve> aCurve =
        Curve(Ref(Field(aSwept, theEntity->IsComplex() ? 1 : aFirst)));
    gp_Ax1 anAxis;
    if (aCurve.IsNull() || !Axis1(Ref(Field(aPart, theEntity->IsComplex() ? 1 : aFirst + 1)), anAxis))
      return Fail(theEntity, "Revolution without a valid curve and axis"), nullptr;
    return new Geom_SurfaceOfRevolution(aCurve, anAxis);
  }
  if (theEntity->IsKind("B_SPLINE_SURFACE") || theEntity->IsKind("B_SPLINE_SURFACE_WITH_KNOTS")
      || theEntity->IsKind("BEZIER_SURFACE") || theEntity->IsKind("UNIFORM_SURFACE")
      || theEntity->IsKind("QUASI_UNIFORM_SURFACE"))
    return bsplineSurface(theEntity);
  if (const Part* aPart = attributes(theEntity, "OFFSET_SURFACE", aFirst))
  {
    const quorvane::handle<Geom_Surface> aBasis = Surface(Ref(Field(aPart, aFirst)));
    double aDistance = 0.0;
    if (aBasis.IsNull() || !Real(Field(aPart, aFirst + 1), aDistance))
      return Fail(theEntity, "Offset surface without basis or distance"), nullptr;
    return new Geom_OffsetSurface(aBasis, aDistance * myLength);
  }
  if (const Part* aPart = attributes(theEntity, "RECTANGULAR_TRIMMED_SURFACE", aFirst))
  {
    const EntityRef aBasisEntity = Ref(Field(aPart, aFirst));
    const quorvane::handle<Geom_Surface> aBasis = Surface(aBasisEntity);
    double aBounds[4];
    for (size_t i = 0; i < 4; ++i)
      if (!Real(Field(aPart, aFirst + 1 + i), aBounds[i]))
        return Fail(theEntity, "Rectangular trimmed surface without its 4 bounds"), nullptr;
    double aU = 1.0, aV = 1.0;
    if (aBasis.IsNull() || !StepRead_GeometryTools::ParameterScales(aBasisEntity, myContext, aU, aV))
      return Fail(theEntity, "Rectangular trimmed surface without a valid basis"), nullptr;
    return new Geom_RectangularTrimmedSurface(aBasis, aBounds[0] * aU, aBounds[1] * aU, aBounds[2] * aV,
                                              aBounds[3] * aV, Logical(Field(aPart, aFirst + 5), true),
                                              Logical(Field(aPart, aFirst + 6), true));
  }
  // A bounded surface keeps its basis; its boundaries come with the faces.
  for (const char* aType : {"CURVE_BOUNDED_SURFACE"})
    if (const Part* aPart = attributes(theEntity, aType, aFirst))
      return Surface(Ref(Field(aPart, aFirst)));
  Fail(theEntity, "Not a surface that can be read: " + typeOf(theEntity));
  return nullptr;
}

quorvane::handle<Geom_Surface> Reader::bsplineSurface(const EntityRef& theEntity)
{
  // B_SPLINE_SURFACE(u_degree, v_degree, control_points, form, u_closed,
  // v_closed, self_intersect), then WITH_KNOTS(u_mults, v_mults, u_knots,
  // v_knots, spec) or implicit knots.
  size_t aFirst = 0;
  const Part* aSurface = attributes(theEntity, "B_SPLINE_SURFACE", aFirst);
  const Part* aWithKnots = theEntity->FindPart("B_SPLINE_SURFACE_WITH_KNOTS");
  size_t aKnotField = 1;
  if (aSurface == nullptr)
  {
    for (const char* aType : {"B_SPLINE_SURFACE_WITH_KNOTS", "BEZIER_SURFACE", "UNIFORM_SURFACE", "QUASI_UNIFORM_SURFACE"})
      if ((aSurface = attributes(theEntity, aType, aFirst)) != nullptr)
        break;
    if (aSurface == nullptr)
      return Fail(theEntity, "B-spline surface without its attributes"), nullptr;
    aKnotField = aFirst + 7;
  }
  int aDegree[2] = {0, 0};
  for (size_t i = 0; i < 2; ++i)
    if (!Integer(Field(aSurface, aFirst + i), aDegree[i]) || aDegree[i] < 1
        || aDegree[i] > Geom_BSplineSurface::MaxDegree())
      return Fail(theEntity, "B-spline degree outside 1 to " + std::to_string(Geom_BSplineSurface::MaxDegree())),
             nullptr;
  const StepData_Field* aRows = Field(aSurface, aFirst + 2);
  const int aNbU = NbItems(aRows);
  const int aNbV = aNbU > 0 ? NbItems(&aRows->Item(1)) : 0;
  if (aNbU < aDegree[0] + 1 || aNbV < aDegree[1] + 1)
    return Fail(theEntity, "B-spline surface with fewer than degree + 1 control points in a direction"), nullptr;
  TColgp_Array2OfPnt aPoles(1, aNbU, 1, aNbV);
  std::vector<gp_Pnt> aRow;
  for (int i = 1; i <= aNbU; ++i)
  {
    if (!points(theEntity, &aRows->Item(i), aRow))
      return nullptr;
    if (static_cast<int>(aRow.size()) != aNbV)
      return Fail(theEntity, "B-spline surface with rows of control points of different lengths"), nullptr;
    for (int j = 1; j <= aNbV; ++j)
      aPoles.SetValue(i, j, aRow[static_cast<size_t>(j - 1)]);
  }

  std::vector<double> aKnots[2];
  std::vector<int> aMults[2];
  const int aNbPoles[2] = {aNbU, aNbV};
  for (int d = 0; d < 2; ++d)
  {
    if (!knots(theEntity, aWithKnots, aKnotField + static_cast<size_t>(d), aKnotField + 2 + static_cast<size_t>(d),
               aDegree[d], aNbPoles[d], aKnots[d], aMults[d]))
      return nullptr;
  }
  TColStd_Array1OfReal aUKnots(1, static_cast<int>(aKnots[0].size())), aVKnots(1, static_cast<int>(aKnots[1].size()));
  TColStd_Array1OfInteger aUMults(1, static_cast<int>(aKnots[0].size())), aVMults(1, static_cast<int>(aKnots[1].size()));
  for (size_t i = 0; i < aKnots[0].size(); ++i)
  {
    aUKnots.SetValue(static_cast<int>(i + 1), aKnots[0][i]);
    aUMults.SetValue(static_cast<int>(i + 1), aMults[0][i]);
  }
  for (size_t i = 0; i < aKnots[1].size(); ++i)
  {
    aVKnots.SetValue(static_cast<int>(i + 1), aKnots[1][i]);
    aVMults.SetValue(static_cast<int>(i + 1), aMults[1][i]);
  }
  if (const Part* aRational = theEntity->FindPart("RATIONAL_B_SPLINE_SURFACE"))
  {
    const StepData_Field* aWeightRows = Field(aRational, theEntity->IsComplex() ? 1 : aFirst + 7);
    if (NbItems(aWeightRows) != aNbU)
      return Fail(theEntity, "Rational B-spline surface whose weights do not match its control points"), nullptr;
    TColStd_Array2OfReal aWeights(1, aNbU, 1, aNbV);
    std::vector<double> aValues;
    for (int i = 1; i <= aNbU; ++i)
    {
      if (!Reals(&aWeightRows->Item(i), aValues) || static_cast<int>(aValues.size()) != aNbV)
        return Fail(theEntity, "Rational B-spline surface whose weights do not match its control points"), nullptr;
      for (int j = 1; j <= aNbV; ++j)
      {
        if (!(aValues[static_cast<size_t>(j - 1)] > 0.0))
          return Fail(theEntity, "Rational B-spline surface with a weight of 0 or less"), nullptr;
        aWeights.SetValue(i, j, aValues[static_cast<size_t>(j - 1)]);
      }
    }
    return new Geom_BSplineSurface(aPoles, aWeights, aUKnots, aVKnots, aUMults, aVMults, aDegree[0], aDegree[1]);
  }
  return new Geom_BSplineSurface(aPoles, aUKnots, aVKnots, aUMults, aVMults, aDegree[0], aDegree[1]);
}

bool StepRead_GeometryTools::ParameterScales(const EntityRef& theSurface, const StepRead_Context& theContext,
                                             double& theU, double& theV)
{
  theU = theV = 1.0;
  if (theSurface.IsNull())
    return false;
  const double aLength = theContext.LengthFactor(), anAngle = theContext.AngleFactor();
  if (theSurface->IsKind("PLANE"))
    theU = theV = aLength;
  else if (theSurface->IsKind("CYLINDRICAL_SURFACE"))
  {
    theU = anAngle;
    theV = aLength;
  }
  else if (theSurface->IsKind("SPHERICAL_SURFACE") || theSurface->IsKind("TOROIDAL_SURFACE")
           || theSurface->IsKind("DEGENERATE_TOROIDAL_SURFACE"))
    theU = theV = anAngle;
  else if (theSurface->IsKind("CONICAL_SURFACE"))
  {
    // The file measures v along the axis, the kernel along the generatrix.
    const Part* aPart = theSurface->FindPart("CONICAL_SURFACE");
    double anAngleValue = 0.0;
    if (!Real(Field(aPart, theSurface->IsComplex() ? 2 : 4), anAngleValue))
      return false;
    theU = anAngle;
    theV = aLength / std::cos(anAngleValue * anAngle);
  }
  else if (theSurface->IsKind("SURFACE_OF_REVOLUTION"))
    theU = anAngle;
  else if (theSurface->IsKind("SURFACE_OF_LINEAR_EXTRUSION"))
  {
    const Part* aPart = theSurface->FindPart("SURFACE_OF_LINEAR_EXTRUSION");
    const EntityRef aVector = Ref(Field(aPart, theSurface->IsComplex() ? 1 : 3));
    const Part* aVectorPart = FindPart(aVector, "VECTOR");
    double aMagnitude = 1.0;
    if (aVectorPart == nullptr || !Real(Field(aVectorPart, aVector->IsComplex() ? 2 : 3), aMagnitude))
      return false;
    theV = aMagnitude * aLength;
  }
  else if (theSurface->IsKind("OFFSET_SURFACE"))
  {
    const Part* aPart = theSurface->FindPart("OFFSET_SURFACE");
    // An offset surface of an offset surface ... is rare; one level is
    // followed, deeper ones are projected again.
    const EntityRef aBasis = Ref(Field(aPart, theSurface->IsComplex() ? 1 : 2));
    if (aBasis.IsNull() || aBasis->IsKind("OFFSET_SURFACE"))
      return false;
    return ParameterScales(aBasis, theContext, theU, theV);
  }
  return std::isfinite(theU) && std::isfinite(theV);
}

quorvane::handle<Geom_Curve> StepRead_Geometry::Curve(const quorvane::handle<StepData_Entity>& theEntity,
                                                      StepRead_Context& theContext)
{
  Reader aReader(theContext, false);
  return aReader.Curve(theEntity);
}

quorvane::handle<Geom2d_Curve> StepRead_Geometry::Curve2d(const quorvane::handle<StepData_Entity>& theEntity,
                                                          StepRead_Context& theContext)
{
  // 2D curves live in a surface's parameter space: read as curves of the
  // plane z = 0 without length conversion, then taken into that plane.
  Reader aReader(theContext, true);
  const quorvane::handle<Geom_Curve> aCurve = aReader.Curve(theEntity);
  if (aCurve.IsNull())
    return nullptr;
  quorvane::handle<Geom2d_Curve> aResult;
  try
  {
    aResult = GeomAPI::To2d(aCurve, gp_Pln(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0)));
  }
  catch (const Standard_Failure&)
  {
    aResult.Nullify();
  }
  if (aResult.IsNull())
    theContext.AddFail(theEntity, "2D curve has no plane form");
  return aResult;
}

quorvane::handle<Geom_Surface> StepRead_Geometry::Surface(const quorvane::handle<StepData_Entity>& theEntity,
                                                          StepRead_Context& theContext)
{
  Reader aReader(theContext, false);
  return aReader.Surface(theEntity);
}

Standard_Boolean StepRead_Geometry::Placement(const quorvane::handle<StepData_Entity>& theEntity,
                                              StepRead_Context& theContext, gp_Ax2& thePlacement)
{
  Reader aReader(theContext, false);
  return aReader.Placement(theEntity, thePlacement);
}

Standard_Boolean StepRead_Geometry::Transformation(const quorvane::handle<StepData_Entity>& theEntity,
                                                   StepRead_Context& theContext, gp_Trsf& theTrsf)
{
  Reader aReader(theContext, false);
  if (theEntity.IsNull())
    return Standard_False;
  if (const Part* aPart = theEntity->FindPart("ITEM_DEFINED_TRANSFORMATION"))
  {
    // ITEM_DEFINED_TRANSFORMATION(name, description, item_1, item_2): the
    // move taking placement 1 onto placement 2.
    gp_Ax2 aFrom, aTo;
    if (!aReader.Placement(Ref(Field(aPart, 3)), aFrom) || !aReader.Placement(Ref(Field(aPart, 4)), aTo))
      return aReader.Fail(theEntity, "Transformation without two valid placements");
    theTrsf.SetDisplacement(gp_Ax3(aFrom), gp_Ax3(aTo));
    return Standard_True;
  }
  const Part* aPart = theEntity->FindPart("CARTESIAN_TRANSFORMATION_OPERATOR_3D");
  if (aPart == nullptr)
    aPart = theEntity->FindPart("CARTESIAN_TRANSFORMATION_OPERATOR");
  if (aPart == nullptr)
    return aReader.Fail(theEntity, "Not a transformation: " + typeOf(theEntity));
  // The operator's own attributes end its list whatever names precede
  // them: axis1, axis2, local_origin, scale, axis3.
  const size_t aNb = aPart->Fields.size();
  if (aNb < 5)
    return aReader.Fail(theEntity, "Transformation operator without its attributes");
  const size_t aBase = aNb - 4;
  gp_Pnt anOrigin;
  if (!aReader.Point(Ref(Field(aPart, aBase + 2)), anOrigin))
    return aReader.Fail(theEntity, "Transformation operator without a valid origin");
  double aScale = 1.0;
  const StepData_Field* aScaleField = Field(aPart, aBase + 3);
  if (aScaleField->Kind() != StepData_ParamKind_Unset && aScaleField->Kind() != StepData_ParamKind_Derived
      && (!Real(aScaleField, aScale) || !(aScale > 0.0)))
    return aReader.Fail(theEntity, "Transformation operator with a scale of 0 or less");
  gp_Dir anAxes[3] = {gp_Dir(1.0, 0.0, 0.0), gp_Dir(0.0, 1.0, 0.0), gp_Dir(0.0, 0.0, 1.0)};
  const size_t anAxisFields[3] = {aBase, aBase + 1, aBase + 4};
  bool aGiven[3] = {false, false, false};
  for (int i = 0; i < 3; ++i)
  {
    const EntityRef aDir = Ref(Field(aPart, anAxisFields[i]));
    if (!aDir.IsNull())
    {
      if (!aReader.Direction(aDir, anAxes[i]))
        return aReader.Fail(theEntity, "Transformation operator with a bad axis");
      aGiven[i] = true;
    }
  }
  // The axes are made orthonormal from the third (Z) and the first (X).
  gp_Dir aZ = anAxes[2];
  if (!aGiven[2] && aGiven[0] && aGiven[1])
  {
    const gp_XYZ aCross = anAxes[0].XYZ().Crossed(anAxes[1].XYZ());
    if (aCross.Modulus() > 1.e-10)
      aZ = gp_Dir(aCross);
  }
  gp_XYZ aX = anAxes[0].XYZ() - aZ.XYZ() * anAxes[0].XYZ().Dot(aZ.XYZ());
  if (aX.Modulus() < 1.e-10)
    return aReader.Fail(theEntity, "Transformation operator with parallel axes");
  gp_Trsf aMove;
  aMove.SetDisplacement(gp_Ax3(), gp_Ax3(anOrigin, aZ, gp_Dir(aX)));
  if (aScale != 1.0)
  {
    gp_Trsf aScaling;
    aScaling.SetScale(gp_Pnt(0.0, 0.0, 0.0), aScale);
    aMove.Multiply(aScaling);
  }
  theTrsf = aMove;
  return Standard_True;
}
