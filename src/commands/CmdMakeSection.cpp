#include "CmdMakeSection.h"

#include "CmdAppItem.h"
#include "CmdShowHide.h"

#include <AIS_Shape.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_OBB.hxx>
#include <CafLabel.h>
#include <CafShapePrs.h>
#include <MeasureTool.h>
#include <MeshData_Data.h>
#include <MeshData_ScalarProperty.h>
#include <MeshPrsSectionBuilder.h>
#include <OptionListModelVisualization.h>
#include <PmiController.h>
#include <PmiTempAnnotation.h>
#include <Prs3d_LineAspect.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TreeItem.h>
#include <TreeModel.h>
#include <V3d_View.hxx>
#include <VelkContext.h>
#include <VelkViewer.h>
#include <gp.hxx>

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
  //! Normals closer than this to an axis (either way) are parallel to it.
  const double THE_PARALLEL_ANGLE = 1.0e-12;
  const double THE_SMALL_SQUARE = 1.0e-14;
  //! On the base line, or on the centre plane.
  const double THE_ON_LINE = 1.0e-5;

  bool isParallel(const gp_Vec& theNormal, const gp_Dir& theAxis)
  {
    if (theNormal.SquareMagnitude() < THE_SMALL_SQUARE)
      return false;
    const double anAngle = gp_Dir(theNormal).Angle(theAxis);
    return anAngle <= THE_PARALLEL_ANGLE || anAngle >= M_PI - THE_PARALLEL_ANGLE;
  }

  bool hasShape(const quorvane::handle<CafShapeOwner>& theOwner)
  {
    return !theOwner.IsNull() && !theOwner->Shape().IsNull();
  }

  //! Box sizes of the owner.
  gp_XYZ ownerSizes(const quorvane::handle<CafShapeOwner>& theOwner)
  {
    const Bnd_Box& aBox = theOwner->BndBox();
    if (aBox.IsVoid())
      return gp_XYZ(0.0, 0.0, 0.0);
    return aBox.CornerMax().XYZ() - aBox.CornerMin().XYZ();
  }

  TCollection_AsciiString pathIdOf(const quorvane::handle<CafShapeOwner>& theOwner)
  {
    const quorvane::handle<CafLabel>& aLabel = theOwner->Label();
    return !aLabel.IsNull() && !aLabel->Id.IsNull() ? aLabel->Id->String() : TCollection_AsciiString();
  }

  //! Planar normal of the whole shape at the given per-component tolerances.
  bool planarNormal(const TopoDS_Shape& theShape, const gp_Vec& theTolerance, gp_Vec& theNormal)
  {
    return MeasureTool::IsPlanar(theShape, theNormal, theTolerance)
        && theNormal.SquareMagnitude() >= THE_SMALL_SQUARE;
  }

  const gp_Vec THE_STRICT(1.0e-7, 1.0e-7, 1.0e-7);

  //! The numbers of a path id ("0:1:1:2/0:1:1:3"), for ordering parts as the document holds them.
  std::vector<int> pathNumbers(const quorvane::handle<CafShapeOwner>& theOwner)
  {
    std::vector<int> aNumbers;
    const quorvane::handle<CafLabel>& aLabel = theOwner->Label();
    if (aLabel.IsNull() || aLabel->Id.IsNull())
      return aNumbers;
    int aValue = 0;
    bool hasDigits = false;
    for (const char* aChar = aLabel->Id->ToCString(); ; ++aChar)
    {
      if (*aChar >= '0' && *aChar <= '9')
      {
        aValue = aValue * 10 + (*aChar - '0');
        hasDigits = true;
        continue;
      }
      if (hasDigits)
        aNumbers.push_back(aValue);
      aValue = 0;
      hasDigits = false;
      if (*aChar == '\0')
        break;
    }
    return aNumbers;
  }

  //! Every shown shape owner of the context, in the document's order: the
  //! context regroups owners as they are selected, so its own order would
  //! change from one run to the next.
  NCollection_Sequence<quorvane::handle<CafShapeOwner>> shownOwners(const quorvane::handle<VelkContext>& theCtx)
  {
    std::vector<std::pair<std::vector<int>, quorvane::handle<CafShapeOwner>>> anOwners;
    AIS_ListOfInteractive anObjects;
    theCtx->ObjectsInside(anObjects);
    for (AIS_ListOfInteractive::Iterator anObjIter(anObjects); anObjIter.More(); anObjIter.Next())
    {
      const quorvane::handle<CafShapePrs> aPrs = VelkContext::getShapePrs(anObjIter.Value());
      if (aPrs.IsNull())
        continue;
      for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anIter(aPrs->Owners()); anIter.More();
           anIter.Next())
      {
        if (anIter.Value()->IsShown())
          anOwners.emplace_back(pathNumbers(anIter.Value()), anIter.Value());
      }
    }
    std::stable_sort(anOwners.begin(), anOwners.end(),
                     [](const auto& theLeft, const auto& theRight) { return theLeft.first < theRight.first; });
    NCollection_Sequence<quorvane::handle<CafShapeOwner>> aSorted;
    for (const auto& anOwner : anOwners)
      aSorted.Append(anOwner.second);
    return aSorted;
  }

  //! The box of the shown parts: the section's own labels of an earlier run,
  //! and the view's helpers, do not widen it.
  Bnd_Box partsBox(const NCollection_Sequence<quorvane::handle<CafShapeOwner>>& theOwners)
  {
    Bnd_Box aBox;
    for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anIter(theOwners); anIter.More(); anIter.Next())
      aBox.Add(anIter.Value()->BndBox());
    return aBox;
  }

  //! Puts the remembered camera back on every way out of a run.
  class CameraSentry
  {
  public:
    explicit CameraSentry(const quorvane::handle<V3d_View>& theView)
    : myView(theView), myCamera(theView.IsNull() ? quorvane::handle<Graphic3d_Camera>() : theView->Camera())
    {
    }
    ~CameraSentry()
    {
      if (!myView.IsNull() && !myCamera.IsNull())
      {
        myView->SetCamera(myCamera);
        myView->Invalidate();
      }
    }
    CameraSentry(const CameraSentry&) = delete;
    CameraSentry& operator=(const CameraSentry&) = delete;

  private:
    quorvane::handle<V3d_View> myView;
    quorvane::handle<Graphic3d_Camera> myCamera;
  };
} // namespace

