#include "VelkDynamicsDebugDrawer.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_TextLabel.hxx>
#include <Graphic3d_Group.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_Presentation.hxx>
#include <Standard_ProgramError.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <cmath>

// ---------------------------------------------------------------- node buffer

void VelkDynamicsDebugDrawer::VelkDynamicsDebugPrs::ColoredNodeBuffer::detach()
{
  // the kernel buffer owns nothing: it has no allocator
  myData = nullptr;
  mySize = 0;
  Stride = 0;
  NbElements = 0;
  SetAttributes(nullptr, 0);
}

bool VelkDynamicsDebugDrawer::VelkDynamicsDebugPrs::ColoredNodeBuffer::Init()
{
  detach();
  if (myNodes.empty())
    return false;
  static_assert(sizeof(ColoredNode) == 16, "a node is three floats and four bytes");
  // the attribute table lives in the kernel buffer's own array, never behind the nodes
  const Graphic3d_Attribute anAttribs[2] = {{Graphic3d_TOA_POS, Graphic3d_TOD_VEC3}, {Graphic3d_TOA_COLOR, Graphic3d_TOD_VEC4UB}};
  SetAttributes(anAttribs, 2);
  NbElements = int(myNodes.size());
  myData = reinterpret_cast<Standard_Byte*>(myNodes.data());
  mySize = myNodes.size() * sizeof(ColoredNode);
  return true;
}

// ---------------------------------------------------------------- presentation

VelkDynamicsDebugDrawer::VelkDynamicsDebugPrs::VelkDynamicsDebugPrs()
: AIS_InteractiveObject(PrsMgr_TOP_AllView),
  myLines(new ColoredNodeBuffer()),
  myPoints(new ColoredNodeBuffer())
{
  SetMutable(true);
  SetInfiniteState(true);
  SetDisplayMode(0);
  myDrawer->SetLineAspect(new Prs3d_LineAspect(Quantity_NOC_RED, Aspect_TOL_SOLID, 1.0));
  myDrawer->SetPointAspect(new Prs3d_PointAspect(Aspect_TOM_PLUS, Quantity_NOC_RED, 1.0));
}

void VelkDynamicsDebugDrawer::VelkDynamicsDebugPrs::Compute(const quorvane::handle<PrsMgr_PresentationManager>&,
                                                           const quorvane::handle<Prs3d_Presentation>& thePrs,
                                                           Standard_Integer theMode)
{
  if (theMode != 0)
    return;
  const bool hasBox = !mySceneBox.IsVoid();
  const auto addGroup = [&](const quorvane::handle<ColoredNodeBuffer>& theNodes, Graphic3d_TypeOfPrimitiveArray theType,
                            const quorvane::handle<Graphic3d_Aspects>& theAspect) {
    if (!theNodes->Init())
      return;
    quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
    aGroup->SetGroupPrimitivesAspect(theAspect);
    // the scene's box bounds the group: no pass over the nodes for it
    aGroup->AddPrimitiveArray(theType, quorvane::handle<Graphic3d_IndexBuffer>(), theNodes,
                              quorvane::handle<Graphic3d_BoundBuffer>(), !hasBox);
    if (hasBox)
    {
      const gp_Pnt aMin = mySceneBox.CornerMin(), aMax = mySceneBox.CornerMax();
      aGroup->SetMinMaxValues(aMin.X(), aMin.Y(), aMin.Z(), aMax.X(), aMax.Y(), aMax.Z());
    }
  };
  addGroup(myLines, Graphic3d_TOPA_SEGMENTS, myDrawer->LineAspect()->Aspect());
  addGroup(myPoints, Graphic3d_TOPA_POINTS, myDrawer->PointAspect()->Aspect());
}

// ---------------------------------------------------------------- drawer

VelkDynamicsDebugDrawer::VelkDynamicsDebugDrawer()
: myZLayer(Graphic3d_ZLayerId_Topmost),
  myDebugMode(DBG_DrawWireframe | DBG_DrawFeaturesText | DBG_DrawContactPoints | DBG_DrawText)
{
}

VelkDynamicsDebugDrawer::~VelkDynamicsDebugDrawer()
{
  // the owner has removed everything from its context by now
  FrameClear(nullptr);
  myPrs.Nullify();
}

bool VelkDynamicsDebugDrawer::IsShown() const
{
  for (const quorvane::handle<AIS_InteractiveObject>& aPrs : myPresentations)
    if (aPrs->HasInteractiveContext())
      return true;
  return false;
}

