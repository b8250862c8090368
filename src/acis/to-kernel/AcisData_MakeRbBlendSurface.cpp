// Rolling-ball blends saved by their definition alone: the ball's centre
// runs along the path, touching each support along a curve; the blend is
// the kernel's rolling-ball pipe between those two curves.

#include "AcisData_MakeCurve.h"
#include "AcisData_MakeSurface.h"

#include <AcisGeom_Analytic.h>
#include <AcisGeom_TextFields.h>
#include <AcisOther_BsData.h>

#include <BSplCLib.hxx>
#include <GeomFill_Pipe.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeAlgo.hxx>
#include <ShapeAlgo_AlgoContainer.hxx>
#include <ShapeConstruct_ProjectCurveOnSurface.hxx>
#include <ShapeCustom_Curve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <cmath>

namespace
{
  //! The support types as a file names them, in the order of their type.
  const char* const THE_SUPPORT_TYPES[] = { "blendsupsur", "blendsupcur", "blendsupzro", "blendsuppnt", "blendsupcos" };

  //! What a support of each type fails with when it gives no curve.
  const char* const THE_SUPPORT_FAILS[] = {
    "Can not translate the support type BlendSupSur", "Can not translate the support type BlendSupCur",
    "Can not translate the support type BlendSupZro", "Can not translate the support type BlendSupPnt",
    "Can not translate the support type BlendSupCos"
  };

  //! The curve of no length at thePosition that stands for a point support.
  quorvane::handle<Geom_Curve> pointCurve(const gp_XYZ& thePosition)
  {
    TColgp_Array1OfPnt aPoles(1, 2);
    aPoles.Init(gp_Pnt(thePosition));
    TColStd_Array1OfReal aWeights(1, 2), aKnots(1, 2);
    aWeights.Init(0.5);
    aKnots.SetValue(1, 0.1);
    aKnots.SetValue(2, 0.2);
    TColStd_Array1OfInteger aMults(1, 2);
    aMults.Init(2);
    return new Geom_BSplineCurve(aPoles, aWeights, aKnots, aMults, 1, false, true);
  }

  //! theCurve's basis when it is a trimmed curve whose basis is bounded; a
  //! piece of a whole line keeps its trim, which is the only range it has.
  quorvane::handle<Geom_Curve> basisOf(const quorvane::handle<Geom_Curve>& theCurve)
  {
    const auto aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(theCurve);
    if (aTrimmed.IsNull())
      return theCurve;
    const quorvane::handle<Geom_Curve> aBasis = aTrimmed->BasisCurve();
    const bool isBounded = std::abs(aBasis->FirstParameter()) < 1e100 && std::abs(aBasis->LastParameter()) < 1e100;
    return isBounded ? aBasis : theCurve;
  }
}

quorvane::handle<Geom_Curve> MakeCurve3dOnSurface(const quorvane::handle<Geom2d_Curve>& theCurve,
                                                 const quorvane::handle<Geom_Surface>& theSurface, const double theFirst,
                                                 const double theLast)
{
  return AcisData_MakeCurve::BuildCurve3dOnSurface(theCurve, theSurface, GeomAbs_C1, 1e-7, theFirst, theLast);
}

bool AcisData_MakeSurface::readSupport(AcisGeom_TextFields& theFields, const size_t theEnd, BlendSupport& theSupport)
{
  // The support's type, then a surface ("blendsupsur"), a curve
  // ("blendsupcur"), nothing ("blendsupzro"), a position ("blendsuppnt"),
  // or a surface and a parameter curve on it ("blendsupcos"); "null_support"
  // for none.
  std::string aWord;
  if (!theFields.Word(aWord))
    return false;
  theSupport.Type = -1;
  for (int aType = 0; aType < 5; ++aType)
    if (aWord == THE_SUPPORT_TYPES[aType])
      theSupport.Type = aType;
  AcisData_MakeCurve aCurves(*this);
  bool isRead = true;
  switch (theSupport.Type)
  {
    case 0:
    case 4:
      theSupport.Surface = aCurves.InlineSurface(theFields, theEnd, isRead);
      if (!isRead || theSupport.Type == 0)
        return isRead;
      theSupport.PCurve = new AcisOther_Bs2CurveDef();
      return theSupport.PCurve->Read(theFields);
    case 1:
      theSupport.Curve = aCurves.InlineCurve(theFields, theEnd);
      return !theSupport.Curve.IsNull();
    case 2:
      return true;
    case 3:
      return theFields.Xyz(theSupport.Position);
    default:
      return aWord == "null_support";
  }
}

