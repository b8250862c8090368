#include "CmdMakeSection.h"

#include "CmdAppItem.h"

#include <Bnd_OBB.hxx>
#include <MeasureTool.h>
#include <MeshData_Data.h>
#include <PmiController.h>
#include <PmiTempAnnotation.h>
#include <VelkContext.h>
#include <VelkViewer.h>
#include <gp.hxx>

#include <cmath>

namespace
{
  const double THE_SMALL_SQUARE = 1.0e-14;

  gp_Pnt boxMin(const quorvane::handle<CafShapeOwner>& theOwner) { return theOwner->BndBox().CornerMin(); }
  gp_Pnt boxMax(const quorvane::handle<CafShapeOwner>& theOwner) { return theOwner->BndBox().CornerMax(); }

  //! The oriented box of the part's meshes; void when its owner box or the oriented box is.
  bool orientedBox(const quorvane::handle<CafShapeOwner>& theOwner, Bnd_OBB& theBox)
  {
    if (theOwner->BndBox().IsVoid())
      return false;
    theBox = MeshData_Data::OrientedBoundingBox(theOwner->Shape(), true, false, true);
    return !theBox.IsVoid();
  }
} // namespace

TCollection_AsciiString CmdMakeSection::StiffenerProfile::ToString() const
{
  const auto aText = [](double theValue) { return MeasureTool::FormatValue(theValue, 1.0); };
  const int aNbNeeded = Kind == ProfileKind_FB ? 1 : 2;
  if (Kind == ProfileKind_Undefined || Kind > ProfileKind_T || Thicknesses.Length() < aNbNeeded)
    return TCollection_AsciiString();
  TCollection_AsciiString aResult = aText(Sizes[0]) + " x " + aText(Thicknesses(0));
  if (Kind == ProfileKind_FB)
    return aResult + " FB";
  aResult += TCollection_AsciiString(" + ") + aText(Sizes[1]) + " x " + aText(Thicknesses(1));
  return aResult + (Kind == ProfileKind_ABS ? " ABS" : Kind == ProfileKind_AB ? " AB" : " T");
}

void CmdMakeSection::profile(const quorvane::handle<CafShapeOwner>& theOwner, const NCollection_Vec2<double>& theSizes,
                             const NCollection_Vector<double>& theThicknesses, StiffenerProfile& theProfile) const
{
  theProfile.Thicknesses = theThicknesses;
  theProfile.Sizes = theSizes;
  if (theThicknesses.Length() == 1)
  {
    theProfile.Kind = ProfileKind_FB;
    return;
  }
  if (theThicknesses.Length() != 2)
  {
    theProfile.Kind = ProfileKind_T;
    return;
  }
  NCollection_Vector<gp_Ax2> aPlanes;
  MeasureTool::ShapePlanes(aPlanes, theOwner->Shape(), gp::Origin(), true, gp_Vec(0.1, 0.001, 0.01));
  if (aPlanes.Length() == 2 && !theOwner->BndBox().IsVoid())
  {
    const gp_XYZ aCentre = (boxMin(theOwner).XYZ() + boxMax(theOwner).XYZ()) * 0.5;
    for (int anIndex = 0; anIndex < 2; ++anIndex)
    {
      const gp_Ax2& aPlane = aPlanes(anIndex);
      if (std::abs((aCentre - aPlane.Location().XYZ()).Dot(aPlane.Direction().XYZ())) < 0.001)
      {
        // the web's plane halves the flange
        theProfile.Kind = ProfileKind_T;
        return;
      }
    }
  }
  theProfile.Kind = std::abs(theProfile.Sizes[0] - theProfile.Sizes[1]) < 1.0e-7 ? ProfileKind_AB : ProfileKind_ABS;
}

bool CmdMakeSection::isProfile(double theSize0, double theSize1, const StiffenerProfile& theProfile)
{
  const double aTolerance = 3.0 * MeasureTool::GuiUnitsFactor();
  return std::abs(theSize0 - theProfile.Sizes[0]) < aTolerance && std::abs(theSize1 - theProfile.Sizes[1]) < aTolerance;
}

