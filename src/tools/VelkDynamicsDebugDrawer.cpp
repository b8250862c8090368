#include "VelkDynamicsDebugDrawer.h"

#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Prs3d_Presentation.hxx>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <LinearMath/btIDebugDraw.h>

#include <vector>

namespace
{
  //! The physics library's debug drawing turned into coloured segments.
  class SegmentCollector : public btIDebugDraw
  {
  public:
    struct Segment
    {
      btVector3 From, To, Color;
    };

    std::vector<Segment> Segments;
    double ContactLength = 0.1;

    void drawLine(const btVector3& theFrom, const btVector3& theTo, const btVector3& theColor) override
    {
      Segments.push_back(Segment{theFrom, theTo, theColor});
    }

    void drawContactPoint(const btVector3& thePointOnB, const btVector3& theNormalOnB, btScalar theDistance,
                          int theLifeTime, const btVector3& theColor) override
    {
      (void)theDistance;
      (void)theLifeTime;
      drawLine(thePointOnB, thePointOnB + theNormalOnB * btScalar(ContactLength), theColor);
    }

    void reportErrorWarning(const char* theWarning) override { (void)theWarning; }
    void draw3dText(const btVector3& theLocation, const char* theText) override
    {
      (void)theLocation;
      (void)theText;
    }

    void setDebugMode(int theMode) override { myMode = theMode; }
    int getDebugMode() const override { return myMode; }

  private:
    int myMode = DBG_DrawWireframe | DBG_DrawContactPoints;
  };
} // namespace

VelkDynamicsDebugDrawer::VelkDynamicsDebugDrawer()
: myDrawer(new SegmentCollector())
{
  SetInfiniteState(true);
  SetDisplayMode(0);
}

VelkDynamicsDebugDrawer::~VelkDynamicsDebugDrawer() {}

void VelkDynamicsDebugDrawer::CollectLines(btDiscreteDynamicsWorld* theWorld)
{
  SegmentCollector* aCollector = static_cast<SegmentCollector*>(myDrawer.get());
  aCollector->Segments.clear();
  aCollector->ContactLength = myContactLength;
  mySegments.Nullify();
  if (theWorld == nullptr)
    return;
  btIDebugDraw* aPrevious = theWorld->getDebugDrawer();
  theWorld->setDebugDrawer(aCollector);
  theWorld->debugDrawWorld();
  theWorld->setDebugDrawer(aPrevious);
  if (aCollector->Segments.empty())
    return;

  const int aNbVerts = int(aCollector->Segments.size() * 2);
  mySegments = new Graphic3d_ArrayOfSegments(aNbVerts, 0, Graphic3d_ArrayFlags_VertexColor);
  for (const SegmentCollector::Segment& aSeg : aCollector->Segments)
  {
    const Quantity_Color aColor(aSeg.Color.x(), aSeg.Color.y(), aSeg.Color.z(), Quantity_TOC_RGB);
    mySegments->AddVertex(gp_Pnt(aSeg.From.x(), aSeg.From.y(), aSeg.From.z()), aColor);
    mySegments->AddVertex(gp_Pnt(aSeg.To.x(), aSeg.To.y(), aSeg.To.z()), aColor);
  }
  aCollector->Segments.clear();
}

int VelkDynamicsDebugDrawer::NbSegments() const
{
  return mySegments.IsNull() ? 0 : mySegments->VertexNumber() / 2;
}

void VelkDynamicsDebugDrawer::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                      const quorvane::handle<Prs3d_Presentation>& thePrs,
                                      Standard_Integer theMode)
{
  (void)thePrsMgr;
  thePrs->SetInfiniteState(true);
  if (theMode != 0 || mySegments.IsNull())
    return;
  quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
  aGroup->SetGroupPrimitivesAspect(new Graphic3d_AspectLine3d(Quantity_NOC_WHITE, Aspect_TOL_SOLID, 1.0));
  aGroup->AddPrimitiveArray(mySegments);
}