// ---------------------------------------------------------------- the run

int CmdMakeSection::perform()
{
  myClasses = Classes();
  CmdAppItem* anApp = App();
  if (anApp == nullptr || anApp->ItemViewer() == nullptr)
    return 1;
  {
    // every hidden part is cut as well
    quorvane::handle<CmdShowHide> aShow = new CmdShowHide(anApp, CmdShowHide::ShowAction_ShowErased);
    aShow->Perform();
  }

  QMutexLocker aLock(&anApp->ItemMutex());
  const quorvane::handle<V3d_View>& aView = anApp->ItemViewer()->View();
  const quorvane::handle<VelkContext>& aCtx = anApp->ItemViewer()->Context();
  if (aView.IsNull() || aCtx.IsNull())
    return 1;
  const NCollection_Sequence<quorvane::handle<CafShapeOwner>> anOwners = shownOwners(aCtx);
  const Bnd_Box aScene = partsBox(anOwners);
  if (aScene.IsVoid())
    return 1;

  myPmi = anApp->ItemPmiController();
  const CameraSentry aCameraSentry(aView);
  // the view looks along +Y at the section, orthographic
  quorvane::handle<Graphic3d_Camera> aCamera = new Graphic3d_Camera(aView->Camera());
  aCamera->SetProjectionType(Graphic3d_Camera::Projection_Orthographic);
  const gp_Pnt aMin = aScene.CornerMin(), aMax = aScene.CornerMax();
  const double aZ0 = myPlane.Location().Z();
  aCamera->SetEyeAndCenter(gp_Pnt(x0(), aMin.Y(), aZ0), gp_Pnt(x0(), aMax.Y(), aZ0));
  aCamera->SetUp(gp::DZ());
  aView->SetCamera(aCamera);
  const double aSlab = 100.0 * MeasureTool::UnitsFactor();
  Bnd_Box aSlabBox;
  aSlabBox.Add(gp_Pnt(x0() - aSlab, aMin.Y(), aMin.Z()));
  aSlabBox.Add(gp_Pnt(x0() + aSlab, aMax.Y(), aMax.Z()));
  aView->FitAll(aSlabBox, 0.1, false);

  performInScene(aScene, anOwners);
  selectInnerPlates();
  return 0;
}

