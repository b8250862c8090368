// Intersection curves without a stored approximation: rebuilt from one of
// the subtype's parameter curves on its surface, or made from an offset or
// a projection's own definition.

#include "AcisData_MakeCurve.h"
#include "AcisData_MakeLaw.h"
#include "AcisData_MakeSurface.h"
#include "AcisOther_AdaptorIntCur.h"

#include <AcisEnt_Reader.h>
#include <AcisEnt_SaveFileInfo.h>
#include <AcisGeom_Analytic.h>
#include <AcisGeom_TextFields.h>
#include <AcisLaw_LawEnt.h>
#include <AcisOther_BsData.h>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Approx_Curve3d.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <GeomLib.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeConstruct_ProjectCurveOnSurface.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <cfloat>
#include <iostream>
#include <sstream>

namespace
{
  //! The inline fields of a subtype, from a cursor to its closing brace, as
  //! one record of a file at the subtype's version, so that the readers of
  //! the records' own fields read them; counts the tokens taken.
  class SubtypeReader
  {
  public:
    SubtypeReader(const AcisGeom_TextFields& theFields, const size_t theEnd, const int theVersion)
    : myReader(new AcisEnt_SaveFileInfo(theVersion, true, 16))
    {
      AcisGeom_TextFields aWalk = theFields;
      std::string aWord;
      // Fields kept from a SAB file give a range's ends as SAB's words:
      // FALSE for an unbounded end, TRUE before a bound.
      while (!aWalk.AtEnd() && aWalk.Index() < theEnd && aWalk.Word(aWord))
        myText += (aWord == "FALSE" ? "I" : aWord == "TRUE" ? "F" : aWord) + " ";
      myText += "#\n";
      std::istringstream aStream(myText);
      int aLines = 0;
      NCollection_DataMap<int, TCollection_AsciiString> aShared;
      myIsOk = myReader.ReadRecord(aStream, aLines, aShared);
    }

    AcisEnt_Reader& Reader() { return myReader; }
    bool IsOk() const { return myIsOk && myReader.IsOk(); }

    //! Tokens read so far.
    size_t Taken() const
    {
      const size_t aCursor = std::min(myReader.Position().Cursor, myText.size());
      size_t aCount = 0;
      for (size_t aPos = 0; aPos < aCursor; ++aPos)
        if (myText[aPos] != ' ' && (aPos == 0 || myText[aPos - 1] == ' '))
          ++aCount;
      return aCount;
    }

  private:
    AcisEnt_Reader myReader;
    std::string myText;
    bool myIsOk = false;
  };

  //! Continuity of a rebuilt subtype: its discontinuity lists are not read.
  const GeomAbs_Shape THE_CONTINUITY = GeomAbs_C2;
}

namespace
{
  //! A spline surface held inline at the cursor (after its keyword): its
  //! sense, its subtype in braces and its range, kept as read; null when
  //! they do not read.
  quorvane::handle<AcisEnt_AcisObject> inlineSpline(AcisGeom_TextFields& theFields, const size_t theEnd,
                                                    const int theVersion)
  {
    AcisGeom_TextFields aWalk = theFields;
    std::string aSense;
    double aRange = 0.0;
    if (!aWalk.Word(aSense) || aWalk.Peek() != "{")
      return nullptr;
    aWalk.SetIndex(aWalk.Closing(aWalk.Index()) + 1);
    for (int anEnd = 0; anEnd < 4; ++anEnd)
      if (!aWalk.RangeEnd(aRange, 1.0))
        return nullptr;
    if (aWalk.Index() > theEnd)
      return nullptr;
    SubtypeReader aReader(theFields, aWalk.Index(), theVersion);
    if (!aReader.IsOk())
      return nullptr;
    const quorvane::handle<AcisGeom_Surface> aSpline = new AcisGeom_Surface();
    aSpline->SetKind(AcisAbs_Spline);
    aSpline->SetName("spline-surface");
    aSpline->SetRecord(false);
    aSpline->ReadKeptFields(aReader.Reader());
    aSpline->SetValid(true);
    theFields.SetIndex(aWalk.Index());
    return aSpline;
  }