void CmdMakeSection::sortStringers(const PlanarMap& theMap, NCollection_List<Planar>& theList)
{
  for (PlanarMap::Iterator aMapIter(theMap); aMapIter.More(); aMapIter.Next())
  {
    const Planar& aPlanar = aMapIter.Value();
    const double aTop = boxMax(aPlanar.Owner).Z();
    NCollection_List<Planar>::Iterator aListIter(theList);
    for (; aListIter.More(); aListIter.Next())
    {
      if (boxMax(aListIter.Value().Owner).Z() < aTop)
        break;
    }
    if (aListIter.More())
      theList.InsertBefore(aPlanar, aListIter);
    else
      theList.Append(aPlanar);
  }
}

// ---------------------------------------------------------------- presentations

void CmdMakeSection::addPresentation(const quorvane::handle<PmiTempAnnotation>& thePrs)
{
  if (myPmi.IsNull() || thePrs.IsNull())
    return;
  myPmi->myTempPresentations.Add(thePrs);
  App()->ItemViewer()->Context()->Display(thePrs, false);
}

quorvane::handle<PmiTempAnnotation> CmdMakeSection::addNote(const TCollection_AsciiString& theText,
                                                            const gp_Pnt& theAnchor, const gp_Pnt& theTextPoint,
                                                            bool theToDisplay)
{
  if (myPmi.IsNull())
    return quorvane::handle<PmiTempAnnotation>();
  quorvane::handle<PmiTempAnnotation> aNote = PmiTempAnnotation::MakeNote(*myPmi, theText, gp::YOZ(), theAnchor, theTextPoint);
  if (theToDisplay)
    addPresentation(aNote);
  return aNote;
}

// ---------------------------------------------------------------- the annotation steps

void CmdMakeSection::performPlates(const Bnd_Box& theScene, const PlanarMap& thePlates)
{
  if (thePlates.Extent() < 2 || myPmi.IsNull())
    return;
  const double aWidth = theScene.CornerMax().Y() - theScene.CornerMin().Y();
  for (int anI = 1; anI <= thePlates.Extent(); ++anI)
  {
    const quorvane::handle<CafShapeOwner>& anOwnerI = thePlates(anI).Owner;
    const double aMidZ = (boxMin(anOwnerI).Z() + boxMax(anOwnerI).Z()) * 0.5;
    for (int aJ = anI + 1; aJ <= thePlates.Extent(); ++aJ)
    {
      const quorvane::handle<CafShapeOwner>& anOwnerJ = thePlates(aJ).Owner;
      if (!isPlateOnLine(anOwnerJ, x0(), aMidZ))
        continue;
      const double aSpacing = std::abs((boxMin(anOwnerJ).Y() + boxMax(anOwnerJ).Y()) * 0.5 - boxMin(anOwnerI).Y());
      if (aSpacing <= 0.04 * aWidth || aSpacing >= 0.1 * aWidth)
        continue;
      MeasureTool::ShapeShapeDistance aDistance;
      aDistance.Point1 = aDistance.Point2 = gp::Origin();
      if (MeasureTool::ComputeDistance(aDistance, cutAxes(), anOwnerI->Shape(), anOwnerJ->Shape(), false)
            != MeasureTool::Status_Done
          || aDistance.Value <= 1.0e-7)
        continue;
      quorvane::handle<PmiTempAnnotation> aDimension =
        PmiTempAnnotation::MakeDistance(*myPmi, gp::YOZ(), aDistance.Point1, aDistance.Point2);
      aDimension->SetValue(aDistance.Value);
      aDimension->SetValueText(MeasureTool::FormatValue(aDistance.Value, MeasureTool::GuiUnitsFactor()));
      aDimension->AddForSelection(anOwnerI);
      aDimension->AddForSelection(anOwnerJ);
      addPresentation(aDimension);
    }
  }
}