void CmdMakeSection::performInScene(const Bnd_Box& theScene,
                                    const NCollection_Sequence<quorvane::handle<CafShapeOwner>>& theOwners)
{
  CmdAppItem* anApp = App();
  const quorvane::handle<VelkContext>& aCtx = anApp->ItemViewer()->Context();
  const double aSlab = 100.0 * MeasureTool::UnitsFactor();
  MeshPrsSectionBuilder aBuilder(myPlane);
  aBuilder.SetTolerance(aSlab);

  // the parts reaching into the slab x0 - 100 mm .. x0 + 100 mm, by their boxes:
  // a part seen edge-on along the view covers no pixel area, yet is cut
  aCtx->ClearSelected(false);
  for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anIter(theOwners); anIter.More(); anIter.Next())
  {
    const quorvane::handle<CafShapeOwner>& anOwner = anIter.Value();
    const Bnd_Box& aBox = anOwner->BndBox();
    if (!hasShape(anOwner) || aBox.IsVoid() || aBox.CornerMax().X() < x0() - aSlab
        || aBox.CornerMin().X() > x0() + aSlab)
      continue;
    aBuilder.AddShape(anOwner->Shape());
    classify(anOwner, theScene);
  }

  // the section drawing
  const TopoDS_Shape aSection = aBuilder.ResultShape(false, true, true);
  quorvane::handle<AIS_Shape> aDrawing = new AIS_Shape(aSection.IsNull() ? TopoDS_Shape() : aSection);
  aDrawing->Attributes()->SetWireAspect(new Prs3d_LineAspect(Quantity_NOC_RED, Aspect_TOL_SOLID, 2.0));
  if (!myPmi.IsNull())
  {
    myPmi->myTempObjects.Add(aDrawing);
    if (OptionListModelVisualization* aVis = OptionListModelVisualization::getInstance(anApp->ItemQuick()))
      aVis->UpdatePmiStats(myPmi);
  }
  if (!aSection.IsNull())
    aCtx->Display(aDrawing, 1, 0, false, AIS_DS_Displayed);

  performPlates(theScene, myClasses.Plates);
  performBottomPlates(theScene, myClasses.BottomPlates);
  performStiffeners(theScene, myClasses.Stiffeners);
  performBottomStiffeners(theScene, myClasses.BottomStiffeners);
  performLeftStringers(myClasses.LeftStringers);
  performRightStringers(myClasses.RightStringers);
  performBaseLine(theScene);
  performUpperDeck(theScene);
  performCenterLine(theScene);
  performInnerPlates(theScene, myClasses.InnerPlates);
}

void CmdMakeSection::selectInnerPlates()
{
  // chosen as tree rows: the item selects them in the view, updates the
  // empty-selection state and tells the tools, as for a choice in the tree
  CmdAppItem* anApp = App();
  TreeModel* aTree = anApp->ItemTreeModel();
  QModelIndexList anIndexes;
  for (PlanarMap::Iterator anIter(myClasses.InnerPlates); anIter.More() && aTree != nullptr; anIter.Next())
  {
    const quorvane::handle<CafShapeOwner>& anOwner = anIter.Value().Owner;
    QModelIndex anIndex;
    if (!anOwner->Label().IsNull() && aTree->findItem(anIndex, anOwner->Label()->Id, aTree->rootItem()))
      anIndexes.append(anIndex);
  }
  if (aTree != nullptr)
    aTree->setTreeSelection(anIndexes, !anIndexes.isEmpty());
}

void CmdMakeSection::classify(const quorvane::handle<CafShapeOwner>& theOwner, const Bnd_Box& theScene)
{
  const TopoDS_Shape& aShape = theOwner->Shape();
  // a part lying in a transverse plane is drawn, and belongs to no set
  gp_Vec aNormal;
  if (MeasureTool::ShapeNormal(aNormal, aShape, gp::Origin(), true, THE_STRICT) && isParallel(aNormal, gp::DX()))
    return;

  const TCollection_AsciiString anId = pathIdOf(theOwner);
  gp_Pln aPlane;
  if (isBottomPlate(theOwner, aPlane) && !myClasses.BottomPlates.Contains(anId))
    myClasses.BottomPlates.Add(anId, Planar{theOwner, aPlane});

  aPlane = gp_Pln();
  if (isPlate(theOwner, aPlane))
  {
    if (!myClasses.Plates.Contains(anId))
      myClasses.Plates.Add(anId, Planar{theOwner, aPlane});
    if (isInnerPlate(theScene, theOwner) && !myClasses.InnerPlates.Contains(anId))
      myClasses.InnerPlates.Add(anId, Planar{theOwner, aPlane});
    return;
  }
  if (isStiffener(theOwner))
  {
    if (!myClasses.Stiffeners.Contains(anId))
      myClasses.Stiffeners.Add(anId, theOwner);
    if (isBottomStiffener(theOwner) && !myClasses.BottomStiffeners.Contains(anId))
      myClasses.BottomStiffeners.Add(anId, theOwner);
    return;
  }
  if (isLeftStringer(theScene, theOwner, aPlane))
  {
    if (!myClasses.LeftStringers.Contains(anId))
      myClasses.LeftStringers.Add(anId, Planar{theOwner, aPlane});
    return;
  }
  if (isRightStringer(theScene, theOwner, aPlane) && !myClasses.RightStringers.Contains(anId))
    myClasses.RightStringers.Add(anId, Planar{theOwner, aPlane});
}