  //! The record a subtype holds inline at the cursor, the cursor moved past
  //! it; null (the cursor after its keyword) when it does not read.
  quorvane::handle<AcisEnt_AcisObject> inlineRecord(AcisGeom_TextFields& theFields, const size_t theEnd,
                                                    const int theVersion)
  {
    std::string aKeyword;
    if (!theFields.Word(aKeyword) || theFields.Index() > theEnd)
      return nullptr;
    if (aKeyword == "spline" || aKeyword == "spline-surface")
      return inlineSpline(theFields, theEnd, theVersion);
    SubtypeReader aReader(theFields, theEnd, theVersion);
    const quorvane::handle<AcisEnt_AcisObject> aRecord =
      aReader.IsOk() ? AcisGeom_ReadInline(aKeyword, aReader.Reader()) : nullptr;
    if (aRecord.IsNull() || theFields.Index() + aReader.Taken() > theEnd)
      return nullptr;
    theFields.SetIndex(theFields.Index() + aReader.Taken());
    return aRecord;
  }
}

quorvane::handle<AcisGeom_Surface> AcisData_MakeCurve::InlineSurface(AcisGeom_TextFields& theFields, const size_t theEnd,
                                                                    bool& isRead) const
{
  isRead = theFields.Peek() == "null_surface" || theFields.Peek() == "nullsurface";
  if (isRead)
  {
    theFields.SetIndex(theFields.Index() + 1);
    return nullptr;
  }
  const quorvane::handle<AcisGeom_Surface> aSurface =
    quorvane::handle<AcisGeom_Surface>::DownCast(inlineRecord(theFields, theEnd, myVersion));
  isRead = !aSurface.IsNull();
  return aSurface;
}

quorvane::handle<AcisGeom_Curve> AcisData_MakeCurve::InlineCurve(AcisGeom_TextFields& theFields, const size_t theEnd) const
{
  return quorvane::handle<AcisGeom_Curve>::DownCast(inlineRecord(theFields, theEnd, myVersion));
}

quorvane::handle<AcisLaw_LawEnt> AcisData_MakeCurve::InlineLaw(AcisGeom_TextFields& theFields, const size_t theEnd,
                                                               bool& isRead) const
{
  SubtypeReader aReader(theFields, theEnd, myVersion);
  const quorvane::handle<AcisLaw_LawEnt> aLaw = new AcisLaw_LawEnt();
  isRead = aReader.IsOk() && aLaw->SetData(aReader.Reader()) && theFields.Index() + aReader.Taken() <= theEnd;
  if (!isRead)
    return nullptr;
  theFields.SetIndex(theFields.Index() + aReader.Taken());
  return aLaw->Text() == "null_law" ? nullptr : aLaw;
}

quorvane::handle<Geom_Curve> AcisData_MakeCurve::BuildCurve3dOnSurface(const quorvane::handle<Geom2d_Curve>& thePCurve,
                                                                       const quorvane::handle<Geom_Surface>& theSurface,
                                                                       const GeomAbs_Shape theOrder, const double theTol,
                                                                       const double theFirst, const double theLast)
{
  if (thePCurve.IsNull() || theSurface.IsNull() || !(theFirst < theLast))
    return nullptr;
  quorvane::handle<Geom_Curve> aResult;
  try
  {
    QRV_CATCH_SIGNALS
    const quorvane::handle<Geom2dAdaptor_HCurve> aCurve = new Geom2dAdaptor_HCurve(Geom2dAdaptor_Curve(thePCurve, theFirst, theLast));
    const quorvane::handle<GeomAdaptor_HSurface> aSurface = new GeomAdaptor_HSurface(GeomAdaptor_Surface(theSurface));
    Adaptor3d_CurveOnSurface aCurveOnSurface(aCurve, aSurface);
    double aMaxDeviation = 0.0, anAverage = 0.0;
    GeomLib::BuildCurve3d(std::max(theTol, 1e-7), aCurveOnSurface, theFirst, theLast, aResult, aMaxDeviation, anAverage,
                          theOrder, 14, 30);
  }
  catch (const Standard_Failure&)
  {
    std::cout << "Exception is raised in the Build Curve 3d" << std::endl;
    aResult.Nullify();
  }
  return aResult;
}