void VelkDynamicsDebugDrawer::FrameClear(AIS_InteractiveContext* theCtx)
{
  for (const quorvane::handle<AIS_InteractiveObject>& aPrs : myPresentations)
  {
    if (!aPrs->HasInteractiveContext())
      continue;
    if (theCtx == nullptr)
      throw Standard_ProgramError("Internal Error: VelkDynamicsDebugDrawer::FrameClear() is called with NULL context");
    theCtx->Remove(aPrs, Standard_False);
  }
  myPresentations.Clear();
  if (!myPrs.IsNull())
  {
    // the arrays keep their capacity for the next frame
    myPrs->Lines()->Nodes().clear();
    myPrs->Points()->Nodes().clear();
  }
}

void VelkDynamicsDebugDrawer::FrameBegin(const quorvane::handle<AIS_InteractiveContext>& theCtx)
{
  FrameClear(theCtx.get());
  if (myPrs.IsNull())
  {
    myPrs = new VelkDynamicsDebugPrs();
    myPrs->SetZLayer(myZLayer);
  }
  Bnd_Box aScene;
  if (!theCtx.IsNull() && !theCtx->CurrentViewer().IsNull() && !theCtx->CurrentViewer()->DefinedViews().IsEmpty())
    aScene = theCtx->CurrentViewer()->DefinedViews().First()->View()->MinMaxValues(Standard_False);
  myPrs->SetSceneBox(aScene);
  myPresentations.Append(myPrs);
}

void VelkDynamicsDebugDrawer::FrameEnd(const quorvane::handle<AIS_InteractiveContext>& theCtx)
{
  if (theCtx.IsNull())
    return;
  if (!myPrs.IsNull())
    theCtx->RecomputePrsOnly(myPrs, Standard_False);
  for (const quorvane::handle<AIS_InteractiveObject>& aPrs : myPresentations)
    theCtx->Display(aPrs, 0, -1, Standard_False, AIS_DS_Temporary);
}

std::uint8_t VelkDynamicsDebugDrawer::ColorByte(const btScalar theComponent)
{
  if (!(theComponent > 0.0f)) // NaN too
    return 0;
  return theComponent >= 1.0f ? 255 : std::uint8_t(theComponent * 255.0f);
}

namespace
{
  VelkDynamicsDebugDrawer::VelkDynamicsDebugPrs::ColoredNode makeNode(const btVector3& thePnt, const btVector3& theColor)
  {
    return {{thePnt.x(), thePnt.y(), thePnt.z()},
            {VelkDynamicsDebugDrawer::ColorByte(theColor.x()), VelkDynamicsDebugDrawer::ColorByte(theColor.y()),
             VelkDynamicsDebugDrawer::ColorByte(theColor.z()), 255}};
  }
} // namespace

void VelkDynamicsDebugDrawer::drawLine(const btVector3& theFrom, const btVector3& theTo, const btVector3& theColor)
{
  drawLine(theFrom, theTo, theColor, theColor);
}

void VelkDynamicsDebugDrawer::drawLine(const btVector3& theFrom, const btVector3& theTo, const btVector3& theFromColor,
                                       const btVector3& theToColor)
{
  if (myPrs.IsNull())
    return; // outside a frame
  std::vector<VelkDynamicsDebugPrs::ColoredNode>& aNodes = myPrs->Lines()->Nodes();
  aNodes.push_back(makeNode(theFrom, theFromColor));
  aNodes.push_back(makeNode(theTo, theToColor));
}

void VelkDynamicsDebugDrawer::drawContactPoint(const btVector3& thePointOnB, const btVector3&, btScalar, int,
                                               const btVector3& theColor)
{
  if (!myPrs.IsNull())
    myPrs->Points()->Nodes().push_back(makeNode(thePointOnB, theColor));
}

void VelkDynamicsDebugDrawer::reportErrorWarning(const char* theText)
{
  Message::DefaultMessenger()->Send(theText != nullptr ? theText : "", Message_Warning, Standard_True);
}

void VelkDynamicsDebugDrawer::draw3dText(const btVector3& theLocation, const char* theText)
{
  quorvane::handle<AIS_TextLabel> aLabel = new AIS_TextLabel();
  aLabel->SetMutable(true);
  aLabel->SetZLayer(myZLayer);
  aLabel->SetInfiniteState(true);
  aLabel->SetText(TCollection_ExtendedString(theText != nullptr ? theText : "", Standard_False));
  aLabel->SetPosition(gp_Pnt(theLocation.x(), theLocation.y(), theLocation.z()));
  myPresentations.Append(aLabel);
}