void CmdMakeSection::performBottomPlates(const Bnd_Box&, const PlanarMap& theBottomPlates)
{
  for (PlanarMap::Iterator anIter(theBottomPlates); anIter.More() && !myPmi.IsNull(); anIter.Next())
  {
    const quorvane::handle<CafShapeOwner>& anOwner = anIter.Value().Owner;
    Bnd_OBB aBox;
    if (!orientedBox(anOwner, aBox))
      continue;
    const NCollection_Vector<double> aThickness = ownerThickness(anOwner);
    if (aThickness.IsEmpty())
      continue;
    const TCollection_AsciiString aModifier = TCollection_AsciiString("x") + MeasureTool::FormatValue(aThickness(0), 1.0);

    // the breadth runs along the axis leaning most to Y (signs compared as they are)
    const gp_XYZ anAxes[3] = {aBox.XDirection(), aBox.YDirection(), aBox.ZDirection()};
    const double aHalves[3] = {aBox.XHSize(), aBox.YHSize(), aBox.ZHSize()};
    double aS[3] = {anAxes[0].Y(), anAxes[1].Y(), anAxes[2].Y()};
    if (aS[0] < 0.0)
      aS[0] = -aS[0], aS[1] = -aS[1], aS[2] = -aS[2];
    const int anAxis = aS[0] > aS[1] ? (aS[0] > aS[2] ? 0 : 2) : (aS[1] > aS[2] ? 1 : 2);
    const gp_XYZ aV = anAxes[anAxis] * aHalves[anAxis];
    if (aV.SquareModulus() < THE_SMALL_SQUARE)
      continue;
    const gp_XYZ aC = aBox.Center();
    const gp_Pnt aP1(x0() + aV.X(), aC.Y() + aV.Y(), aC.Z() + aV.Z());
    const gp_Pnt aP2(x0() - aV.X(), aC.Y() - aV.Y(), aC.Z() - aV.Z());
    quorvane::handle<PmiTempAnnotation> aDimension = PmiTempAnnotation::MakeDistance(*myPmi, gp::YOZ(), aP1, aP2);
    aDimension->SetTextPosition(gp_Pnt(x0(), aC.Y(), -2000.0));
    aDimension->SetValue(2.0 * aV.Modulus());
    aDimension->SetValueText(MeasureTool::FormatValue(2.0 * aV.Modulus(), MeasureTool::GuiUnitsFactor()));
    aDimension->SetModifier(aModifier);
    aDimension->AddForSelection(anOwner);
    addPresentation(aDimension);
  }
}

void CmdMakeSection::performStiffeners(const Bnd_Box& theScene, const OwnerMap& theStiffeners)
{
  NCollection_Sequence<StiffenerProfile> aCatalogue;
  const double aGui = MeasureTool::GuiUnitsFactor();
  for (OwnerMap::Iterator anIter(theStiffeners); anIter.More(); anIter.Next())
  {
    const quorvane::handle<CafShapeOwner>& anOwner = anIter.Value();
    Bnd_OBB aBox;
    if (!orientedBox(anOwner, aBox))
      continue;
    // the size nearest the length along X is dropped; the other two, larger first
    const double aSizes[3] = {2.0 * aBox.XHSize(), 2.0 * aBox.YHSize(), 2.0 * aBox.ZHSize()};
    const double aLength = boxMax(anOwner).X() - boxMin(anOwner).X();
    int aDropped = 0;
    for (int anIndex = 1; anIndex < 3; ++anIndex)
    {
      if (std::abs(aSizes[anIndex] - aLength) < std::abs(aSizes[aDropped] - aLength))
        aDropped = anIndex;
    }
    const double aSize0 = aSizes[aDropped == 0 ? 1 : 0], aSize1 = aSizes[aDropped == 2 ? 1 : 2];
    const NCollection_Vec2<double> aCross(std::max(aSize0, aSize1) * aGui, std::min(aSize0, aSize1) * aGui);
    const NCollection_Vector<double> aThickness = ownerThickness(anOwner);
    if (aThickness.IsEmpty())
      continue;
    StiffenerProfile aProfile;
    profile(anOwner, aCross, aThickness, aProfile);

    // the last matching entry numbers the stiffener; every match grows to the largest sizes
    int aNumber = 0;
    double aR0 = aProfile.Sizes[0], aR1 = aProfile.Sizes[1];
    for (int anEntry = 1; anEntry <= aCatalogue.Length(); ++anEntry)
    {
      StiffenerProfile& aKnown = aCatalogue.ChangeValue(anEntry);
      if (!isProfile(aProfile.Sizes[0], aProfile.Sizes[1], aKnown) || aProfile.Kind != aKnown.Kind)
        continue;
      aKnown.Sizes[0] = aR0 = std::max(aKnown.Sizes[0], aR0);
      aKnown.Sizes[1] = aR1 = std::max(aKnown.Sizes[1], aR1);
      aNumber = anEntry;
    }
    if (aNumber == 0)
    {
      if (aProfile.Kind == ProfileKind_Undefined || aProfile.Thicknesses.IsEmpty())
        continue;
      aCatalogue.Append(aProfile);
      aNumber = aCatalogue.Length();
    }
    const gp_Pnt anAnchor(x0(), boxMin(anOwner).Y(), (boxMin(anOwner).Z() + boxMax(anOwner).Z()) * 0.5);
    addNote(TCollection_AsciiString("#") + aNumber, anAnchor, anAnchor);
  }

  TCollection_AsciiString aLegend;
  for (int anEntry = 1; anEntry <= aCatalogue.Length(); ++anEntry)
    aLegend += TCollection_AsciiString("#") + anEntry + ": " + aCatalogue(anEntry).ToString() + "\n";
  if (aLegend.IsEmpty())
    return;
  const gp_Pnt aCorner(x0(), theScene.CornerMin().Y() - 6000.0, theScene.CornerMax().Z());
  quorvane::handle<PmiTempAnnotation> aNote = addNote(aLegend, aCorner, aCorner, false);
  if (aNote.IsNull())
    return;
  myPmi->myTempPresentations.Add(aNote);
  aNote->SetTextAlignment(Graphic3d_HTA_RIGHT, Graphic3d_VTA_TOP);
  App()->ItemViewer()->Context()->Display(aNote, 0, -1, false, AIS_DS_Displayed);
}