namespace
{
  //! The fit tolerance and the two surfaces every intersection curve's
  //! subtype begins with; false when one of them does not read.
  bool readToleranceAndSurfaces(const AcisData_MakeCurve& theMaker, AcisGeom_TextFields& theFields, const size_t theEnd,
                                double& theTolerance, quorvane::handle<AcisGeom_Surface> (&theSurfaces)[2])
  {
    bool isRead = theFields.Real(theTolerance);
    for (quorvane::handle<AcisGeom_Surface>& aSurface : theSurfaces)
      if (isRead)
        aSurface = theMaker.InlineSurface(theFields, theEnd, isRead);
    return isRead;
  }
}

quorvane::handle<Geom_Curve> AcisData_MakeCurve::curveOnSurfaces(AcisGeom_TextFields& theFields, const size_t theEnd,
                                                                 const int theSurface)
{
  // The fit tolerance, the two surfaces, the two parameter curves and the
  // safe range.
  const size_t aStart = theFields.Index();
  double aTolerance = 0.0;
  quorvane::handle<AcisGeom_Surface> aSurfaces[2];
  if (!readToleranceAndSurfaces(*this, theFields, theEnd, aTolerance, aSurfaces))
    return nullptr;
  const size_t aBlocks = theFields.Index();
  double aSafe[2] = { -2e100, 2e100 };
  {
    AcisGeom_TextFields aWalk = theFields;
    AcisOther_Bs2CurveDef aBlock;
    if (aBlock.Read(aWalk) && aBlock.Read(aWalk) && aWalk.Index() < theEnd)
    {
      if (!aWalk.RangeEnd(aSafe[0], -1.0) || !aWalk.RangeEnd(aSafe[1], 1.0))
        aSafe[0] = -2e100, aSafe[1] = 2e100;
    }
  }
  // The surface asked first, then 1 and 2 in turn.
  const int anOrder[3] = { theSurface, 1, 2 };
  for (const int anIndex : anOrder)
  {
    if (anIndex < 1 || anIndex > 2 || aSurfaces[anIndex - 1].IsNull())
      continue;
    theFields.SetIndex(aBlocks);
    const quorvane::handle<Geom2d_Curve> aPCurve = BuildPCurveOfIntCurve(theFields, theEnd, anIndex, aSurfaces[anIndex - 1]);
    const quorvane::handle<Geom_Surface> aSurface =
      AcisData_MakeSurface(*this).Build(aSurfaces[anIndex - 1]);
    if (aPCurve.IsNull() || aSurface.IsNull())
      continue;
    double aFirst = std::abs(aSafe[0]) >= 1e100 ? aPCurve->FirstParameter() : aSafe[0];
    double aLast = std::abs(aSafe[1]) >= 1e100 ? aPCurve->LastParameter() : aSafe[1];
    if ((aPCurve->IsPeriodic() && aPCurve->IsKind(QRV_TYPE(Geom2d_BSplineCurve))) || aPCurve->IsKind(QRV_TYPE(Geom2d_Circle))
        || aPCurve->IsKind(QRV_TYPE(Geom2d_Ellipse)))
    {
      aFirst = std::max(aFirst, aPCurve->FirstParameter());
      aLast = std::min(aLast, aPCurve->LastParameter());
    }
    const quorvane::handle<Geom_Curve> aCurve = BuildCurve3dOnSurface(aPCurve, aSurface, THE_CONTINUITY, aTolerance, aFirst, aLast);
    if (!aCurve.IsNull())
      return aCurve;
  }
  theFields.SetIndex(aStart);
  return nullptr;
}