quorvane::handle<Geom_Curve> AcisData_MakeSurface::TranslateSupport(const BlendSupport& theSupport,
                                                                   const quorvane::handle<Geom_Curve>& thePath,
                                                                   const quorvane::handle<AcisGeom_Surface>& theEntity)
{
  if (theSupport.Type < 0 || theSupport.Type > 4)
    return nullptr;
  quorvane::handle<Geom_Curve> aCurve;
  if (theSupport.Type == 0)
  {
    // The path projected on the surface; a path, surface or projection
    // that is missing gives nothing without a word.
    const quorvane::handle<Geom_Surface> aSurface =
      thePath.IsNull() || theSupport.Surface.IsNull() ? nullptr : AcisData_MakeSurface(*this).Build(theSupport.Surface);
    if (aSurface.IsNull())
      return nullptr;
    const quorvane::handle<ShapeConstruct_ProjectCurveOnSurface> aProjector = new ShapeConstruct_ProjectCurveOnSurface();
    aProjector->Init(aSurface, 1e-7);
    const double aFirst = thePath->FirstParameter(), aLast = thePath->LastParameter();
    quorvane::handle<Geom2d_Curve> aProjection;
    aProjector->Perform(thePath, aFirst, aLast, aProjection, -1.0, -1.0);
    if (aProjection.IsNull())
      return nullptr;
    aCurve = MakeCurve3dOnSurface(aProjection, aSurface, aFirst, aLast);
  }
  else if (theSupport.Type == 1 && !theSupport.Curve.IsNull())
    aCurve = AcisData_MakeCurve(*this).Build(theSupport.Curve);
  else if (theSupport.Type == 3)
    // The position is kept as the file gives it.
    aCurve = pointCurve(theSupport.Position);
  else if (theSupport.Type == 4)
  {
    const quorvane::handle<Geom2d_Curve> aPCurve =
      theSupport.PCurve.IsNull() ? nullptr : AcisData_MakeCurve::BuildApproxCurve2d(theSupport.PCurve, 1.0, 1.0, 0.0, 0.0);
    if (aPCurve.IsNull())
      return nullptr;
    const quorvane::handle<Geom_Surface> aSurface =
      theSupport.Surface.IsNull() ? nullptr : AcisData_MakeSurface(*this).Build(theSupport.Surface);
    if (aSurface.IsNull())
      return nullptr;
    aCurve = MakeCurve3dOnSurface(aPCurve, aSurface, aPCurve->FirstParameter(), aPCurve->LastParameter());
  }
  if (aCurve.IsNull())
    addFail(theEntity, THE_SUPPORT_FAILS[theSupport.Type]);
  return aCurve;
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::rollingBallBlend(AcisGeom_TextFields& theFields, const size_t theEnd,
                                                                      const quorvane::handle<AcisGeom_Surface>& theEntity)
{
  // The left and right supports, the path of the ball's centre
  // ("null_curve" for none), the left and right offsets, and the left and
  // right radii as a variable blend holds them ("no_radius" for none).
  BlendSupport aSupports[2];
  for (BlendSupport& aSupport : aSupports)
    if (!readSupport(theFields, theEnd, aSupport))
      return nullptr;
  const bool hasPath = theFields.Peek() != "null_curve";
  std::string aWord;
  const quorvane::handle<AcisGeom_Curve> aPathRecord =
    hasPath ? AcisData_MakeCurve(*this).InlineCurve(theFields, theEnd) : nullptr;
  bool isRead = (!hasPath && theFields.Word(aWord)) || !aPathRecord.IsNull();
  double anOffsets[2] = { 0.0, 0.0 };
  isRead = isRead && theFields.Real(anOffsets[0]) && theFields.Real(anOffsets[1]);
  int aRadii = 0;
  for (int aSide = 0; aSide < 2 && isRead; ++aSide)
  {
    aRadii += theFields.Peek() != "no_radius" ? 1 : 0;
    radiusFunction(theFields, isRead);
  }
  if (!isRead || !hasPath)
    return nullptr;

  quorvane::handle<Geom_Curve> aPath = AcisData_MakeCurve(*this).Build(aPathRecord);
  if (aPath.IsNull())
  {
    addFail(theEntity, "Surface can not be translated");
    return nullptr;
  }
  aPath = basisOf(aPath);
  if (aSupports[0].Type < 0 || aSupports[1].Type < 0)
  {
    addFail(theEntity, "Surface can not be translated");
    return nullptr;
  }
  quorvane::handle<Geom_Curve> aContacts[2];
  for (int aSide = 0; aSide < 2; ++aSide)
    aContacts[aSide] = TranslateSupport(aSupports[aSide], aPath, theEntity);
  if (aContacts[0].IsNull() || aContacts[1].IsNull())
  {
    addFail(theEntity, "Support can not be translated to Geom_Curve");
    return nullptr;
  }
  if (aRadii > 0)
    addWarning(theEntity, "This number of radii is unsupport");
  const double aLeft = anOffsets[0] * myFactor, aRight = anOffsets[1] * myFactor;
  if (aLeft != aRight)
    addWarning(theEntity, "The left and right offsets are different");
  for (quorvane::handle<Geom_Curve>& aContact : aContacts)
    if (aContact->IsClosed() && aContact->IsKind(QRV_TYPE(Geom_BSplineCurve)))
    {
      const quorvane::handle<Geom_Curve> aPeriodic = ShapeCustom_Curve(aContact).ConvertToPeriodic(false, -1.0);
      if (!aPeriodic.IsNull() && aPeriodic->IsKind(QRV_TYPE(Geom_BSplineCurve)))
        aContact = aPeriodic;
    }

  // Swept within 1e-7 (C1, at most degree 14 and 1,000 segments), as the
  // other pipes of this translator, so that the blend follows its ball as
  // closely as the face's edges do.
  GeomFill_Pipe aPipe(aPath, aContacts[0], aContacts[1], std::abs(aLeft));
  aPipe.Perform(1e-7, Standard_False, GeomAbs_C1, 14, 1000);
  if (!aPipe.IsDone() || aPipe.Surface().IsNull())
  {
    addFail(theEntity, "Surface can not be translated");
    return nullptr;
  }
  quorvane::handle<Geom_Surface> aResult = aPipe.Surface();
  // v runs along the path as the path's own parameter.
  if (const auto aSpline = quorvane::handle<Geom_BSplineSurface>::DownCast(aResult))
  {
    TColStd_Array1OfReal aKnots(1, aSpline->NbVKnots());
    aSpline->VKnots(aKnots);
    BSplCLib::Reparametrize(aPath->FirstParameter(), aPath->LastParameter(), aKnots);
    aSpline->SetVKnots(aKnots);
  }
  if (aPath->IsPeriodic() && aPath->IsClosed())
  {
    const quorvane::handle<Geom_Surface> aPeriodic = ShapeAlgo::AlgoContainer()->ConvertToPeriodic(aResult);
    if (!aPeriodic.IsNull())
      aResult = aPeriodic;
  }
  return aResult;
}