void CmdMakeSection::performBottomStiffeners(const Bnd_Box&, const OwnerMap& theBottomStiffeners)
{
  // largest max.Y first; equal ones keep their order
  NCollection_List<quorvane::handle<CafShapeOwner>> aSorted;
  for (OwnerMap::Iterator aMapIter(theBottomStiffeners); aMapIter.More(); aMapIter.Next())
  {
    const double aY = boxMax(aMapIter.Value()).Y();
    NCollection_List<quorvane::handle<CafShapeOwner>>::Iterator aListIter(aSorted);
    for (; aListIter.More() && boxMax(aListIter.Value()).Y() >= aY; aListIter.Next())
    {
    }
    if (aListIter.More())
      aSorted.InsertBefore(aMapIter.Value(), aListIter);
    else
      aSorted.Append(aMapIter.Value());
  }
  quorvane::handle<CafShapeOwner> anA;
  for (NCollection_List<quorvane::handle<CafShapeOwner>>::Iterator anIter(aSorted); anIter.More() && !myPmi.IsNull();
       anIter.Next())
  {
    const quorvane::handle<CafShapeOwner> aB = anIter.Value();
    if (anA.IsNull())
    {
      anA = aB;
      continue;
    }
    const gp_Pnt aPa(x0(), (boxMin(anA).Y() + boxMax(anA).Y()) * 0.5, boxMin(anA).Z());
    const gp_Pnt aPb(x0(), (boxMin(aB).Y() + boxMax(aB).Y()) * 0.5, boxMin(aB).Z());
    if (aPa.Distance(aPb) <= 1.0e-7)
    {
      anA = aB;
      continue;
    }
    quorvane::handle<PmiTempAnnotation> aDimension = PmiTempAnnotation::MakeDistance(*myPmi, gp::YOZ(), aPa, aPb);
    aDimension->SetValueText(MeasureTool::FormatValue(aPa.Distance(aPb), MeasureTool::GuiUnitsFactor()));
    aDimension->AddForSelection(anA);
    aDimension->AddForSelection(aB);
    aDimension->SetTextPosition(gp_Pnt(x0(), (aPa.Y() + aPb.Y()) * 0.5, aPa.Z() - 1000.0));
    addPresentation(aDimension);
    anA = aB;
  }
}