quorvane::handle<Geom_Curve> AcisData_MakeCurve::offsetCurve(AcisGeom_TextFields& theFields, const size_t theEnd,
                                                             const quorvane::handle<Standard_Transient>& theEntity)
{
  // The base curve inline, its start and end, the offset direction, then
  // the offset and draft distances (before version 202) or laws.
  const quorvane::handle<AcisGeom_Curve> aBaseRecord = InlineCurve(theFields, theEnd);
  double aFirst = 0.0, aLast = 0.0, aDistance = 0.0, aDraft = 0.0;
  gp_XYZ aDirection;
  if (aBaseRecord.IsNull() || !theFields.Real(aFirst) || !theFields.Real(aLast) || !theFields.Xyz(aDirection)
      || !IsDirection(aDirection))
    return nullptr;
  quorvane::handle<AcisLaw_LawEnt> aLaws[2];
  if (myVersion < 202)
  {
    if (!theFields.Real(aDistance) || !theFields.Real(aDraft))
      return nullptr;
  }
  else
  {
    SubtypeReader aReader(theFields, theEnd, myVersion);
    for (quorvane::handle<AcisLaw_LawEnt>& aLaw : aLaws)
    {
      const quorvane::handle<AcisLaw_LawEnt> aRead = new AcisLaw_LawEnt();
      if (!aReader.IsOk() || !aRead->SetData(aReader.Reader()))
        return nullptr;
      if (aRead->Text() != "null_law")
        aLaw = aRead;
    }
  }
  const quorvane::handle<Geom_Curve> aBase = Build(aBaseRecord);
  if (aBase.IsNull() || (aDistance == 0.0 && aDraft != 0.0 && aLaws[0].IsNull() && aLaws[1].IsNull()))
    return nullptr;
  if (aBase->Continuity() == GeomAbs_C0)
    return nullptr;
  if (aFirst >= 2e100)
    aFirst = aBase->FirstParameter();
  if (aLast >= 2e100)
    aLast = std::min(aBase->LastParameter(), 2e100);
  try
  {
    QRV_CATCH_SIGNALS
    if (aDraft == 0.0 && aLaws[0].IsNull() && aLaws[1].IsNull())
    {
      if (aDistance == 0.0)
        return nullptr;
      quorvane::handle<Geom_Curve> aRestricted = aBase;
      if (aFirst > aBase->FirstParameter() + 1e-7 || aLast < aBase->LastParameter() - 1e-7)
      {
        if (!aBase->IsPeriodic())
        {
          aFirst = std::max(aFirst, aBase->FirstParameter());
          aLast = std::min(aLast, aBase->LastParameter());
        }
        // A copy: the base curve may be shared through the map.
        if (const auto aSpline = quorvane::handle<Geom_BSplineCurve>::DownCast(aBase))
        {
          const quorvane::handle<Geom_BSplineCurve> aCopy = quorvane::handle<Geom_BSplineCurve>::DownCast(aSpline->Copy());
          aCopy->Segment(aFirst, aLast, 1e-7 / 100.0);
          aRestricted = aCopy;
        }
        else
          aRestricted = new Geom_TrimmedCurve(aBase, aFirst, aLast, true, true);
      }
      return new Geom_OffsetCurve(aRestricted, aDistance * myFactor, gp_Dir(aDirection), false);
    }
    AcisOther_AdaptorIntCur anAdaptor(aBase, AcisAbs_OffsetIntCur, aFirst, aLast);
    anAdaptor.Direction = gp_Dir(aDirection).XYZ();
    anAdaptor.LengthScale = myFactor;
    if (aDistance != 0.0 || aDraft != 0.0)
    {
      anAdaptor.Values = new TColStd_HArray1OfReal(1, 2);
      anAdaptor.Values->SetValue(1, aDistance);
      anAdaptor.Values->SetValue(2, aDraft);
    }
    else
    {
      AcisData_MakeLaw aLawContext(myProcess, myMap, 1.0);
      aLawContext.SetVersion(myVersion);
      for (int anIndex = 1; anIndex >= 0; --anIndex)
        if (!aLaws[anIndex].IsNull())
          aLawContext.Build(aLaws[anIndex]);
      anAdaptor.Laws.push_back(aLaws[0]);
      if (!aLaws[1].IsNull())
        anAdaptor.Laws.push_back(aLaws[1]);
    }
    const quorvane::handle<AcisOther_HAdaptorIntCur> aCurve = new AcisOther_HAdaptorIntCur(anAdaptor);
    quorvane::handle<Geom_Curve> aFallback;
    for (GeomAbs_Shape anOrder = anAdaptor.Continuity();;)
    {
      Approx_Curve3d anApprox(aCurve, 0.01, anOrder, 100, 15);
      if (anApprox.IsDone())
        return anApprox.Curve();
      if (anApprox.HasResult() && anApprox.MaxError() < DBL_MAX)
        aFallback = anApprox.Curve();
      if (anOrder == GeomAbs_C3)
        anOrder = GeomAbs_C2;
      else if (anOrder == GeomAbs_C2)
        anOrder = GeomAbs_C1;
      else if (anOrder == GeomAbs_C1)
        anOrder = GeomAbs_C0;
      else
        break;
    }
    if (!aFallback.IsNull())
      addWarning(theEntity, "Offset curve is approximated above its fit tolerance");
    return aFallback;
  }
  catch (const Standard_Failure&)
  {
    return nullptr;
  }
}