// ---------------------------------------------------------------- predicates

bool CmdMakeSection::isBottomPlate(const quorvane::handle<CafShapeOwner>& theOwner, gp_Pln& thePlane) const
{
  gp_Vec aNormal;
  if (!hasShape(theOwner) || !planarNormal(theOwner->Shape(), gp_Vec(0.1, 0.1, 0.1), aNormal))
    return false;
  const double anAngle = gp_Dir(aNormal).Angle(gp::DZ());
  if (anAngle > 0.2 && anAngle < M_PI - 0.2)
    return false;
  const Bnd_Box& aBox = theOwner->BndBox();
  const gp_XYZ aSize = ownerSizes(theOwner);
  if (aBox.IsVoid() || aBox.CornerMin().Z() > THE_ON_LINE || aSize.Y() < 800.0 || aSize.X() < 1000.0)
    return false;
  thePlane = gp_Pln(gp_Pnt(x0(), aBox.CornerMin().Y(), aBox.CornerMin().Z()), gp_Dir(aNormal));
  return true;
}

bool CmdMakeSection::isPlate(const quorvane::handle<CafShapeOwner>& theOwner, gp_Pln& thePlane) const
{
  gp_Vec aNormal;
  if (!hasShape(theOwner) || !planarNormal(theOwner->Shape(), gp_Vec(0.1, 0.001, 0.01), aNormal)
      || !isParallel(aNormal, gp::DY()))
    return false;
  const Bnd_Box& aBox = theOwner->BndBox();
  const gp_XYZ aSize = ownerSizes(theOwner);
  if (aBox.IsVoid() || aSize.Z() < 800.0 || aSize.X() < 1000.0)
    return false;
  thePlane = gp_Pln(gp_Pnt(x0(), aBox.CornerMin().Y(), aBox.CornerMin().Z()), gp_Dir(aNormal));
  return true;
}

bool CmdMakeSection::isInnerPlate(const Bnd_Box&, const quorvane::handle<CafShapeOwner>& theOwner) const
{
  gp_Vec aNormal;
  if (!hasShape(theOwner) || !planarNormal(theOwner->Shape(), THE_STRICT, aNormal) || !isParallel(aNormal, gp::DY()))
    return false;
  const Bnd_Box& aBox = theOwner->BndBox();
  const gp_XYZ aSize = ownerSizes(theOwner);
  if (aBox.IsVoid() || aSize.Z() < 800.0 || aSize.X() < 1000.0)
    return false;
  return std::abs(aBox.CornerMin().Y()) >= THE_ON_LINE || std::abs(aBox.CornerMax().Y()) >= THE_ON_LINE;
}

bool CmdMakeSection::isUpperInnerPlate(const Bnd_Box& theBox, const quorvane::handle<CafShapeOwner>& theOwner) const
{
  return isInnerPlate(theBox, theOwner) && !theBox.IsVoid()
      && std::abs(theBox.CornerMax().Z() - theOwner->BndBox().CornerMax().Z()) <= 1000.0;
}

bool CmdMakeSection::isLowerInnerPlate(const Bnd_Box& theBox, const quorvane::handle<CafShapeOwner>& theOwner) const
{
  return isInnerPlate(theBox, theOwner) && !theBox.IsVoid()
      && std::abs(theBox.CornerMin().Z() - theOwner->BndBox().CornerMin().Z()) <= 1000.0;
}