void CmdMakeSection::performStringers(const PlanarMap& theStringers, bool theIsLeft)
{
  NCollection_List<Planar> aSorted;
  sortStringers(theStringers, aSorted);
  int aNumber = 1;
  for (NCollection_List<Planar>::Iterator anIter(aSorted); anIter.More() && !myPmi.IsNull(); anIter.Next())
  {
    const quorvane::handle<CafShapeOwner>& anOwner = anIter.Value().Owner;
    // within the section, the height above the line where it meets Z = 0
    MeasureTool::ShapeShapeDistance aDistance;
    aDistance.Point1 = aDistance.Point2 = gp::Origin();
    if (MeasureTool::ComputeDistance(aDistance, cutAxes(), anOwner->Shape(), gp::XOY(), false)
        != MeasureTool::Status_Done)
      continue;
    const TCollection_AsciiString aText = TCollection_AsciiString("#") + aNumber + " STR.\n"
                                        + MeasureTool::FormatValue(aDistance.Value, MeasureTool::GuiUnitsFactor())
                                        + " A/B";
    const double aMidZ = (boxMin(anOwner).Z() + boxMax(anOwner).Z()) * 0.5;
    const gp_Pnt anAnchor(x0(), theIsLeft ? boxMin(anOwner).Y() : boxMax(anOwner).Y(), aMidZ);
    const gp_Pnt aTextPoint = anAnchor.Translated(gp_Vec(0.0, theIsLeft ? -1000.0 : 1000.0, 0.0));
    quorvane::handle<PmiTempAnnotation> aNote = addNote(aText, anAnchor, aTextPoint, false);
    aNote->SetAlignedLine(gp::DY());
    addPresentation(aNote);
    ++aNumber;
  }
}

void CmdMakeSection::performBaseLine(const Bnd_Box& theScene)
{
  for (const double aY : {theScene.CornerMin().Y() - 1000.0, theScene.CornerMax().Y() + 1000.0})
  {
    quorvane::handle<PmiTempAnnotation> aNote = addNote("BASE LINE", gp_Pnt(x0(), 0.0, 0.0), gp_Pnt(x0(), aY, 0.0), false);
    if (aNote.IsNull())
      return;
    aNote->SetAlignedLine(gp::DY());
    addPresentation(aNote);
  }
}

void CmdMakeSection::performUpperDeck(const Bnd_Box& theScene)
{
  const double aTop = theScene.CornerMax().Z();
  for (const double aY : {theScene.CornerMin().Y(), theScene.CornerMax().Y()})
  {
    const double anOut = aY == theScene.CornerMin().Y() ? -1000.0 : 1000.0;
    quorvane::handle<PmiTempAnnotation> aNote =
      addNote("UPP. DECK", gp_Pnt(x0(), aY, aTop), gp_Pnt(x0(), aY + anOut, aTop), false);
    if (aNote.IsNull())
      return;
    aNote->SetAlignedLine(gp::DY());
    addPresentation(aNote);
  }
}

void CmdMakeSection::performCenterLine(const Bnd_Box& theScene)
{
  const double aTop = theScene.CornerMax().Z();
  quorvane::handle<PmiTempAnnotation> aNote =
    addNote("CL", gp_Pnt(x0(), 0.0, aTop), gp_Pnt(x0(), 1000.0, aTop + 1000.0), false);
  if (aNote.IsNull())
    return;
  aNote->SetExtensionLine(gp::DZ());
  addPresentation(aNote);
}

void CmdMakeSection::performInnerPlates(const Bnd_Box& theScene, const PlanarMap& theInnerPlates)
{
  for (PlanarMap::Iterator anIter(theInnerPlates); anIter.More() && !myPmi.IsNull(); anIter.Next())
  {
    const quorvane::handle<CafShapeOwner>& anOwner = anIter.Value().Owner;
    const bool isUpper = isUpperInnerPlate(theScene, anOwner);
    if (!isUpper && !isLowerInnerPlate(theScene, anOwner))
      continue;
    // within the section, the distance from the line where it meets Y = 0
    MeasureTool::ShapeShapeDistance aDistance;
    aDistance.Point1 = aDistance.Point2 = gp::Origin();
    if (MeasureTool::ComputeDistance(aDistance, cutAxes(), anOwner->Shape(), gp::ZOX(), false)
        != MeasureTool::Status_Done)
      continue;
    const TCollection_AsciiString aText =
      MeasureTool::FormatValue(aDistance.Value * MeasureTool::GuiUnitsFactor(), 1.0) + "\nOFF CL";
    const gp_Pnt aMin = boxMin(anOwner), aMax = boxMax(anOwner);
    const gp_Pnt anAnchor(x0(), aMin.Y(), isUpper ? aMax.Z() : aMin.Z());
    const gp_Pnt aTextPoint(x0(), aMin.Y() + 1000.0, isUpper ? aMax.Z() + 2000.0 : aMin.Z() - 4000.0);
    quorvane::handle<PmiTempAnnotation> aNote = addNote(aText, anAnchor, aTextPoint, false);
    aNote->AddForSelection(anOwner);
    aNote->SetExtensionLine(gp::DZ());
    addPresentation(aNote);
  }
}