quorvane::handle<Geom_Curve> AcisData_MakeCurve::projectionCurve(AcisGeom_TextFields& theFields, const size_t theEnd)
{
  // The fields of every intersection curve (fit tolerance, surfaces,
  // parameter curves, safe range), then the base curve inline, its range
  // and the number of the surface it is projected on.
  double aTolerance = 0.0;
  quorvane::handle<AcisGeom_Surface> aSurfaces[2];
  AcisOther_Bs2CurveDef aBlock;
  double aSafe[2];
  if (!readToleranceAndSurfaces(*this, theFields, theEnd, aTolerance, aSurfaces) || !aBlock.Read(theFields)
      || !aBlock.Read(theFields)
      || !theFields.RangeEnd(aSafe[0], -1.0) || !theFields.RangeEnd(aSafe[1], 1.0))
    return nullptr;
  const quorvane::handle<AcisGeom_Curve> aBaseRecord = InlineCurve(theFields, theEnd);
  double aFirst = 0.0, aLast = 0.0;
  int aNumber = 0;
  if (aBaseRecord.IsNull() || !theFields.Real(aFirst) || !theFields.Real(aLast) || !theFields.Integer(aNumber)
      || theFields.Index() > theEnd || !(aFirst < aLast))
    return nullptr;
  const quorvane::handle<Geom_Curve> aBase = Build(aBaseRecord);
  const quorvane::handle<Geom_Surface> aSurface = AcisData_MakeSurface(*this).Build(aSurfaces[aNumber == 1 ? 0 : 1]);
  if (aBase.IsNull() || aSurface.IsNull())
    return nullptr;
  ShapeConstruct_ProjectCurveOnSurface aProjector;
  aProjector.SetSurface(aSurface);
  quorvane::handle<Geom2d_Curve> aPCurve;
  if (!aProjector.Perform(aBase, aFirst, aLast, aPCurve, -1.0, -1.0) || aPCurve.IsNull())
    return nullptr;
  return BuildCurve3dOnSurface(aPCurve, aSurface, THE_CONTINUITY, aTolerance, aFirst, aLast);
}

quorvane::handle<Geom_Curve> AcisData_MakeCurve::subtypeCurve(AcisGeom_TextFields& theFields, const size_t theEnd,
                                                              const std::string& theSubtype,
                                                              const quorvane::handle<Standard_Transient>& theEntity)
{
  if (theSubtype == "offsetintcur" || theSubtype == "offset_int_cur")
    return offsetCurve(theFields, theEnd, theEntity);
  // Every other kind holds the approximation-level word first.
  std::string aLevel;
  if (myVersion >= 500 && !theFields.Word(aLevel))
    return nullptr;
  if (theSubtype == "projcur" || theSubtype == "proj_int_cur")
    return projectionCurve(theFields, theEnd);
  int aSurface = 0;
  if (theSubtype == "parcur" || theSubtype == "surfcur" || theSubtype == "bldcur" || theSubtype == "par_int_cur"
      || theSubtype == "surf_int_cur" || theSubtype == "bld_int_cur")
  {
    // The surface number ends the subtype: 1 or 2, "surf1" or "surf2".
    AcisGeom_TextFields aLast = theFields;
    aLast.SetIndex(theEnd - 1);
    const std::string aWord = aLast.Peek();
    if (aWord == "1" || aWord == "surf1")
      aSurface = 1;
    else if (aWord == "2" || aWord == "surf2")
      aSurface = 2;
    return curveOnSurfaces(theFields, theEnd, aSurface);
  }
  return nullptr;
}