bool CmdMakeSection::isStiffener(const quorvane::handle<CafShapeOwner>& theOwner) const
{
  if (!hasShape(theOwner) || theOwner->BndBox().IsVoid())
    return false;
  int aNbFaces = 0;
  for (TopExp_Explorer aFaceIter(theOwner->Shape(), TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
    ++aNbFaces;
  const gp_XYZ aSize = ownerSizes(theOwner);
  if (aNbFaces > 1 || std::min(aSize.Y(), aSize.Z()) > 500.0 || std::max(aSize.Y(), aSize.Z()) > 1000.0)
    return false;
  NCollection_Vector<gp_Vec> aNormals;
  MeasureTool::ShapeNormals(aNormals, theOwner->Shape(), gp::Origin(), true, THE_STRICT);
  if (aNormals.Length() == 2)
  {
    if (aNormals(0).SquareMagnitude() < THE_SMALL_SQUARE || aNormals(1).SquareMagnitude() < THE_SMALL_SQUARE)
      return false;
    const double anAngle = aNormals(0).Angle(aNormals(1));
    return anAngle > 1.4835298641951802 && anAngle < 1.6580627893946132;
  }
  return aNormals.Length() < 2 && aSize.X() >= 5000.0;
}

bool CmdMakeSection::isBottomStiffener(const quorvane::handle<CafShapeOwner>& theOwner) const
{
  if (!isStiffener(theOwner))
    return false;
  const gp_XYZ aSize = ownerSizes(theOwner);
  return std::min(aSize.Y(), aSize.Z()) <= 500.0 && std::max(aSize.Y(), aSize.Z()) <= 1000.0
      && theOwner->BndBox().CornerMin().Z() <= THE_ON_LINE;
}

bool CmdMakeSection::isStringer(const Bnd_Box& theBox, const quorvane::handle<CafShapeOwner>& theOwner,
                                gp_Pln& thePlane) const
{
  if (!hasShape(theOwner) || theOwner->BndBox().IsVoid() || theBox.IsVoid())
    return false;
  NCollection_Vector<gp_Vec> aNormals;
  MeasureTool::ShapeNormals(aNormals, theOwner->Shape(), gp::Origin(), true, THE_STRICT);
  if (aNormals.Length() != 1 || !isParallel(aNormals(0), gp::DZ()))
    return false;
  const Bnd_Box& aBox = theOwner->BndBox();
  const double aWidth = ownerSizes(theOwner).Y();
  if (aWidth < 2000.0 || aWidth > 4500.0)
    return false;
  if (aBox.CornerMin().Y() > theBox.CornerMin().Y() + 4500.0 && aBox.CornerMax().Y() < theBox.CornerMax().Y() - 4500.0)
    return false;
  thePlane = gp_Pln(gp_Pnt(x0(), aBox.CornerMin().Y(), aBox.CornerMax().Z()), gp_Dir(aNormals(0)));
  return true;
}

bool CmdMakeSection::isLeftStringer(const Bnd_Box& theBox, const quorvane::handle<CafShapeOwner>& theOwner,
                                    gp_Pln& thePlane) const
{
  return isStringer(theBox, theOwner, thePlane)
      && theBox.CornerMin().Y() + 4500.0 > theOwner->BndBox().CornerMax().Y();
}

bool CmdMakeSection::isRightStringer(const Bnd_Box& theBox, const quorvane::handle<CafShapeOwner>& theOwner,
                                     gp_Pln& thePlane) const
{
  return isStringer(theBox, theOwner, thePlane)
      && theOwner->BndBox().CornerMin().Y() > theBox.CornerMax().Y() - 4500.0;
}

bool CmdMakeSection::isPlateOnLine(const quorvane::handle<CafShapeOwner>& theOwner, double theX, double theZ) const
{
  if (!hasShape(theOwner) || theOwner->BndBox().IsVoid())
    return false;
  const Bnd_Box aBox = theOwner->BndBox();
  return aBox.CornerMin().X() <= theX && theX <= aBox.CornerMax().X() && aBox.CornerMin().Z() <= theZ
      && theZ <= aBox.CornerMax().Z();
}

bool CmdMakeSection::isPlateOnLine(const quorvane::handle<CafShapeOwner>& theOwner, const gp_Lin& theLine) const
{
  return isPlateOnLine(theOwner, theLine.Location().X(), theLine.Location().Z());
}

NCollection_Vector<double> CmdMakeSection::ownerThickness(const quorvane::handle<CafShapeOwner>& theOwner)
{
  NCollection_Vector<double> aValues;
  if (!hasShape(theOwner))
    return aValues;
  const double aFactor = MeasureTool::GuiUnitsFactor();
  for (TopExp_Explorer aFaceIter(theOwner->Shape(), TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
  {
    TopLoc_Location aLoc;
    const quorvane::handle<MeshData_Data> aMesh =
      quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(TopoDS::Face(aFaceIter.Current()), aLoc));
    quorvane::handle<MeshData_ScalarProperty> aThickness;
    if (aMesh.IsNull() || !aMesh->FindElementalQuantity("Thickness", aThickness) || aThickness.IsNull())
      continue;
    for (NCollection_Vector<float>::Iterator aValIter(aThickness->myValues); aValIter.More(); aValIter.Next())
      aValues.Append(double(aValIter.Value()) * aFactor);
  }
  return aValues;
}
